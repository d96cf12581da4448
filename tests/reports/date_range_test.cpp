// The date-range reports end to end: a report menu, the start and end dates double-clicked on
// the calendar, then the hand-off: tblSearchDates rewritten, the canine's cases of the range in
// tblPrintReport (dates compared as dates across the turn of the year; a date that is no date in
// no range), then the report program started with the menu's macro. A range without cases
// rewrites the dates only and says so; ranges of any size go over in one transaction.
#include "reports_fixture.h"

namespace reports::testing {
namespace {

using Strings = std::vector<std::string>;

class DateRange : public ReportsFixture {};

TEST_F(DateRange, EachMenuRunsItsMacroOverTheCanineCasesOfTheRange) {
    earlierRun();
    core::FrmMain& m = startWithStandIn();
    fx.host.setToday({2000, 1, 20});
    struct Case {
        controls::Menu* menu;
        const char* macro;
    };
    const std::vector<Case> cases{{&m.MnuRptActivityDateRange, "Run Summary Report"},
                                  {&m.MnuChartAct, "Run Activity Chart"},
                                  {&m.MnuChartArrests, "Run Arrests Chart"},
                                  {&m.MnuChartDrugs, "Run Drugs Seized Chart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        starts.clear();
        pickRange(*c.menu, {1999, 12, 15}, {2000, 1, 15});
        ASSERT_EQ(starts.size(), 1u);
        const Start& s = starts[0];
        EXPECT_EQ(s.run.macro, c.macro);
        EXPECT_EQ(s.run.database, fx.databaseFile());
        EXPECT_EQ(s.searchDates, (Strings{"12/15/1999", "01/15/2000"}));
        Strings printed = s.printReport;
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, (Strings{"Y-0110", "Y-1231"}));
        EXPECT_TRUE(s.pending);
        EXPECT_EQ(s.pointer, controls::vbHourglass);
        EXPECT_FALSE(m.Calendar1.visible());
        EXPECT_FALSE(caseform::state(program()).StartDatePending ||
                     caseform::state(program()).EndDatePending);
        EXPECT_EQ(screen().mousePointer(), controls::vbArrow);
    }
    EXPECT_EQ(reportWaits(), std::vector<double>(4, 2.0));
}

TEST_F(DateRange, RangesOfOneDayAndOfAnotherYear) {
    core::FrmMain& m = startWithStandIn();
    fx.host.setToday({2000, 1, 20});
    struct Case {
        runtime::Date start, end;
        Strings cases;
    };
    const std::vector<Case> cases{
        {{1999, 12, 31}, {1999, 12, 31}, {"Y-1231"}},
        {{2020, 1, 15}, {2020, 1, 15}, {"C-100"}},
        {{1999, 1, 1}, {2030, 12, 31}, {"C-100", "Y-0110", "Y-0201", "Y-1231"}},
    };
    for (const Case& c : cases) {
        starts.clear();
        pickRange(m.MnuRptActivityDateRange, c.start, c.end);
        ASSERT_EQ(starts.size(), 1u);
        Strings printed = starts[0].printReport;
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, c.cases);
    }
}

TEST_F(DateRange, ARangeWithoutCasesRewritesTheDatesOnly) {
    earlierRun();
    core::FrmMain& m = startWithStandIn();
    fx.host.setToday({2000, 1, 20});
    struct Case {
        runtime::Date start, end;
    };
    for (const Case& c : std::vector<Case>{{{2005, 1, 1}, {2005, 12, 31}},
                                           {{2000, 1, 15}, {1999, 12, 15}}}) { // reversed
        pickRange(m.MnuChartDrugs, c.start, c.end, [&] {
            fx.host.expectMessage(kNoMatchText, kNoMatchTitle, controls::vbCritical);
        });
        EXPECT_TRUE(starts.empty());
        EXPECT_EQ(column("tblSearchDates", "Start Date"), Strings{runtime::formatDate(c.start)});
        EXPECT_EQ(column("tblSearchDates", "End Date"), Strings{runtime::formatDate(c.end)});
        EXPECT_EQ(column("tblPrintReport", "CAD Number"), (Strings{"OLD-1", "OLD-2"}));
        EXPECT_FALSE(m.Calendar1.visible());
        EXPECT_FALSE(caseform::state(program()).StartDatePending ||
                     caseform::state(program()).EndDatePending);
        EXPECT_EQ(screen().mousePointer(), controls::vbArrow);
        EXPECT_FALSE(state(program()).RunPending);
    }
    EXPECT_TRUE(reportWaits().empty());
}

// A hundred thousand cases in the range: every one handed over, in one transaction (another
// connection sees all of them or none).
TEST_F(DateRange, AnyNumberOfCasesGoesOverInOneTransaction) {
    constexpr int kCases = 100000;
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kCases) +
        ") INSERT INTO TblGeneralInfo (\"CAD Number\", \"Date\", \"Start Time\", \"End Time\", "
        "\"Scheduled Search\", \"Called Out Search\", \"Positive Indication\", "
        "\"Negative Indication\", \"Positive Search\", \"Negative Search\", \"Canine ID\") "
        "SELECT 'M-' || i, '03/0' || (1 + i % 9) || '/2010', '0600', '0700', '0', '0', '0', "
        "'0', '0', '0', " +
        std::to_string(rex) + " FROM n;");
    core::FrmMain& m = startWithStandIn();
    fx.host.setToday({2010, 3, 20});
    pickRange(m.MnuRptActivityDateRange, {2010, 3, 1}, {2010, 3, 31});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].printReport.size(), static_cast<std::size_t>(kCases));
    EXPECT_EQ(starts[0].printReport.front().rfind("M-", 0), 0u);
}

} // namespace
} // namespace reports::testing
