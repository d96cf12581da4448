// The keys of a multi-line box as a person uses them on a long text: Up and Down move a line as
// the box shows it (wrapped paragraphs included), keeping the column where the line is long
// enough; Home and End go to the ends of the line, Ctrl+Home and Ctrl+End to the ends of the
// text, Page Up and Page Down by the lines the box shows; Shift stretches the selection. A line
// break (CR LF) is one character to the caret: no key, no code and no edit leaves the caret
// between its two halves, and no edit stores a lone CR.
#include "fixture.h"

namespace controls::testing {
namespace {

// Lines of the narrow box below (twelve characters a line, three lines a page):
//   0 "alpha beta "        wrapped after its blank
//  11 "gamma delta" CR LF  (22, 23)
//  24 "x" CR LF            (25, 26)
//  27 "" CR LF             (27, 28)
//  29 "last line "         wrapped after its blank
//  39 "here"               ends at 43
const std::string kText = "alpha beta gamma delta\r\nx\r\n\r\nlast line here";

class MultiLineKeysTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    TextBox notes{form, "Text1"};

    void SetUp() override {
        notes.setMultiLine(true);
        notes.setScrollBars(vbVertical);
        notes.setFontSize(12);
        // The headless lay-out: the box's text area is its width less the edges and the
        // scroll bar; a character is as wide as the host measures "0", a line 1.2 times the
        // font's height.
        const float charWidth = host.textWidth(notes.font(), "0");
        notes.setWidth(kTextEdgesTwips + kScrollBarTwips + 12 * charWidth + charWidth / 2);
        notes.setHeight(kTextEdgesTwips + 3 * lineHeightTwips(notes.font()) + 10);
        form.show();
        ASSERT_TRUE(notes.hasFocus());
        notes.setText(kText);
    }
    void at(int anchor, int caret) {
        notes.setSelStart(anchor);
        notes.setSelLength(0);
        if (caret != anchor) {
            notes.setSelStart(std::min(anchor, caret));
            notes.setSelLength(std::abs(caret - anchor));
        }
    }
};

TEST_F(MultiLineKeysTest, TheBoxLaysOutItsLinesAsItShowsThem) {
    const TextLines lines = host.textLines(notes);
    EXPECT_EQ(lines.starts, (std::vector<int>{0, 11, 24, 27, 29, 39}));
    EXPECT_EQ(lines.pageLines, 3);
}

TEST_F(MultiLineKeysTest, CaretKeysMoveByTheLinesShown) {
    struct Case {
        const char* name;
        int from;
        std::vector<std::pair<int, int>> keys; // key code, shift
        int anchor, caret;
    };
    const int none = kShiftNone;
    const int shift = kShiftMask;
    const int ctrl = kCtrlMask;
    const std::vector<Case> cases{
        {"Down keeps the column", 3, {{vbKeyDown, none}}, 14, 14},
        {"Down onto a short line goes to its end",
         3,
         {{vbKeyDown, none}, {vbKeyDown, none}},
         25,
         25},
        {"the column comes back on a longer line",
         3,
         {{vbKeyDown, none}, {vbKeyDown, none}, {vbKeyDown, none}, {vbKeyDown, none}},
         32,
         32},
        {"Down on the last line stays", 41, {{vbKeyDown, none}}, 41, 41},
        {"Up keeps the column", 42, {{vbKeyUp, none}}, 32, 32},
        {"Up on the first line stays", 5, {{vbKeyUp, none}}, 5, 5},
        {"Home goes to the start of a wrapped line", 15, {{vbKeyHome, none}}, 11, 11},
        {"End stops before the line break", 12, {{vbKeyEnd, none}}, 22, 22},
        {"End stops before the blank the line wraps at", 3, {{vbKeyEnd, none}}, 10, 10},
        {"End on the last line", 40, {{vbKeyEnd, none}}, 43, 43},
        {"Ctrl+Home", 30, {{vbKeyHome, ctrl}}, 0, 0},
        {"Ctrl+End", 3, {{vbKeyEnd, ctrl}}, 43, 43},
        {"Page Down", 3, {{vbKeyPageDown, none}}, 27, 27},
        {"Page Down twice stops on the last line",
         3,
         {{vbKeyPageDown, none}, {vbKeyPageDown, none}},
         42,
         42},
        {"Page Up", 42, {{vbKeyPageUp, none}}, 25, 25},
        {"Shift+Down selects", 3, {{vbKeyDown, shift}}, 3, 14},
        {"Shift+Down then Shift+End", 3, {{vbKeyDown, shift}, {vbKeyEnd, shift}}, 3, 22},
        {"Shift+Up", 14, {{vbKeyUp, shift}}, 14, 3},
        {"Shift+Home", 15, {{vbKeyHome, shift}}, 15, 11},
        {"Shift+Ctrl+End", 3, {{vbKeyEnd, shift | ctrl}}, 3, 43},
        {"Shift+Ctrl+Home", 30, {{vbKeyHome, shift | ctrl}}, 30, 0},
        {"Shift+Page Down", 3, {{vbKeyPageDown, shift}}, 3, 27},
        {"Shift+Page Up", 42, {{vbKeyPageUp, shift}}, 42, 25},
        {"Down drops a selection", 3, {{vbKeyDown, shift}, {vbKeyDown, none}}, 25, 25},
        {"Right steps over a line break", 22, {{vbKeyRight, none}}, 24, 24},
        {"Left steps over a line break", 24, {{vbKeyLeft, none}}, 22, 22},
        {"Shift+Left selects the whole break", 24, {{vbKeyLeft, shift}}, 24, 22},
        {"Shift+Right selects the whole break", 22, {{vbKeyRight, shift}}, 22, 24},
        {"Left over an empty line", 29, {{vbKeyLeft, none}, {vbKeyLeft, none}}, 25, 25},
    };
    for (const Case& c : cases) {
        at(c.from, c.from);
        for (const auto& [key, bits] : c.keys)
            user.press(key, bits);
        EXPECT_EQ(notes.selAnchor(), c.anchor) << c.name;
        EXPECT_EQ(notes.selCaret(), c.caret) << c.name;
        EXPECT_EQ(notes.text(), kText) << c.name;
    }
}

TEST_F(MultiLineKeysTest, ALineBreakIsOneCharacterToEveryEdit) {
    struct Case {
        const char* name;
        int anchor, caret;
        std::function<void()> act;
        std::string expected;
        int caretAfter;
    };
    const std::vector<Case> cases{
        {"typing after Left from a paragraph's start", 24, 24,
         [&] {
             user.press(vbKeyLeft);
             user.type("X");
         },
         "alpha beta gamma deltaX\r\nx\r\n\r\nlast line here", 23},
        {"Backspace at a paragraph's start joins it", 24, 24, [&] { user.press(vbKeyBack); },
         "alpha beta gamma deltax\r\n\r\nlast line here", 22},
        {"Delete before a line break joins", 22, 22, [&] { user.press(vbKeyDelete); },
         "alpha beta gamma deltax\r\n\r\nlast line here", 22},
        {"Backspace on an empty line", 29, 29, [&] { user.press(vbKeyBack); },
         "alpha beta gamma delta\r\nx\r\nlast line here", 27},
        {"a selection by Shift+Left cut", 24, 24,
         [&] {
             user.press(vbKeyLeft, kShiftMask);
             user.cut();
         },
         "alpha beta gamma deltax\r\n\r\nlast line here", 22},
        {"SelStart inside a line break by code stays before it", 23, 23, [&] { user.type("Y"); },
         "alpha beta gamma deltaY\r\nx\r\n\r\nlast line here", 23},
        {"a selection ending inside a line break by code keeps the break whole", 20, 23,
         [&] { user.press(vbKeyDelete); }, "alpha beta gamma del\r\nx\r\n\r\nlast line here", 20},
        {"a paste with LF breaks stores CR LF", 43, 43, [&] { user.paste("\nsig\rned\n"); },
         kText + "\r\nsig\r\nned\r\n", 55},
    };
    for (const Case& c : cases) {
        notes.setText(kText);
        at(c.anchor, c.caret);
        c.act();
        EXPECT_EQ(notes.text(), c.expected) << c.name;
        EXPECT_EQ(notes.selCaret(), c.caretAfter) << c.name;
        EXPECT_EQ(notes.selAnchor(), c.caretAfter) << c.name;
    }
}

TEST_F(MultiLineKeysTest, UndoPutsBackTheWholeBreakAndNoEditLeavesALoneCarriageReturn) {
    at(24, 24);
    user.press(vbKeyBack);
    user.press(vbKeyBack);
    ASSERT_EQ(notes.text(), "alpha beta gamma deltx\r\n\r\nlast line here")
        << "the first Backspace took the break";
    user.press(vbKeyZ, kCtrlMask);
    EXPECT_EQ(notes.text(), kText);
    EXPECT_EQ(notes.selCaret(), 24);

    // Enter with room for one character only adds nothing.
    notes.setMaxLength(static_cast<int>(kText.size()) + 1);
    at(3, 3);
    user.pressEnter();
    EXPECT_EQ(notes.text(), kText);
    user.paste("\r\n");
    EXPECT_EQ(notes.text(), kText);
    user.paste("Z\r\n");
    EXPECT_EQ(notes.text(), "alpZha beta gamma delta\r\nx\r\n\r\nlast line here");
}

} // namespace
} // namespace controls::testing
