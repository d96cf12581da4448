// Typing over what a box holds, as a person does on the main tab: a box entered by Tab or
// Shift+Tab holds its text selected, so the first key replaces it; Shift with the caret keys
// and Ctrl+A select, and what replaces a selection passes the box's key filter as typing does.
// The update stores what was typed.
#include "tests/caseform/record_bar_fixture.h"

using namespace caseform;
using namespace caseform::testing;

namespace {

class TypingOver : public RecordBarFixture {
protected:
    // Whether the case's location row holds this text in the column.
    bool stored(const std::string& column, const std::string& text) {
        return scalar("SELECT COUNT(*) FROM TblLocationInfo WHERE [Report ID] = " +
                          std::to_string(store().CurrentReportID) + " AND [" + column + "] = ?",
                      text) == 1;
    }
};

} // namespace

TEST_F(TypingOver, TabIntoCitySelectsItsNameSoTheTypedOneReplacesIt) {
    enterCase("NEW-1");
    controls::TextBox& cityBox = main().Text1(8);
    ASSERT_EQ(cityBox.text(), "Dayton");
    user.click(main().Text1(7));
    user.pressTab();
    ASSERT_EQ(label(focused()), "Text1(8)");
    user.type("MIAMI");
    EXPECT_EQ(cityBox.text(), "MIAMI");
    user.pressTab();
    user.pressShiftTab();
    user.type("X");
    EXPECT_EQ(cityBox.text(), "X");

    // Shift with the caret keys, then Ctrl+A, in the street box.
    user.click(main().Text1(5));
    user.press(controls::vbKeyEnd);
    user.press(controls::vbKeyLeft, controls::kShiftMask | controls::kCtrlMask);
    user.type("Elm St");
    EXPECT_EQ(main().Text1(5).text(), "1 Main Elm St");
    user.press(controls::vbKeyA, controls::kCtrlMask);
    user.type("2 Oak Ave");
    EXPECT_EQ(main().Text1(5).text(), "2 Oak Ave");

    expectUpdated();
    click(1);
    EXPECT_TRUE(stored("City", "X"));
    EXPECT_TRUE(stored("Address 1", "2 Oak Ave"));
}

// The time box takes four digits at most: over its selected text, four more are taken, and a
// letter is refused as ever.
TEST_F(TypingOver, ATimeTypedOverTheSelectedTimePassesItsFilter) {
    enterCase("NEW-2");
    controls::TextBox& start = main().Text1(2);
    ASSERT_EQ(start.text(), "0800");
    user.click(main().Text1(3));
    user.pressShiftTab();
    ASSERT_EQ(label(focused()), "Text1(2)");
    EXPECT_EQ(start.selLength(), 4);
    user.type("0x715");
    EXPECT_EQ(start.text(), "0715");
    user.press(controls::vbKeyHome);
    user.press(controls::vbKeyRight, controls::kShiftMask);
    user.press(controls::vbKeyRight, controls::kShiftMask);
    user.type("12");
    EXPECT_EQ(start.text(), "1215");
    user.type("3");
    EXPECT_EQ(start.text(), "1215");
    EXPECT_TRUE(fx.host.messages().empty());
}
