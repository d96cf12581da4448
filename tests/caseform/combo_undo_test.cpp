// Ctrl+Z and Ctrl+Y in the lookup combos, as in a text box: typing, a cut and a paste are taken
// back and done again, and the entry the combo completed the typing to goes back with the
// typing that made it. Each undo raises the combo's Change, so the ID box follows the entry
// shown again.
#include "case_form_fixture.h"

namespace caseform::testing {
namespace {

class ComboUndo : public CaseFormFixture {
protected:
    void undo() { user.press(controls::vbKeyZ, controls::kCtrlMask); }
    void redo() { user.press(controls::vbKeyY, controls::kCtrlMask); }
    void selectAllAndCut() {
        user.press(controls::vbKeyA, controls::kCtrlMask);
        user.cut();
    }
};

// The Main tab's state combo: each step with the text and the ID box it leaves.
TEST_F(ComboUndo, TheStateComboTakesBackTypingCutsAndPastesWithTheirCompletions) {
    core::FrmMain& m = startAsHandler();
    controls::ComboBox& state = m.Combo1(14);
    controls::TextBox& box = m.Text1(9);
    user.click(state);
    const std::string oh = std::to_string(ohio), ore = std::to_string(oregon),
                      tx = std::to_string(texas);
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string text, box;
    };
    const std::vector<Step> steps{
        {"typed and completed", [&] { user.type("or"); }, "Oregon", ore},
        {"undo takes the typing and its completion", [&] { undo(); }, "", ore},
        {"redo", [&] { redo(); }, "Oregon", ore},
        {"Ctrl+A and a cut", [&] { selectAllAndCut(); }, "", ore},
        {"the cut undone", [&] { undo(); }, "Oregon", ore},
        {"a paste over the whole text, completed",
         [&] {
             user.press(controls::vbKeyA, controls::kCtrlMask);
             user.paste("te");
         },
         "Texas", tx},
        {"the paste undone", [&] { undo(); }, "Oregon", ore},
        {"the first typing undone at last", [&] { undo(); }, "", ore},
        {"nothing older", [&] { undo(); }, "", ore},
        {"redo walks forward",
         [&] {
             redo();
             redo();
         },
         "Texas", tx},
        {"typing after an undo",
         [&] {
             undo();
             user.press(controls::vbKeyEnd);
             user.type("x");
         },
         "Oregonx", ""},
        {"which undoes too", [&] { undo(); }, "Oregon", ore},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(state.text(), s.text) << s.name;
        EXPECT_EQ(box.text(), s.box) << s.name;
    }
    // Left on "Oregon", it keeps the entry.
    user.pressTab();
    EXPECT_EQ(state.text(), "Oregon");
    EXPECT_EQ(box.text(), ore);
    EXPECT_TRUE(fx.host.messages().empty());
}

// The Vehicle tab's make combo of a case with vehicles: typing over its text completes, and
// one undo takes the typing with its completion back; cuts and pastes undo as well.
TEST_F(ComboUndo, TheMakeComboUndoesAsATextBoxDoes) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.clickTab(m.SSTab1, 1);
    controls::ComboBox& make = m.Combo1(1);
    user.click(make);
    const std::string shown = make.text();
    user.press(controls::vbKeyA, controls::kCtrlMask);
    user.type("fi");
    EXPECT_EQ(make.text(), "Fiat");
    user.type("x");
    EXPECT_EQ(make.text(), "Fix");
    undo();
    EXPECT_EQ(make.text(), shown) << "the typing is one edit with its completion";
    redo();
    EXPECT_EQ(make.text(), "Fix");
    selectAllAndCut();
    EXPECT_EQ(make.text(), "");
    undo();
    EXPECT_EQ(make.text(), "Fix");
    user.press(controls::vbKeyA, controls::kCtrlMask);
    user.paste("fo");
    EXPECT_EQ(make.text(), "Ford");
    undo();
    EXPECT_EQ(make.text(), "Fix");
    redo();
    EXPECT_EQ(make.text(), "Ford");
    ASSERT_GE(make.listIndex(), 0);
    EXPECT_EQ(m.Text1(12).text(), std::to_string(make.itemData(make.listIndex())))
        << "the ID box follows the entry done again";
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
