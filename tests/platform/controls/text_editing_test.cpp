// Typing into text boxes: the key order (KeyDown, KeyPress, edit, Change, KeyUp), KeyPress
// changing or cancelling the character, Locked, MaxLength on typing and pasting only,
// Backspace and Delete, multi-line Enter and Ctrl+Enter, the selection.
#include "fixture.h"

namespace controls::testing {
namespace {

class TextEditingTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    // The box has index 7, which the logged event names carry as "Text1(7)" and the handlers get
    // as their first argument; next is where Tab goes.
    TextBox box{form, "Text1", 7};
    TextBox next{form, "Text2"};

    void SetUp() override {
        logEvents(box);
        form.show();
        // Discards what showing the form logged, so each test's log starts empty.
        takeLog();
        ASSERT_TRUE(box.hasFocus());
    }
};

TEST_F(TextEditingTest, ATypedKeyGoesKeyDownKeyPressEditChangeKeyUp) {
    // The sentinel tells a handler that never ran from one that saw an empty text.
    std::string textSeenInKeyPress = "?";
    // Assigning this handler replaces the logging one for KeyPress, so the log holds "KeyPress 7
    // 97" rather than the box's own entry.
    box.on().keyPress = [&](int index, int& k) {
        log.push_back("KeyPress " + std::to_string(index) + " " + std::to_string(k));
        textSeenInKeyPress = box.text();
    };
    user.type("a");
    // KeyDown and KeyUp carry the key code, 65, while KeyPress carries the character, 97; Change
    // comes after the edit, before KeyUp.
    EXPECT_EQ(takeLog(), (Log{"Text1(7).KeyDown 65", "KeyPress 7 97", "Text1(7).Change",
                              "Text1(7).KeyUp 65"}));
    EXPECT_EQ(textSeenInKeyPress, "") << "KeyPress runs before the edit";
    EXPECT_EQ(box.text(), "a");
}

TEST_F(TextEditingTest, KeyPressMayChangeOrCancelTheCharacter) {
    // Subtracting 32 maps a lower-case ASCII letter to its capital, 'a' 97 to 'A' 65; setting k to
    // 0 refuses the key.
    box.on().keyPress = [](int, int& k) {
        if (k >= 'a' && k <= 'z')
            k -= 32; // upper-case
        else if (k >= '0' && k <= '9')
            k = 0; // swallow digits
    };
    user.type("a1b2");
    EXPECT_EQ(box.text(), "AB");
    // Only the two letters edit, so four keys raise Change twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Text1(7).Change"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Text1(7).KeyUp 49"), 1)
        << "a swallowed key still has its KeyUp";
}

TEST_F(TextEditingTest, MaxLengthLimitsTypingAndPastingOnly) {
    struct Case {
        const char* name;
        int maxLength;
        std::string start;
        std::function<void()> act;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"typing within the limit", 3, "", [&] { user.type("abcd"); }, "abc"},
        {"no limit", 0, "", [&] { user.type("abcdef"); }, "abcdef"},
        {"paste is cut to fit", 5, "ab", [&] { user.paste("cdefg"); }, "abcde"},
        {"paste into a full box", 2, "ab", [&] { user.paste("c"); }, "ab"},
        {"code is never limited", 2, "", [&] { box.setText("longer than two"); },
         "longer than two"},
        {"typing replaces a selection within the limit", 3, "abc",
         [&] {
             box.setSelStart(1);
             box.setSelLength(2);
             user.type("x");
         },
         "ax"},
        {"typing into an over-long box adds nothing", 2, "abcd",
         [&] {
             // The start text set by code is already over the limit; typing at its end is refused
             // but nothing is cut.
             box.setSelStart(4);
             user.type("e");
         },
         "abcd"},
    };
    // Each case sets MaxLength (0 meaning no limit), the start text and the caret at its end
    // before acting. Pasting "cdefg" into "ab" with 5 leaves room for three, giving "abcde";
    // replacing the selected "bc" of "abc" frees two places, so "x" fits.
    for (const Case& c : cases) {
        box.setMaxLength(c.maxLength);
        box.setText(c.start);
        box.setSelStart(static_cast<int>(c.start.size()));
        c.act();
        EXPECT_EQ(box.text(), c.expected) << c.name;
    }
}

