// Date picking on the main window's calendar, which the case form's date boxes and the report
// date range share. A double-click on a date box (a box whose caption begins with "DATE") lays
// the calendar over the tabs on today's date and remembers the box; a report menu does the same
// and asks for the report's start date. A double-click on a day of the calendar then serves, in
// this order: a pending start date (asks for the end date and keeps the calendar up), a pending
// end date (hides the calendar and hands the range to the reports' end-date step), or else the
// box that opened it (the date "mm/dd/yyyy" written into it, the calendar hidden). The focus is
// not moved by any of them; blanking hides the calendar and drops a pending range, and blanking
// the whole form forgets the box. While a report run is pending, a double-click that would take
// a report date is ignored, so that the run's hand-off tables are not rewritten under it.
#pragma once

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace caseform {

// The calendar covers the tab control and this much more below it.
inline constexpr float kCalendarExtraHeight = 660;

inline constexpr const char* kStartDateTitle = "ENTER STARTING DATE";
inline constexpr const char* kStartDateText =
    "Double click on the date you want the report to start from.";
inline constexpr const char* kEndDateTitle = "ENTER ENDING DATE";
inline constexpr const char* kEndDateText =
    "Double click on the date you want the report to end with.";

void Text1_DblClick(core::FrmMain& main, int Index);

// Shows the calendar over the tabs on today's date and asks for the report's start date.
void Ask_Start_Date(core::FrmMain& main);

// The case form's part of the calendar's double-click, as steps of `p`: the picked date into
// the box that opened the calendar, and the calendar hidden.
void writePickedDate(core::Procedure& p, core::FrmMain& main);

// The calendar taken away with what it was up for, as steps of `p`: hidden, and a report date
// range being picked dropped. Blanking a tab runs it; blanking the whole form (the log-off and
// the loading of a case do) also forgets the date box it would fill.
void Hide_Calendar(core::Procedure& p, core::FrmMain& main);

// The calendar's double-click on a day: its three branches.
void Calendar1_DblClick(core::FrmMain& main);

} // namespace caseform
