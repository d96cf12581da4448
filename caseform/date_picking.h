// Date picking on the case form. A double-click on a date box (a box whose caption begins with
// "DATE") lays the main window's calendar over the tabs on today's date and remembers the box;
// a double-click on a day of the calendar writes that date "mm/dd/yyyy" into the box and hides
// the calendar. The focus is not moved by either.
//
// The calendar is shared with the report date range, whose double-click handler takes the
// picked day as a report date while one is asked for and otherwise does what writePickedDate
// does; until the reports attach theirs, Calendar1_DblClick here serves the case form alone.
#pragma once

namespace app {
class FrmMain;
class Procedure;
} // namespace app

namespace caseform {

// The calendar covers the tab control and this much more below it.
inline constexpr float kCalendarExtraHeight = 660;

void Text1_DblClick(app::FrmMain& main, int Index);

// The case form's part of the calendar's double-click, as steps of `p`: the picked date into
// the box that opened the calendar, and the calendar hidden.
void writePickedDate(app::Procedure& p, app::FrmMain& main);

// The calendar's double-click while no report date is asked for.
void Calendar1_DblClick(app::FrmMain& main);

} // namespace caseform
