// Search entry: "&Clear All Search Fields" turns the case form into the search form from any
// tab and with a case shown; Cancel, the log-on and a new case on the main tab end it, each
// clearing both search flags.
#include "caseform/case_sections.h"
#include "casestore/case_store_state.h"
#include "tests/search/search_fixture.h"

namespace search::testing {
namespace {

using casestore::Section;

// Adds one shared check of the whole search-entry state to the search fixture, so every test here
// can assert the same screen after "Clear All Search Fields".
class SearchEntry : public SearchFixture {
protected:
    void expectSearchEntry() {
        EXPECT_TRUE(form().SearchEntryMode);
        EXPECT_TRUE(form().SearchPending);
        EXPECT_FALSE(main().MnuHitMiss.enabled());
        EXPECT_TRUE(main().MnuSearchNow.enabled());
        EXPECT_TRUE(main().MnuClearSearch.enabled());
        EXPECT_TRUE(main().MnuSearch.enabled());
        // The menus that would change the case, the tables or the log-on are all off while
        // criteria are entered, so Cancel is the only way back.
        for (controls::Menu* m : {&main().MnuUpdateCase, &main().MnuChooseCanine, &main().MnuTables,
                                  &main().MnuSecurity, &main().MnuFieldReport})
            EXPECT_FALSE(m->enabled()) << m->name();
        // Buttons 0 through 6 stay on screen but cannot be pressed during entry.
        for (int i = 0; i <= 6; ++i) {
            EXPECT_TRUE(main().CmdRecords(i).visible()) << i;
            EXPECT_FALSE(main().CmdRecords(i).enabled()) << i;
        }
        EXPECT_EQ(main().CmdRecords(7).caption(), caseform::kCancelCaption);
        EXPECT_TRUE(main().CmdRecords(7).enabled());
        // Button 8 keeps its Show caption and stays off until a search finds cases; then it reads
        // Hide Search List and is enabled.
        EXPECT_FALSE(main().CmdRecords(8).enabled());
        EXPECT_EQ(main().CmdRecords(8).caption(), caseform::kShowSearchListCaption);
        EXPECT_FALSE(main().List3.visible());
        EXPECT_EQ(main().List2.listCount(), 0);
        EXPECT_EQ(main().List3.listCount(), 0);
        EXPECT_EQ(main().SSTab1.tab(), 0);
        // Boxes 35, 39, 43, 47 and 59 are locked against criteria, while boxes such as 1 (date),
        // 12 (vehicle make) and 20 (suspect name) take them.
        for (int box : {35, 39, 43, 47, 59})
            EXPECT_TRUE(main().Text1(box).locked()) << box;
        for (int box : {0, 1, 12, 20, 31})
            EXPECT_FALSE(main().Text1(box).locked()) << box;
    }
};

TEST_F(SearchEntry, FromAnyTabAndWithACaseShown) {
    // Tab 0 is the main tab and is already chosen after opening, so only tabs 1 and 4 are clicked.
    for (int before : {0, 1, 4}) {
        SCOPED_TRACE(before);
        openCase(caseform::testing::kCaseNumber);
        if (before != 0)
            user.clickTab(main().SSTab1, before);
        // Taken before entry starts, so the check after it sees the case's own vehicle set rather
        // than one entry opens.
        const dao::Recordset vehicles = casestore::state(program()).rs(Section::VehicleInfo);
        // Entry must empty the search list, as the check of List3's count in expectSearchEntry
        // requires.
        main().List3.addItem("left over");
        clearSearch();
        expectSearchEntry();
        EXPECT_FALSE(casestore::state(program()).CaseLoaded);
        EXPECT_EQ(main().Text1(0).text(), "");
        // The case's record sets are not closed: the search never uses them.
        EXPECT_TRUE(vehicles.isOpen());
        // Cancel returns the form to normal, so the next pass opens the case from a clean start.
        user.click(main().CmdRecords(core::kCancelCloseButton));
    }
}

// Criteria are typed and a tab is chosen first, so choosing entry again must both reset the tab to
// 0 and blank the box and the tick.
TEST_F(SearchEntry, ChoosingItAgainBlanksTheCriteria) {
    clearSearch();
    box(16, "ABC");
    tick(2);
    user.clickTab(main().SSTab1, 1);
    clearSearch();
    expectSearchEntry();
    EXPECT_EQ(main().Text1(16).text(), "");
    EXPECT_EQ(main().Check1(2).value(), 0);
}

TEST_F(SearchEntry, EveryTabCanBeChosenWhileCriteriaAreEntered) {
    clearSearch();
    // Starts at 1 because entry already leaves tab 0 chosen; the record buttons must stay off on
    // every tab.
    for (int t = 1; t < main().SSTab1.tabs(); ++t) {
        user.clickTab(main().SSTab1, t);
        EXPECT_EQ(main().SSTab1.tab(), t);
        for (int i = 0; i <= 6; ++i)
            EXPECT_FALSE(main().CmdRecords(i).enabled()) << t << " " << i;
    }
    EXPECT_TRUE(main().Text1(47).locked());
}

TEST_F(SearchEntry, CancelEndsItWithBothFlags) {
    clearSearch();
    user.click(main().CmdRecords(core::kCancelCloseButton));
    EXPECT_FALSE(form().SearchEntryMode);
    EXPECT_FALSE(form().SearchPending);
    EXPECT_TRUE(main().MnuClearSearch.enabled());
    EXPECT_FALSE(main().MnuSearchNow.enabled());
    EXPECT_FALSE(main().MnuHitMiss.enabled());
    EXPECT_TRUE(main().MnuTables.enabled());
    EXPECT_EQ(main().CmdRecords(0).caption(), caseform::kAddCaption);
}

TEST_F(SearchEntry, TheLogOnEndsItWithBothFlags) {
    // Choose Canine is disabled during entry, so the log-on frame is opened first and both flags
    // are then set by hand.
    user.chooseMenu(main().MnuChooseCanine);
    ASSERT_TRUE(main().Frame1.visible());
    form().SearchEntryMode = true;
    form().SearchPending = true;
    logOn("Baker", "Rex", "bark");
    EXPECT_FALSE(form().SearchEntryMode);
    EXPECT_FALSE(form().SearchPending);
}

TEST_F(SearchEntry, ANewCaseOnTheMainTabEndsIt) {
    // Cancel leaves the normal form, where button 0 is Add, before the search's end state is
    // built.
    user.click(main().CmdRecords(core::kCancelCloseButton));
    ASSERT_EQ(main().CmdRecords(0).caption(), caseform::kAddCaption);
    // Search entry left on, its list shown, as a search that found cases leaves it.
    form().SearchEntryMode = true;
    form().SearchPending = true;
    main().MnuHitMiss.setEnabled(true);
    main().MnuClearSearch.setEnabled(false);
    main().List3.addItem("9");
    main().List3.setVisible(true);
    main().CmdRecords(8).setEnabled(true);
    main().Text1(47).setLocked(true);

    // Pressing Add clears every piece of the search state set above before the add proceeds.
    user.click(main().CmdRecords(0));
    EXPECT_FALSE(form().SearchEntryMode);
    EXPECT_FALSE(form().SearchPending);
    EXPECT_FALSE(main().MnuHitMiss.enabled());
    EXPECT_TRUE(main().MnuClearSearch.enabled());
    EXPECT_FALSE(main().MnuSearchNow.enabled());
    EXPECT_FALSE(main().List3.visible());
    EXPECT_FALSE(main().CmdRecords(8).enabled());
    EXPECT_FALSE(main().Text1(47).locked());
    // The add itself runs as any add of a case does.
    EXPECT_EQ(main().CmdRecords(0).caption(), caseform::kSaveCaption);
    EXPECT_FALSE(main().MnuSearch.enabled());
    EXPECT_FALSE(main().MnuSecurity.enabled());
    EXPECT_FALSE(main().MnuFieldReport.enabled());
}

} // namespace
} // namespace search::testing