TEST_F(TextEditingTest, ARefusedKeyRaisesNoChange) {
    box.setMaxLength(1);
    box.setText("a");
    box.setSelStart(1);
    takeLog();
    user.type("b");
    // The refused key still has KeyDown, KeyPress and KeyUp, but no Change since nothing was
    // edited.
    EXPECT_EQ(takeLog(), (Log{"Text1(7).KeyDown 66", "Text1(7).KeyPress 98", "Text1(7).KeyUp 66"}));
}

TEST_F(TextEditingTest, LockedBoxesRaiseKeyPressButDoNotChange) {
    box.setText("keep");
    box.setLocked(true);
    takeLog();
    // Typing, Backspace, Delete and paste are all tried; only the typed x reaches KeyPress and
    // none of them edits.
    user.type("x");
    user.press(vbKeyBack);
    user.press(vbKeyDelete);
    user.paste("y");
    EXPECT_EQ(box.text(), "keep");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Text1(7).KeyPress 120"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Text1(7).Change"), 0);
}

TEST_F(TextEditingTest, BackspaceDeleteAndCaretKeys) {
    struct Case {
        const char* name;
        int selStart, selLength, key;
        std::string expected;
        int caret;
    };
    const std::vector<Case> cases = {
        {"backspace before caret", 2, 0, vbKeyBack, "acd", 1},
        {"backspace at start", 0, 0, vbKeyBack, "abcd", 0},
        {"backspace on selection", 1, 2, vbKeyBack, "ad", 1},
        {"delete after caret", 2, 0, vbKeyDelete, "abd", 2},
        {"delete at end", 4, 0, vbKeyDelete, "abcd", 4},
        {"delete selection", 0, 3, vbKeyDelete, "d", 0},
        {"home", 3, 0, vbKeyHome, "abcd", 0},
        {"end", 1, 0, vbKeyEnd, "abcd", 4},
        {"left", 2, 0, vbKeyLeft, "abcd", 1},
        {"right", 2, 0, vbKeyRight, "abcd", 3},
    };
    for (const Case& c : cases) {
        box.setText("abcd");
        box.setSelStart(c.selStart);
        box.setSelLength(c.selLength);
        // Each case resets "abcd" and presses one key. Backspace with "bc" selected (start 1,
        // length 2) removes only the selection, leaving "ad" with the caret at 1; Backspace at 0
        // and Delete at 4 change nothing.
        user.press(c.key);
        EXPECT_EQ(box.text(), c.expected) << c.name;
        EXPECT_EQ(box.selStart(), c.caret) << c.name;
    }
}

TEST_F(TextEditingTest, DeleteAndPasteRaiseNoKeyPress) {
    box.setText("ab");
    box.setSelStart(0);
    takeLog();
    user.press(vbKeyDelete);
    user.paste("z");
    // Delete raises key events and Change but no KeyPress; the paste raises only Change. Deleting
    // "a" at caret 0 then pasting "z" there gives "zb".
    EXPECT_EQ(takeLog(), (Log{"Text1(7).KeyDown 46", "Text1(7).Change", "Text1(7).KeyUp 46",
                              "Text1(7).Change"}));
    EXPECT_EQ(box.text(), "zb");
}

TEST_F(TextEditingTest, EnterAndCtrlEnterReachKeyPressAndBreakLinesOnlyInMultiLineBoxes) {
    struct Case {
        bool multiLine;
        int shift;
        int keyAscii;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, kShiftNone, 13, "ab"},
        {false, kCtrlMask, 10, "ab"},
        {true, kShiftNone, 13, "a\r\nb"},
        {true, kCtrlMask, 10, "a\r\nb"},
    };
    for (const Case& c : cases) {
        box.setMultiLine(c.multiLine);
        box.setText("ab");
        box.setSelStart(1);
        int seen = -1;
        box.on().keyPress = [&](int, int& k) { seen = k; };
        user.press(vbKeyReturn, c.shift);
        // Enter reaches KeyPress as 13 and Ctrl+Enter as 10 in both kinds of box; only a
        // multi-line box inserts CR LF at caret 1.
        EXPECT_EQ(seen, c.keyAscii);
        EXPECT_EQ(box.text(), c.expected) << "multiLine " << c.multiLine << " shift " << c.shift;
    }
}

