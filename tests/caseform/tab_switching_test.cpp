// Switching tabs as a person does (a click on a tab header): the main tab is left only with a
// case loaded whose CAD number is in the database; each tab takes its first focus and its tab
// order and refreshes the record command bar from its section; search entry and the hidden case
// form change the rule as the search and the log-on frame need.
#include "case_form_fixture.h"

#include "caseform/case_form_state.h"
#include "caseform/tab_switching.h"

namespace caseform::testing {
namespace {

using casestore::Section;

class TabSwitching : public CaseFormFixture {
protected:
    void expectRefused(int tab) {
        fx.host.expectMessage(kMustSaveText, kMustSaveTitle, controls::vbCritical);
        user.clickTab(main().SSTab1, tab);
        EXPECT_EQ(main().SSTab1.tab(), 0);
        EXPECT_EQ(label(focused()), "Text1(0)");
        fx.host.verify();
    }
};

// The main-tab rule: without a case loaded the main tab cannot be left, whatever CAD number is
// typed (one of another canine's cases included); with a case loaded it can.
TEST_F(TabSwitching, TheMainTabIsLeftOnlyWithACaseOpen) {
    struct Case {
        std::string name;
        bool open;
        std::string typed; // then typed into the CAD number box; empty: nothing typed
        bool leaves;
    };
    const std::vector<Case> cases{
        {"nothing typed, no case", false, "", false},
        {"an unknown number, no case", false, "C-999", false},
        {"a stored case's number, no case open", false, kCaseNumber, false},
        {"another canine's stored case, none open", false, kOtherCanineCase, false},
        {"a case open", true, "", true},
        {"a case open, its number changed to another stored case's", true, kOtherCanineCase, true},
        {"a case open, its number changed to an unknown one", true, "C-999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::FrmMain& m = startAsHandler();
        if (c.open)
            openCase();
        if (!c.typed.empty()) {
            user.selectText(m.Text1(0), 0, static_cast<int>(m.Text1(0).text().size()));
            user.type(c.typed);
        }
        if (!c.leaves) {
            expectRefused(1);
            EXPECT_EQ(m.CmdRecords(0).caption(), c.open ? "&Add" : "&Save");
        } else {
            user.clickTab(m.SSTab1, 1);
            EXPECT_EQ(m.SSTab1.tab(), 1);
            EXPECT_EQ(label(focused()), "Text1(11)");
            EXPECT_EQ(m.Text2.text(), "1 of 3");
        }
        user.chooseMenu(m.MnuChooseCanine);
    }
}

// Once on a section tab, every other tab is reached without consulting the main tab's rule;
// each refreshes the bar from its own section's rows and takes its first focus.
TEST_F(TabSwitching, EachTabTakesItsFirstFocusAndItsSectionsBar) {
    struct Case {
        int tab;
        std::string focus;
        std::string counter;
        std::vector<bool> enabled; // buttons 0..7
    };
    const std::vector<Case> cases{
        {1, "Text1(11)", "1 of 3", {true, true, true, true, true, true, true, true}},
        {2, "Text1(20)", "1 of 1", {true, true, true, false, false, false, false, true}},
        {3, "List1(2)", "", {false, true, true, false, false, false, false, true}},
        {4, "Combo1(10)", "0 of 0", {true, false, false, false, false, false, false, true}},
        {5, "Text1(47)", "0 of 0", {true, false, false, false, false, false, false, true}},
        {6, "Text1(48)", "0 of 0", {true, false, false, false, false, false, false, true}},
        {7, "Combo1(12)", "0 of 0", {true, false, false, false, false, false, false, true}},
        {8, "Combo1(13)", "0 of 0", {true, false, false, false, false, false, false, true}},
        {9, "Text1(44)", "0 of 0", {true, false, false, false, false, false, false, true}},
        {0, "Text1(0)", "1 of 1", {false, true, true, false, false, false, false, true}},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        user.clickTab(m.SSTab1, c.tab);
        ASSERT_EQ(m.SSTab1.tab(), c.tab);
        EXPECT_EQ(label(focused()), c.focus);
        EXPECT_EQ(m.Text2.text(), c.counter);
        std::vector<bool> enabled;
        for (int i = 0; i <= 7; ++i)
            enabled.push_back(m.CmdRecords(i).enabled());
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_FALSE(caseform::state(program()).ComboGuardArmed);
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// After a Yes to the suspect carry-over the suspect tab's first focus is the arresting officer.
TEST_F(TabSwitching, TheSuspectTabFocusesTheArrestingOfficerAfterACarryOver) {
    core::FrmMain& m = startAsHandler();
    openCase();
    caseform::state(program()).SuspectRepeatAnswer = kAnswerYes;
    user.clickTab(m.SSTab1, 2);
    EXPECT_EQ(label(focused()), "Combo1(7)");
    user.clickTab(m.SSTab1, 1);
    caseform::state(program()).SuspectRepeatAnswer = kAnswerNo;
    user.clickTab(m.SSTab1, 2);
    EXPECT_EQ(label(focused()), "Text1(20)");
}

// A section record set that was never opened, or was released, counts as having no rows.
TEST_F(TabSwitching, ASectionRecordSetNeverOpenedOrReleasedCountsAsEmpty) {
    core::FrmMain& m = startAsHandler();
    openCase();
    casestore::CaseStoreState& store = casestore::state(program());
    store.rs(Section::VehicleInfo) = dao::Recordset{};
    store.rs(Section::SuspectInfo).close();
    for (int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        user.clickTab(m.SSTab1, tab);
        EXPECT_EQ(m.SSTab1.tab(), tab);
        EXPECT_EQ(m.Text2.text(), "0 of 0");
        EXPECT_TRUE(m.CmdRecords(0).enabled());
        EXPECT_FALSE(m.CmdRecords(1).enabled());
        EXPECT_FALSE(m.CmdRecords(2).enabled());
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(TabSwitching, AViewerOnTheConditionsTabKeepsItsButtons) {
    core::FrmMain& m = startAsViewer();
    openCase();
    user.clickTab(m.SSTab1, 3);
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(m.CmdRecords(i).enabled()) << i;
    EXPECT_TRUE(m.CmdRecords(7).enabled());
    EXPECT_EQ(m.CmdRecords(7).caption(), "&Close");
    EXPECT_EQ(m.Text2.text(), "");
    EXPECT_EQ(m.MnuUpdateCase.caption(), "&View Case");
}

// During search entry no tab change is refused and the bar shows only Cancel; while criteria
// are pending the section tabs get no refresh; the free-text boxes stay locked while "Search
// &Now" can be chosen and are unlocked by the first tab change after.
TEST_F(TabSwitching, SearchEntryNeedsNoCaseAndHoldsTheFreeTextBoxes) {
    core::FrmMain& m = startAsHandler();
    caseform::state(program()).SearchEntryMode = true;
    caseform::state(program()).SearchPending = true;
    m.MnuSearchNow.setEnabled(true);
    for (int i : {35, 39, 43, 47, 59})
        m.Text1(i).setLocked(true);
    m.Text2.setText("kept");

    user.clickTab(m.SSTab1, 1);
    EXPECT_EQ(m.SSTab1.tab(), 1);
    EXPECT_EQ(label(focused()), "Text1(11)");
    for (int i = 0; i <= 6; ++i) {
        EXPECT_TRUE(m.CmdRecords(i).visible()) << i;
        EXPECT_FALSE(m.CmdRecords(i).enabled()) << i;
    }
    EXPECT_TRUE(m.CmdRecords(7).enabled());
    EXPECT_EQ(m.Text2.text(), "kept");
    EXPECT_TRUE(m.Text1(35).locked());

    // The search has run: "Search &Now" is off, the next change unlocks every free-text box,
    // even on a tab that holds none of them.
    caseform::state(program()).SearchPending = false;
    m.MnuSearchNow.setEnabled(false);
    user.clickTab(m.SSTab1, 2);
    for (int i : {35, 39, 43, 47, 59})
        EXPECT_FALSE(m.Text1(i).locked()) << i;
    EXPECT_TRUE(fx.host.messages().empty());
}

// The tab strip taking the focus applies the current tab's order again.
TEST_F(TabSwitching, TheTabStripTakingTheFocusAppliesTheTabOrderAgain) {
    core::FrmMain& m = startAsHandler();
    m.Text1(0).setTabStop(false);
    m.Text1(9).setTabStop(true);
    user.focus(m.SSTab1);
    EXPECT_EQ(label(focused()), "SSTab1");
    EXPECT_TRUE(m.Text1(0).tabStop());
    EXPECT_FALSE(m.Text1(9).tabStop());
    EXPECT_EQ(m.Text1(0).tabIndex(), 0);
}

TEST_F(TabSwitching, WhileTheCaseFormIsHiddenAChangeOnlyDisarmsTheGuard) {
    core::FrmMain& m = start();
    ASSERT_TRUE(caseform::state(program()).ComboGuardArmed);
    m.Text2.setText("kept");
    m.SSTab1.setTab(4);
    EXPECT_FALSE(caseform::state(program()).ComboGuardArmed);
    EXPECT_EQ(m.Text2.text(), "kept");
    EXPECT_EQ(label(focused()), "Combo2");
    m.SSTab1.setTab(0);
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
