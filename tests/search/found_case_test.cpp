// Opening a found case from the search list: a double-click and Enter take the same road (the
// case opened, search entry ended, every tab available again, the list hidden and shown again
// with its button); "01  Print This Report" only when a case was loaded; a CAD number with an
// apostrophe opens; a listed case deleted since the search is reported by the loader.
#include "caseform/case_loader.h"
#include "casestore/case_store_state.h"
#include "platform/runtime/text.h"
#include "search/found_case.h"
#include "tests/search/search_fixture.h"

namespace search::testing {
namespace {

enum class Opening { DoubleClick, Enter };

class FoundCase : public SearchFixture, public ::testing::WithParamInterface<Opening> {
protected:
    void searchByMake() {
        clearSearch();
        box(12, std::to_string(jeep));
        searchNow();
        ASSERT_EQ(searchList(), (std::vector<std::string>{"10", "9", "O'NEIL-7"}));
    }
    void open(int entry) {
        if (GetParam() == Opening::DoubleClick) {
            user.dblClickItem(main().List3, entry);
        } else {
            user.pick(main().List3, entry);
            user.focus(main().List3);
            user.pressEnter();
        }
    }
    casestore::CaseStoreState& store() { return casestore::state(program()); }
};

TEST_P(FoundCase, OpensTheSelectedCaseAndEndsSearchEntry) {
    searchByMake();
    open(1);
    EXPECT_TRUE(store().CaseLoaded);
    EXPECT_EQ(main().Text1(0).text(), "9");
    EXPECT_EQ(store().CurrentReportID, nine);
    EXPECT_FALSE(form().SearchEntryMode);
    EXPECT_FALSE(form().SearchPending);
    for (int t = 0; t < main().SSTab1.tabs(); ++t)
        EXPECT_TRUE(main().SSTab1.tabEnabled(t)) << t;
    EXPECT_TRUE(main().MnuFieldReport.enabled());
    EXPECT_FALSE(main().List3.visible());
    EXPECT_EQ(main().CmdRecords(8).caption(), caseform::kShowSearchListCaption);
    // The search's menus and list stay as the search left them.
    EXPECT_FALSE(main().MnuClearSearch.enabled());
    EXPECT_FALSE(main().MnuSearchNow.enabled());
    EXPECT_TRUE(main().MnuHitMiss.enabled());
    EXPECT_EQ(main().List3.listCount(), 3);

    // The list shown again, the case with the apostrophe opened from it.
    user.click(main().CmdRecords(8));
    EXPECT_TRUE(main().List3.visible());
    open(entryOf("O'NEIL-7"));
    EXPECT_TRUE(store().CaseLoaded);
    EXPECT_EQ(main().Text1(0).text(), "O'NEIL-7");
    EXPECT_EQ(store().CurrentReportID, oneil);
    EXPECT_FALSE(main().List3.visible());
}

TEST_P(FoundCase, APrintableReportOnlyWhenACaseWasLoaded) {
    searchByMake();
    sql("DELETE FROM TblGeneralInfo WHERE [CAD Number] = '10'");
    fx.host.expectMessage(std::string(caseform::kNoRecordsText) + runtime::fixedText("10", 15) +
                              caseform::kNoRecordsTail,
                          caseform::kNoRecordsTitle, controls::vbCritical);
    open(0);
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_FALSE(main().MnuFieldReport.enabled());
    EXPECT_TRUE(main().FraCaseNo.visible());
    EXPECT_FALSE(form().SearchEntryMode);
}

TEST_P(FoundCase, NoEntrySelected) {
    searchByMake();
    fx.host.expectMessage(caseform::kNoCaseText, caseform::kNoCaseTitle, controls::vbCritical);
    if (GetParam() == Opening::DoubleClick)
        List3_DblClick(main()); // on the list, with no entry selected
    else
        user.pressEnter();
    EXPECT_FALSE(store().CaseLoaded);
    EXPECT_FALSE(main().MnuFieldReport.enabled());
}

INSTANTIATE_TEST_SUITE_P(ByDoubleClickAndByEnter, FoundCase,
                         ::testing::Values(Opening::DoubleClick, Opening::Enter));

using FoundCaseKeys = SearchFixture;

TEST_F(FoundCaseKeys, OtherThanEnterLeaveTheListAlone) {
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    user.type("9");
    EXPECT_TRUE(form().SearchEntryMode);
    EXPECT_TRUE(main().List3.visible());
    EXPECT_FALSE(casestore::state(program()).CaseLoaded);
}

using DeletingAFoundCase = SearchFixture;

// The whole-case delete of a case opened from the search list takes the case opened out of the
// list, whatever its CAD box was typed over with; the next found case then opens whole; a
// delete that finds the case gone already leaves the form and the list as they are.
TEST_F(DeletingAFoundCase, TheListLosesTheCaseDeletedNotTheTypedNumber) {
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    ASSERT_EQ(searchList(), (std::vector<std::string>{"10", "9", "O'NEIL-7"}));
    user.dblClickItem(main().List3, entryOf("9"));
    user.selectText(main().Text1(0), 0, 1);
    user.type("10");
    expectInfo(caseform::kDeletedText, caseform::kDeletedTitle);
    user.click(main().CmdRecords(2));
    EXPECT_EQ(casesInFile(),
              (std::vector<std::string>{"10", "100", "C-100", "C-200", "F-1", "O'NEIL-7"}));
    EXPECT_EQ(searchList(), (std::vector<std::string>{"10", "O'NEIL-7"}));
    EXPECT_EQ(main().Text1(0).text(), "");

    // The next found case opens whole: its lookups shown, no add-mode refusal.
    user.click(main().CmdRecords(8));
    user.dblClickItem(main().List3, entryOf("10"));
    EXPECT_EQ(main().Combo1(1).text(), "Jeep");
    sql("DELETE FROM TblGeneralInfo WHERE [CAD Number] = '10'");
    user.click(main().CmdRecords(2)); // nothing left to delete: no message
    EXPECT_EQ(main().Text1(0).text(), "10");
    EXPECT_EQ(searchList(), (std::vector<std::string>{"10", "O'NEIL-7"}));
    EXPECT_EQ(casesInFile(),
              (std::vector<std::string>{"100", "C-100", "C-200", "F-1", "O'NEIL-7"}));
}

} // namespace
} // namespace search::testing