TEST_F(TextEditingTest, TabNeverReachesKeyPress) {
    user.pressTab();
    // The focus moves to next and only LostFocus is logged: no key event for Tab reaches the box.
    EXPECT_EQ(takeLog(), Log{"Text1(7).LostFocus"});
    EXPECT_TRUE(next.hasFocus());
}

TEST_F(TextEditingTest, SelectionProperties) {
    box.setText("hello world");
    box.setSelStart(6);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelLength(5);
    EXPECT_EQ(box.selText(), "world");
    box.setSelStart(2);
    EXPECT_EQ(box.selLength(), 0) << "SelStart assignment resets SelLength";
    box.setSelStart(100);
    // A SelStart beyond the end is clamped to the length, 11 for "hello world".
    EXPECT_EQ(box.selStart(), 11);
    box.setSelStart(0);
    box.setSelLength(5);
    box.setSelText("bye");
    EXPECT_EQ(box.text(), "bye world");
    // SelText replaces the selected "hello" and leaves the caret after the inserted "bye", at 3.
    EXPECT_EQ(box.selStart(), 3);
}

TEST_F(TextEditingTest, PositionsAndLengthsCountCharactersNotBytes) {
    box.setMaxLength(3);
    box.setText("");
    user.type("\xC3\xA9\xC3\xA8\xC2\xAE\xC3\xA0"); // four two-byte characters
    // MaxLength 3 keeps three of the four characters and SelStart counts 3 characters, not 6
    // bytes; Backspace then removes one whole character, two bytes.
    EXPECT_EQ(box.text(), "\xC3\xA9\xC3\xA8\xC2\xAE");
    EXPECT_EQ(box.selStart(), 3);
    user.press(vbKeyBack);
    EXPECT_EQ(box.text(), "\xC3\xA9\xC3\xA8");
}

TEST_F(TextEditingTest, PasswordCharHidesOnlyTheDisplay) {
    box.setPasswordChar("*");
    user.type("abc");
    EXPECT_EQ(box.text(), "abc");
    // Text keeps what was typed; only displayText shows one star per character.
    EXPECT_EQ(box.displayText(), "***");
}

TEST_F(TextEditingTest, OneLineBoxesPasteUpToTheFirstLineBreak) {
    user.paste("first\r\nsecond");
    // A one-line box keeps what comes before the first CR LF.
    EXPECT_EQ(box.text(), "first");
    box.setMultiLine(true);
    box.setText("");
    user.paste("first\r\nsecond");
    EXPECT_EQ(box.text(), "first\r\nsecond");
}

