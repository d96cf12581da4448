// The report commands: "01  Print This Report" prints the case shown; the activity report and
// the three charts ask for a date range on the calendar (the case form's date picking takes the
// two dates) and print the current canine's cases in it; "&Printer Setup" chooses the printer
// the report program starts its preview on.
#pragma once

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace reports {

inline constexpr const char* kNoCaseTitle = "NO CASE TO PRINT";
inline constexpr const char* kNoCaseText = "There is no case shown to print. Open a case first.";
inline constexpr const char* kNoMatchTitle = "NO MATCHING RECORDS";
inline constexpr const char* kNoMatchText = "There are NO matching records for this date range.";

// Prints the case shown. Refuses while a run is pending, and when no case is loaded or the
// case form shows no CAD number.
void MnuFieldReport_Click(core::FrmMain& main);

// The date-range reports: each asks for the start date, then names its report.
void MnuRptActivityDateRange_Click(core::FrmMain& main);
void MnuChartAct_Click(core::FrmMain& main);
void MnuChartArrests_Click(core::FrmMain& main);
void MnuChartDrugs_Click(core::FrmMain& main);

// The end-date step once the end date is taken: the range written into tblSearchDates, the
// current canine's cases of the range selected, and, when there are any, handed over and
// printed; otherwise the no-match message.
void runDateRange(core::Procedure& p, core::FrmMain& main);

void MnuPrinterSetup_Click(core::FrmMain& main);

} // namespace reports
