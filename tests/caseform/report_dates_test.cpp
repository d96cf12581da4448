// The calendar shared by the case form's date boxes and the report date range: its three
// branches (a pending start date, a pending end date, the box that opened it) and the pending
// dates' states: a second report menu while the end date is pending asks for the start again
// and the report chosen last runs; a date box double-clicked meanwhile moves the calendar back
// to today without serving the box; a report menu drops a case date being picked.
#include "tests/reports/reports_fixture.h"

namespace caseform::testing {
namespace {

using reports::testing::ReportsFixture;

class ReportDates : public ReportsFixture {
protected:
    CaseFormState& dates() { return state(program()); }
    void expectStartPrompt() {
        fx.host.expectMessage(kStartDateText, kStartDateTitle, controls::vbInformation);
    }
    void expectEndPrompt() {
        fx.host.expectMessage(kEndDateText, kEndDateTitle, controls::vbInformation);
    }
};

TEST_F(ReportDates, StartThenEndThenTheBoxAgain) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    m.Text1(1).setText("01/15/2020");
    fx.host.setToday({2000, 1, 20});
    expectStartPrompt();
    user.chooseMenu(m.MnuChartAct);
    EXPECT_TRUE(m.Calendar1.visible());
    EXPECT_EQ(m.Calendar1.value(), (runtime::Date{2000, 1, 20}));
    EXPECT_TRUE(dates().StartDatePending);
    EXPECT_FALSE(dates().EndDatePending);
    EXPECT_EQ(reports::state(program()).ReportKey, "ACTIVITY CHART");

    // The start: the prompt for the end first, then the date taken; the calendar stays up.
    expectEndPrompt();
    user.pickDate(m.Calendar1, {1999, 12, 15});
    EXPECT_EQ(dates().ReportStartDate, "12/15/1999");
    EXPECT_TRUE(dates().EndDatePending);
    EXPECT_FALSE(dates().StartDatePending);
    EXPECT_TRUE(m.Calendar1.visible());
    EXPECT_EQ(m.Text1(1).text(), "01/15/2020") << "no box is served";

    // The end: taken at once, the calendar hidden, the report run.
    user.pickDate(m.Calendar1, {2000, 1, 15});
    EXPECT_EQ(dates().ReportEndDate, "01/15/2000");
    EXPECT_FALSE(dates().EndDatePending);
    EXPECT_FALSE(m.Calendar1.visible());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].run.macro, "Run Activity Chart");

    // Nothing pending: the calendar serves the box that opens it.
    user.dblClick(m.Text1(1));
    user.pickDate(m.Calendar1, {2001, 2, 3});
    EXPECT_EQ(m.Text1(1).text(), "02/03/2001");
    EXPECT_FALSE(m.Calendar1.visible());
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(ReportDates, ASecondReportMenuWhileTheEndIsPendingAsksForTheStartAgain) {
    core::FrmMain& m = startWithStandIn();
    fx.host.setToday({2000, 1, 20});
    expectStartPrompt();
    user.chooseMenu(m.MnuRptActivityDateRange);
    expectEndPrompt();
    user.pickDate(m.Calendar1, {1990, 1, 1});
    ASSERT_TRUE(dates().EndDatePending);

    expectStartPrompt();
    user.chooseMenu(m.MnuChartDrugs);
    EXPECT_TRUE(dates().StartDatePending);
    EXPECT_TRUE(dates().EndDatePending) << "kept";
    EXPECT_EQ(reports::state(program()).ReportKey, "DRUGS SEIZED CHART");
    // The next two double-clicks are the start and the end of the report chosen last.
    expectEndPrompt();
    user.pickDate(m.Calendar1, {1999, 12, 15});
    EXPECT_TRUE(starts.empty());
    user.pickDate(m.Calendar1, {2000, 1, 15});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].run.macro, "Run Drugs Seized Chart");
    EXPECT_EQ(starts[0].searchDates, (std::vector<std::string>{"12/15/1999", "01/15/2000"}));
}

TEST_F(ReportDates, ADateBoxDoubleClickedWhileADateIsPendingIsNotServed) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    m.Text1(1).setText("01/15/2020");
    struct Case {
        const char* what;
        int prompts; // double-clicks on the calendar before the box's double-click
    };
    for (const Case& c : std::vector<Case>{{"start pending", 0}, {"end pending", 1}}) {
        SCOPED_TRACE(c.what);
        starts.clear();
        fx.host.setToday({2000, 1, 20});
        expectStartPrompt();
        user.chooseMenu(m.MnuRptActivityDateRange);
        if (c.prompts == 1) {
            expectEndPrompt();
            user.pickDate(m.Calendar1, {1999, 12, 15});
        }
        const bool startPending = dates().StartDatePending, endPending = dates().EndDatePending;
        user.pickDate(m.Calendar1, {1999, 12, 16}, false); // a single click moves the day only
        fx.host.setToday({2000, 1, 21});
        user.dblClick(m.Text1(1));
        EXPECT_EQ(m.Calendar1.value(), (runtime::Date{2000, 1, 21})) << "back to today";
        EXPECT_EQ(dates().StartDatePending, startPending);
        EXPECT_EQ(dates().EndDatePending, endPending);
        if (c.prompts == 0) {
            expectEndPrompt();
            user.pickDate(m.Calendar1, {1999, 12, 15});
        }
        user.pickDate(m.Calendar1, {2000, 1, 15});
        EXPECT_EQ(m.Text1(1).text(), "01/15/2020") << "the box keeps its date";
        EXPECT_EQ(starts.size(), 1u);
    }
}

TEST_F(ReportDates, AReportMenuDropsACaseDateBeingPicked) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    m.Text1(1).setText("01/15/2020");
    fx.host.setToday({2000, 1, 20});
    user.dblClick(m.Text1(1));
    ASSERT_TRUE(m.Calendar1.visible());
    expectStartPrompt();
    user.chooseMenu(m.MnuChartArrests);
    expectEndPrompt();
    user.pickDate(m.Calendar1, {1999, 12, 15});
    EXPECT_EQ(m.Text1(1).text(), "01/15/2020");
    EXPECT_EQ(dates().ReportStartDate, "12/15/1999");
}

// While a run is pending, a double-click that would take a report date is ignored.
TEST_F(ReportDates, ReportDatesWaitForAPendingRun) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    m.Text1(1).setText("01/15/2020");
    fx.host.setToday({2000, 1, 20});
    expectStartPrompt();
    user.chooseMenu(m.MnuRptActivityDateRange);
    duringStart = [&] {
        duringStart = nullptr;
        user.pickDate(m.Calendar1, {1999, 12, 15});
    };
    user.chooseMenu(m.MnuFieldReport);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(dates().StartDatePending) << "the date was not taken";
    EXPECT_EQ(dates().ReportStartDate, "");
    expectEndPrompt();
    user.pickDate(m.Calendar1, {1999, 12, 15});
    EXPECT_EQ(dates().ReportStartDate, "12/15/1999");
}

} // namespace
} // namespace caseform::testing