// A box whose pastes are typed offers each pasted character to KeyPress, which may refuse or
// change it and sees the text as typed so far; taken ones are typed, without KeyDown or KeyUp,
// and the paste is one edit with one Change; pasteIndex counts the characters offered in this
// paste.
TEST_F(TextEditingTest, ATypedPasteOffersEachCharacterToKeyPress) {
    box.setPasteTyped(true);
    std::vector<int> indexes;
    std::vector<std::string> seen;
    box.on().keyPress = [&](int, int& k) {
        log.push_back("KeyPress " + std::to_string(k));
        indexes.push_back(box.pasteIndex());
        seen.push_back(box.text() + "|" + std::to_string(box.selStart()));
        if (k == '1')
            k = 0;
        else if (k == 'b')
            k = 'B';
    };
    box.setText("xy");
    box.setSelStart(1);
    box.setSelLength(1);
    takeLog();
    // Trace: "a" is offered while the text is still "xy" with caret 1, then replaces the selected
    // "y" giving "xa" caret 2; "1" is refused; "b" becomes "B", giving "xaB" caret 3. pasteIndex
    // counts the refused one too, 0 1 2.
    user.paste("a1b");
    EXPECT_EQ(box.text(), "xaB") << "the selection is replaced, as by the first typed key";
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(takeLog(), (Log{"KeyPress 97", "KeyPress 49", "KeyPress 98", "Text1(7).Change"}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(seen, (std::vector<std::string>{"xy|1", "xa|2", "xa|2"}));
    // Outside a paste pasteIndex is -1, which also holds during a typed key's KeyPress.
    EXPECT_EQ(box.pasteIndex(), -1);
    user.type("c");
    EXPECT_EQ(indexes.back(), -1) << "a typed key is no paste";
}

// Counts what the view is told of the box's text.
class TextRecorder : public ModelObserver {
public:
    // Counts only Text notifications, the comparison adding 0 or 1; the other callbacks ignore
    // what they are told.
    void controlChanged(Control&, Property p) override { texts += p == Property::Text; }
    void formChanged(Form&, Property) override {}
    void formShownChanged(Form&) override {}
    void focusChanged(Control*) override {}
    void activeFormChanged(Form*) override {}
    void controlDestroyed(Control&) override {}
    int texts = 0;
};

// Pages pasted into the middle of a long text: every character is offered, the view is told
// once, Change runs once.
TEST_F(TextEditingTest, ALongTypedPasteIsOneEditToldOnce) {
    box.setPasteTyped(true);
    box.setMultiLine(true);
    int offered = 0;
    int changes = 0;
    box.on().keyPress = [&](int, int& k) { offered += k == 'p'; };
    // Each line is 79 p's plus CR LF, 81 characters, so 100 lines make 8100 and the caret ends at
    // 1 + 8100; only the 7900 p's are counted as offered.
    const std::string line(79, 'p');
    std::string page;
    for (int i = 0; i < 100; ++i)
        page += line + "\r\n";
    box.setText("<>");
    box.setSelStart(1);
    // Attached after setText, so setting the start text is not counted as a Change.
    box.on().change = [&](int) { ++changes; };
    TextRecorder recorder;
    // The observer is set only around the paste, so any Text notification counted is the paste's.
    screen.setObserver(&recorder);
    user.paste(page);
    screen.setObserver(nullptr);
    EXPECT_EQ(box.text(), "<" + page + ">");
    EXPECT_EQ(box.selStart(), 1 + 8100);
    EXPECT_EQ(offered, 7900);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(recorder.texts, 1);
}

TEST_F(TextEditingTest, ATypedPasteBreaksLinesDropsControlCharactersAndKeepsMaxLength) {
    struct Case {
        const char* name;
        bool multiLine;
        int maxLength;
        std::string pasted;
        std::string expected;
        int offered;
    };
    const std::vector<Case> cases{
        {"a one-line box ends at the first break", false, 0, "ab\r\ncd", "ab", 2},
        {"a multi-line box breaks lines", true, 0, "ab\r\ncd\nef", "ab\r\ncd\r\nef", 6},
        {"control characters are no keys", false, 0,
         "a\x01\tb\x1B\x7F"
         "c",
         "abc", 3},
        {"MaxLength holds", false, 3, "abcdef", "abc", 6},
        {"letters beyond ASCII", false, 0, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", 3},
    };
    box.setPasteTyped(true);
    int offered = 0;
    box.on().keyPress = [&](int, int&) { ++offered; };
    // Only printable characters are offered: a multi-line box turns a lone LF into CR LF but the
    // breaks are not offered, so that case offers 6; control characters are dropped unoffered;
    // under MaxLength 3 all six letters are offered but three kept; each multi-byte character is
    // offered once.
    for (const Case& c : cases) {
        box.setMultiLine(c.multiLine);
        box.setMaxLength(c.maxLength);
        box.setText("");
        offered = 0;
        user.paste(c.pasted);
        EXPECT_EQ(box.text(), c.expected) << c.name;
        EXPECT_EQ(offered, c.offered) << c.name;
    }
}

TEST_F(TextEditingTest, ATypedPasteEndsWhenTheBoxLosesTheFocusOrIsLocked) {
    box.setPasteTyped(true);
    box.on().keyPress = [&](int, int& k) {
        if (k == '!')
            next.setFocus();
        else if (k == '#')
            box.setLocked(true);
    };
    user.paste("ab!cd");
    // The "!" that moved the focus is still typed into the box; the rest of the paste, "cd", is
    // dropped.
    EXPECT_EQ(box.text(), "ab!") << "the key that moved the focus was still typed here";
    EXPECT_TRUE(next.hasFocus());
    // The first paste left next focused, so the focus is brought back before the second paste.
    box.setFocus();
    box.setText("");
    user.paste("ab#cd");
    // The "#" that locked the box is not typed, and the paste ends there.
    EXPECT_EQ(box.text(), "ab");
}

} // namespace
} // namespace controls::testing
