// Date picking as a person does it: a double-click on a date box lays the calendar over the tabs
// on today's date, whatever the box holds and whatever day the calendar showed before (a month
// without today's day included), and leaves the focus in the box; a double-click on a day writes
// it "mm/dd/yyyy" into that box and hides the calendar. Other boxes open nothing.
#include "input_rules_fixture.h"

#include "caseform/case_form_state.h"
#include "caseform/date_picking.h"
#include "caseform/record_bar.h"
#include "platform/dao/value_convert.h"

namespace caseform::testing {
namespace {

class DatePicking : public InputRulesFixture {};

TEST_F(DatePicking, ADateBoxOpensTheCalendarOnTodayAndTakesThePickedDay) {
    core::FrmMain& m = startAsHandler();
    openCase();
    fx.host.setToday({2021, 6, 9});
    for (int box : {1, 23, 51, 57}) {
        SCOPED_TRACE(box);
        onTab(tabOfBox(box));
        controls::TextBox& b = m.Text1(box);
        b.setText("01/15/1999");
        user.dblClick(b);
        controls::Calendar& calendar = m.Calendar1;
        ASSERT_TRUE(calendar.visible());
        EXPECT_EQ(calendar.value(), (runtime::Date{2021, 6, 9})) << "today, not the box's date";
        EXPECT_EQ(caseform::state(program()).CalendarTargetField, box);
        EXPECT_EQ(calendar.left(), m.SSTab1.left());
        EXPECT_EQ(calendar.top(), m.SSTab1.top());
        EXPECT_EQ(calendar.width(), m.SSTab1.width());
        EXPECT_EQ(calendar.height(), m.SSTab1.height() + 660);
        EXPECT_GT(calendar.zValue(), m.SSTab1.zValue());
        EXPECT_TRUE(calendar.isShown());
        EXPECT_EQ(focused(), &b) << "the focus stays in the box";

        user.pickDate(calendar, {2020, 2, 29});
        EXPECT_EQ(b.text(), "02/29/2020");
        EXPECT_FALSE(calendar.visible());
        EXPECT_EQ(caseform::state(program()).CalendarTargetField, box) << "kept after closing";
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(DatePicking, OtherBoxesOpenNothing) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.dblClick(m.Text1(1));
    user.pickDate(m.Calendar1, {2020, 1, 2});
    m.Text1(2).setText("0600");
    for (int box : {0, 2, 4, 32, 44}) {
        SCOPED_TRACE(box);
        onTab(tabOfBox(box));
        user.dblClick(m.Text1(box));
        EXPECT_FALSE(m.Calendar1.visible());
        EXPECT_EQ(caseform::state(program()).CalendarTargetField, 1);
    }
    EXPECT_EQ(m.Text1(1).text(), "01/02/2020");
}

// The calendar is set to today in one go: going from a day the new month lacks, or to a day the
// shown month lacks, it ends on today.
TEST_F(DatePicking, TheCalendarEndsOnTodayFromAnyDayItShowed) {
    struct Case {
        runtime::Date shown, today;
    };
    const std::vector<Case> cases{
        {{2001, 2, 10}, {2001, 3, 31}}, // the 31st while February shows
        {{2001, 1, 31}, {2001, 2, 28}}, // from the 31st into February
        {{2004, 1, 31}, {2004, 2, 29}}, // into a leap day
        {{2001, 4, 15}, {2001, 5, 31}}, // the 31st while a 30-day month shows
        {{2000, 2, 29}, {2001, 2, 28}}, // from a leap day into a common year
        {{1999, 12, 31}, {2000, 1, 1}},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(runtime::formatDate(c.today));
        fx.host.setToday(c.shown);
        user.dblClick(m.Text1(1));
        ASSERT_EQ(m.Calendar1.value(), c.shown);
        user.pickDate(m.Calendar1, c.shown);
        fx.host.setToday(c.today);
        user.dblClick(m.Text1(1));
        EXPECT_EQ(m.Calendar1.value(), c.today);
        user.pickDate(m.Calendar1, c.today);
        EXPECT_EQ(m.Text1(1).text(), runtime::formatDate(c.today));
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// Log-off and a case loaded from the picker take the calendar away: it does not stay over the
// log-on frame, and no day picked after the load reaches the case opened.
TEST_F(DatePicking, LogOffAndLoadingACaseHideTheCalendar) {
    addRows("TblLocationInfo",
            {{reportId, std::string("Park"), std::string("1 Main St"), std::string("Rear"),
              std::string("Lot 2"), std::string("Zanesville"), ohio, std::string("43701")}});
    core::FrmMain& m = startAsHandler();
    fx.host.setToday({2021, 6, 9});
    user.dblClick(m.Text1(1));
    ASSERT_TRUE(m.Calendar1.visible());
    user.chooseMenu(m.MnuChooseCanine);
    EXPECT_TRUE(m.Frame1.visible());
    EXPECT_FALSE(m.Calendar1.visible());

    logOn("Baker", "Rex", "bark");
    user.dblClick(m.Text1(1));
    ASSERT_TRUE(m.Calendar1.visible());
    user.chooseMenu(m.MnuUpdateCase);
    user.pick(m.Combo1(15), kCaseNumber);
    user.click(m.Command2(0));
    EXPECT_FALSE(m.Calendar1.visible());
    user.pickDate(m.Calendar1, {2021, 6, 9});
    EXPECT_EQ(m.Text1(1).text(), "01/15/2020");
    user.tick(m.List1(0), 0, true);
    user.tick(m.List1(1), 0, true);
    fx.host.expectMessage(kUpdatedText, kUpdatedTitle, controls::vbInformation);
    user.click(m.CmdRecords(1));
    dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
    dao::Recordset rs = db.openRecordset("SELECT [Date] FROM TblGeneralInfo WHERE [CAD Number] = ?",
                                         dao::dbOpenDynaset, {kCaseNumber});
    EXPECT_EQ(dao::valueText(rs.fields(0).value()), "01/15/2020");
    rs.close();
    db.close();
}

// Blanking the form takes the calendar away with whatever it was up for, a report's date range
// included: the next date box double-clicked gets the day picked.
TEST_F(DatePicking, BlankingHidesTheCalendarAndDropsAReportRangeBeingPicked) {
    core::FrmMain& m = startAsHandler();
    fx.host.expectMessage(kStartDateText, kStartDateTitle, controls::vbInformation);
    user.chooseMenu(m.MnuRptActivityDateRange);
    ASSERT_TRUE(m.Calendar1.visible());
    user.chooseMenu(m.MnuClearSearch);
    EXPECT_FALSE(m.Calendar1.visible());
    user.dblClick(m.Text1(1));
    user.pickDate(m.Calendar1, {2020, 2, 29});
    EXPECT_EQ(m.Text1(1).text(), "02/29/2020");
    EXPECT_FALSE(m.Calendar1.visible());
}

} // namespace
} // namespace caseform::testing
