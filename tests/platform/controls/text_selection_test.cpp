// Selecting text by keys and by entering a box, as in the standard edit controls: Shift with the
// caret keys (Ctrl moving by words) extends the selection from where it began, Ctrl+A selects
// everything, and what is typed, pasted, deleted or rubbed out replaces the selection. A text or
// drop-down combo entered by Tab, Shift+Tab or code selects its whole text before its GotFocus
// runs; a click leaves the caret to the click.
#include "fixture.h"

namespace controls::testing {
namespace {

class TextSelectionTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    TextBox box{form, "Text1"};
    ComboBox combo{form, "Combo1"};
    TextBox other{form, "Text2"};

    void SetUp() override {
        form.show();
        ASSERT_TRUE(box.hasFocus());
    }
};

struct Press {
    int key;
    int shift;
};
constexpr int kShift = kShiftMask;
constexpr int kCtrl = kCtrlMask;

TEST_F(TextSelectionTest, ShiftAndCtrlWithTheCaretKeysSelect) {
    struct Case {
        const char* name;
        int caret;
        std::vector<Press> keys;
        int selStart, selLength;
    };
    const std::vector<Case> cases = {
        {"shift+left twice", 5, {{vbKeyLeft, kShift}, {vbKeyLeft, kShift}}, 3, 2},
        {"shift+right", 1, {{vbKeyRight, kShift}}, 1, 1},
        {"shift+home", 4, {{vbKeyHome, kShift}}, 0, 4},
        {"shift+end", 4, {{vbKeyEnd, kShift}}, 4, 7},
        {"back across the anchor",
         4,
         {{vbKeyRight, kShift}, {vbKeyLeft, kShift}, {vbKeyLeft, kShift}},
         3,
         1},
        {"ctrl+a", 6, {{vbKeyA, kCtrl}}, 0, 11},
        {"ctrl+right to the next word", 1, {{vbKeyRight, kCtrl}}, 4, 0},
        {"ctrl+left to the word's start", 6, {{vbKeyLeft, kCtrl}}, 4, 0},
        {"ctrl+shift+right selects a word", 0, {{vbKeyRight, kCtrl | kShift}}, 0, 4},
        {"ctrl+shift+left twice",
         11,
         {{vbKeyLeft, kCtrl | kShift}, {vbKeyLeft, kCtrl | kShift}},
         4,
         7},
        {"a plain key drops the selection", 2, {{vbKeyEnd, kShift}, {vbKeyEnd, 0}}, 11, 0},
    };
    for (const Case& c : cases) {
        box.setText("one two six");
        box.setSelStart(c.caret);
        for (const Press& p : c.keys)
            user.press(p.key, p.shift);
        EXPECT_EQ(box.selStart(), c.selStart) << c.name;
        EXPECT_EQ(box.selLength(), c.selLength) << c.name;
        EXPECT_EQ(box.text(), "one two six") << c.name;
    }
}

// What is typed goes through KeyPress and Change as typing does, and replaces the selection.
TEST_F(TextSelectionTest, TypingPastingDeletingReplaceWhatKeysSelected) {
    std::vector<int> keyPresses;
    int changes = 0;
    auto watch = [&](Control& c) {
        c.on().keyPress = [&](int, int& k) { keyPresses.push_back(k); };
        c.on().change = [&](int) { ++changes; };
    };
    watch(box);
    watch(combo);
    for (Control* c : std::vector<Control*>{&box, &combo}) {
        user.focus(*c);
        auto text = [&] { return c == &box ? box.text() : combo.text(); };
        user.type("ABC");
        user.press(vbKeyA, kCtrl);
        keyPresses.clear();
        changes = 0;
        user.type("X");
        EXPECT_EQ(text(), "X") << c->name();
        EXPECT_EQ(keyPresses, std::vector<int>{'X'}) << c->name();
        EXPECT_EQ(changes, 1) << c->name();

        user.type("YZ");
        user.press(vbKeyHome);
        user.press(vbKeyRight, kShift);
        user.press(vbKeyDelete);
        EXPECT_EQ(text(), "YZ") << c->name();
        user.press(vbKeyEnd, kShift);
        user.press(vbKeyBack);
        EXPECT_EQ(text(), "") << c->name();

        user.type("ABCX");
        user.press(vbKeyHome);
        user.press(vbKeyEnd, kShift);
        user.type("Y");
        EXPECT_EQ(text(), "Y") << c->name();

        user.press(vbKeyA, kCtrl);
        user.paste("pasted");
        EXPECT_EQ(text(), "pasted") << c->name();
    }
}

TEST_F(TextSelectionTest, TabShiftTabAndCodeSelectTheWholeTextAClickDoesNot) {
    box.setText("MIAMI");
    combo.setText("ZEUS");
    other.setText("OHIO");
    user.pressTab();
    ASSERT_TRUE(combo.hasFocus());
    EXPECT_EQ(combo.selStart(), 0);
    EXPECT_EQ(combo.selLength(), 4);
    user.type("REX");
    EXPECT_EQ(combo.text(), "REX");

    user.pressShiftTab();
    ASSERT_TRUE(box.hasFocus());
    user.type("X");
    EXPECT_EQ(box.text(), "X");

    other.setFocus();
    EXPECT_EQ(other.selLength(), 4);

    box.setText("MIAMI");
    box.setSelStart(2);
    user.click(box);
    EXPECT_EQ(box.selStart(), 2) << "a click keeps the caret where it is put";
    EXPECT_EQ(box.selLength(), 0);
}

// A GotFocus handler that places the caret itself has the last word.
TEST_F(TextSelectionTest, GotFocusRunsAfterTheFocusSelection) {
    other.setText("12345");
    int seenLength = -1;
    other.on().gotFocus = [&](int) {
        seenLength = other.selLength();
        other.setSelStart(1);
        other.setSelLength(2);
    };
    user.pressTab();
    user.pressTab();
    ASSERT_TRUE(other.hasFocus());
    EXPECT_EQ(seenLength, 5);
    EXPECT_EQ(other.selStart(), 1);
    EXPECT_EQ(other.selLength(), 2);
}

} // namespace
} // namespace controls::testing
