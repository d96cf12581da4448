// Taking edits back and doing them again in text boxes and drop-down combos, as the standard
// edit controls do: Ctrl+Z goes back one edit at a time (a run of typing or of erasing is one
// edit) to the text the box had when it got the focus, Ctrl+Y and Ctrl+Shift+Z redo, each step
// raising Change once; MaxLength and Locked hold, an undo that MaxLength refuses being passed
// over to the older edits; code setting the text forgets the history, but code changing it
// while Change for a user's edit runs (a completion) is part of that edit.
// Also how a box is entered: a multi-line box keeps its text whole with the caret at its end.
#include "fixture.h"

namespace controls::testing {
namespace {

class UndoTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    TextBox box{form, "Text1"};
    ComboBox combo{form, "Combo1"};
    TextBox notes{form, "Text2"};
    int changes = 0;

    void SetUp() override {
        notes.setMultiLine(true);
        form.show();
        ASSERT_TRUE(box.hasFocus());
        box.on().change = [this](int) { ++changes; };
        combo.on().change = [this](int) { ++changes; };
        notes.on().change = [this](int) { ++changes; };
    }
    void undo() { user.press(vbKeyZ, kCtrlMask); }
    void redoY() { user.press(vbKeyY, kCtrlMask); }
    void redoShiftZ() { user.press(vbKeyZ, kCtrlMask | kShiftMask); }
};

// Each user edit is taken back in turn, each undo raising Change once, until the text the box
// had when it got the focus; redo walks forward again by either key.
TEST_F(UndoTest, UndoWalksBackEditByEditToTheTextOnEntryAndRedoWalksForward) {
    box.setText("K9");
    notes.setFocus();
    box.setFocus();
    ASSERT_EQ(box.selLength(), 2);
    user.type("Rex ");          // replaces the selected "K9"
    user.type("ran");           // joins the run of typing
    user.paste(" far");         // a paste
    user.press(vbKeyBack);      // erases "r"
    user.press(vbKeyBack);      // joins the erasing run
    user.selectText(box, 0, 4); // "Rex "
    user.cut();                 // a cut
    user.selectText(box, 0, 3); // "ran"
    user.press(vbKeyDelete);    // Delete of a selection
    ASSERT_EQ(box.text(), " f");
    const std::vector<std::string> back = {"ran f", "Rex ran f", "Rex ran far", "Rex ran", "K9"};
    for (const std::string& expected : back) {
        changes = 0;
        undo();
        EXPECT_EQ(box.text(), expected);
        EXPECT_EQ(changes, 1) << expected;
    }
    changes = 0;
    undo();
    EXPECT_EQ(box.text(), "K9") << "nothing before the text on entry";
    EXPECT_EQ(changes, 0);

    redoY();
    EXPECT_EQ(box.text(), "Rex ran");
    redoShiftZ();
    EXPECT_EQ(box.text(), "Rex ran far");
    EXPECT_EQ(changes, 2);
    // A new edit ends what could be done again.
    user.type("!");
    redoY();
    EXPECT_EQ(box.text(), "Rex ran far!");
    undo();
    EXPECT_EQ(box.text(), "Rex ran far");
}

// A typed paste is one edit; Delete pressed in a row is one edit; characters beyond ASCII come
// back whole.
TEST_F(UndoTest, TypedPastesDeletesInARowAndWideCharactersUndo) {
    box.setPasteTyped(true);
    user.paste("Größe\r\nnext line");
    user.type("ü");
    user.press(vbKeyHome);
    user.press(vbKeyDelete);
    user.press(vbKeyDelete);
    ASSERT_EQ(box.text(), "ößeü");
    const std::vector<std::string> back = {"Größeü", "Größe", ""};
    for (const std::string& expected : back) {
        undo();
        EXPECT_EQ(box.text(), expected);
    }
    for (int i = 0; i < 3; ++i)
        redoY();
    EXPECT_EQ(box.text(), "ößeü");
    EXPECT_EQ(box.selStart(), 0);
}

// What the box had when it got the focus is as far back as an undo goes; code setting the text
// (a case loaded, a tab blanked) forgets every edit; a locked box has nothing to undo.
TEST_F(UndoTest, FocusCodeAndLockedEndTheHistory) {
    user.type("first");
    user.pressTab();
    user.pressShiftTab();
    ASSERT_TRUE(box.hasFocus());
    user.press(vbKeyEnd);
    user.type(" second");
    undo();
    EXPECT_EQ(box.text(), "first");
    undo();
    EXPECT_EQ(box.text(), "first");

    user.type(" typed");
    box.setText("LOADED");
    changes = 0;
    undo();
    EXPECT_EQ(box.text(), "LOADED");
    redoY();
    EXPECT_EQ(box.text(), "LOADED");
    EXPECT_EQ(changes, 0);

    user.press(vbKeyEnd);
    user.type("!");
    box.setLocked(true);
    undo();
    EXPECT_EQ(box.text(), "LOADED!");
    box.setLocked(false);
    undo();
    EXPECT_EQ(box.text(), "LOADED!") << "locking forgot the edits";
    EXPECT_EQ(changes, 1);
}

// An undo puts back no more than MaxLength allows: a text set by code beyond it stays gone.
TEST_F(UndoTest, UndoKeepsMaxLength) {
    box.setMaxLength(4);
    box.setText("ABCDEFGH");
    user.selectText(box, 0, 8);
    user.type("x");
    changes = 0;
    undo();
    EXPECT_EQ(box.text(), "x");
    EXPECT_EQ(changes, 0);

    user.type("yz");
    changes = 0;
    undo();
    EXPECT_EQ(box.text(), "x");
    EXPECT_EQ(changes, 1);
}

// A drop-down combo's text undoes as a text box's does; the undone text is a user's edit (the
// entry drops, Change runs); choosing an entry forgets the history.
TEST_F(UndoTest, ComboTextUndoesAndChoosingAnEntryForgets) {
    combo.addItem("Ohio");
    combo.addItem("Oregon");
    user.pressTab();
    ASSERT_TRUE(combo.hasFocus());
    user.type("Oh");
    user.pick(combo, 0);
    user.press(vbKeyEnd);
    user.type(" X");
    ASSERT_EQ(combo.text(), "Ohio X");
    changes = 0;
    undo();
    EXPECT_EQ(combo.text(), "Ohio");
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(changes, 1);
    undo();
    EXPECT_EQ(combo.text(), "Ohio") << "the chosen entry is as far back as it goes";
    redoShiftZ();
    EXPECT_EQ(combo.text(), "Ohio X");

    combo.setStyle(vbComboDropdownList);
    combo.setListIndex(1);
    undo();
    EXPECT_EQ(combo.text(), "Oregon");
}

// Tab or code entering a multi-line box puts the caret after its text and selects nothing, so a
// typed key adds to the text instead of replacing it; one-line boxes and combos still select.
TEST_F(UndoTest, AMultiLineBoxIsEnteredWithTheCaretAtTheEnd) {
    const std::string narrative = "Arrived at 0600.\r\nThe canine indicated on the trunk.";
    notes.setText(narrative);
    box.setText("C-1");
    combo.setText("Ohio");
    for (const bool byCode : {false, true}) {
        box.setFocus();
        if (byCode) {
            notes.setFocus();
        } else {
            user.pressTab();
            user.pressTab();
        }
        ASSERT_TRUE(notes.hasFocus());
        EXPECT_EQ(notes.selLength(), 0);
        EXPECT_EQ(notes.selStart(), static_cast<int>(narrative.size()));
        user.type("R");
        EXPECT_EQ(notes.text(), narrative + "R");
        user.press(vbKeyBack);
    }
    user.pressShiftTab();
    EXPECT_EQ(combo.selLength(), 4);
    user.pressShiftTab();
    EXPECT_EQ(box.selLength(), 3);
}

// An undo that MaxLength refuses does not block the edits before it: it goes together with the
// older edit whose text fits, and Ctrl+Y does that again.
TEST_F(UndoTest, AnUndoRefusedByMaxLengthIsPassedOver) {
    user.type("abcdef");
    user.press(vbKeyBack);
    user.press(vbKeyBack);
    user.press(vbKeyBack);
    ASSERT_EQ(box.text(), "abc");
    box.setMaxLength(4);
    undo();
    EXPECT_EQ(box.text(), "") << "the erasing would make six characters; the typing goes with it";
    redoY();
    EXPECT_EQ(box.text(), "abc");
    undo();
    EXPECT_EQ(box.text(), "");
}

// What a combo's Change makes of the typed text (a completion) goes with the typing: one undo
// takes both back, one redo does both again.
TEST_F(UndoTest, ACompletionMadeByChangeIsUndoneWithTheTyping) {
    for (const char* entry : {"Ohio", "Oregon"})
        combo.addItem(entry);
    // A completion as the program's handlers make one: the entry the typed text begins.
    combo.on().change = [this](int) {
        const int typed = combo.selStart();
        const int found = combo.findPrefix(combo.text().substr(0, static_cast<std::size_t>(typed)));
        if (found >= 0) {
            combo.setListIndex(found);
            combo.setSelStart(typed);
        }
    };
    user.pressTab();
    ASSERT_TRUE(combo.hasFocus());
    user.type("o");
    ASSERT_EQ(combo.text(), "Ohio");
    user.type("r");
    ASSERT_EQ(combo.text(), "Oregon");
    undo();
    EXPECT_EQ(combo.text(), "");
    redoY();
    EXPECT_EQ(combo.text(), "Oregon");
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_EQ(combo.selStart(), 6);
}

} // namespace
} // namespace controls::testing
