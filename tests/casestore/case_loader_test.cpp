// The case picker's OK and Cancel: no case chosen, a CAD number with no case (an injection text
// among them finds nothing), and Cancel giving the menus back by the log-on mode.
#include "caseform/case_form_state.h"
#include "core/frm_main.h"
#include "tests/casestore/case_store_fixture.h"

using namespace casestore;
using namespace casestore::testing;

// Reuses the store fixture unchanged; its constructor starts the program as a handler, so every
// test here begins logged on.
class CaseLoader : public CaseStoreFixture {};

TEST_F(CaseLoader, ACadNumberWithoutACaseClearsTheCaseAndShowsThePickerAgain) {
    // Each number finds no case: a plain unknown one, a quote text that would match every row if
    // pasted into SQL, and one with a wildcard character.
    for (const std::string cad : {"NOPE", "' or 'a'='a", "C-100%"}) {
        SCOPED_TRACE(cad);
        // The known case is loaded first on every pass, so the boxes and flags hold something and
        // the checks below show that the failed load emptied them.
        ASSERT_TRUE(loadCase(caseform::testing::kCaseNumber));
        int pickerShown = 0;
        // The picker hook is swapped for a counter, so the test sees the picker asked for exactly
        // once and no window opens.
        caseform::state(program()).ShowCasePicker = [&](core::FrmMain&) { ++pickerShown; };
        // The message quotes the number padded by fixedText to the column's size, as it sits in
        // CaseNumberToOpen, e.g. "NOPE" followed by blanks.
        fx.host.expectMessage(std::string(caseform::kNoRecordsText) +
                                  runtime::fixedText(cad, db::kCadNumberSize) +
                                  caseform::kNoRecordsTail,
                              caseform::kNoRecordsTitle, controls::vbCritical);
        EXPECT_FALSE(loadCase(cad));
        EXPECT_EQ(pickerShown, 1);
        EXPECT_FALSE(store().CaseLoaded);
        EXPECT_FALSE(store().CaseRecordsetsOpen);
        EXPECT_EQ(runtime::trim(store().CaseNumberToOpen), "");
        EXPECT_EQ(main().Text1(0).text(), "");
        EXPECT_EQ(main().Text1(11).text(), "");
    }
}

TEST_F(CaseLoader, NothingChosenAsksForACaseAndCancelFollowsTheLogOnMode) {
    // The same steps run once logged on as a handler and once not, because the menus given back
    // depend on OfficerLoggedOn.
    const struct { bool handler; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        program().session.OfficerLoggedOn = c.handler;
        // An empty Combo1(15) and an all-blank CaseNumberToOpen together make "no case chosen".
        main().Combo1(15).setText("");
        store().CaseNumberToOpen = runtime::fixedText("", db::kCadNumberSize);
        fx.host.expectMessage(caseform::kNoCaseText, caseform::kNoCaseTitle, controls::vbCritical);
        // Button 0 with nothing chosen shows the no-case message and returns false, and the picker
        // frame stays up.
        EXPECT_FALSE(Command2_Click(program(), main(), 0));
        EXPECT_TRUE(main().FraCaseNo.visible());
        EXPECT_EQ(main().MnuTables.enabled(), c.handler);
        EXPECT_EQ(main().MnuSecurity.enabled(), c.handler);
        EXPECT_FALSE(main().MnuUpdateCase.enabled());

        // Button 1 also returns false, but it hides the picker and gives back the menus and
        // CmdRecords(0) by the log-on mode.
        EXPECT_FALSE(Command2_Click(program(), main(), 1));
        EXPECT_FALSE(main().FraCaseNo.visible());
        EXPECT_TRUE(main().MnuUpdateCase.enabled());
        EXPECT_EQ(main().MnuTables.enabled(), c.handler);
        EXPECT_EQ(main().MnuSecurity.enabled(), c.handler);
        EXPECT_EQ(main().CmdRecords(0).enabled(), c.handler);
    }
}
