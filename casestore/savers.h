// The savers: the case form's entries written into the case's section tables. One saver writes
// a row of any row section from the controls its columns map to; the main tab's four writes
// (the case's own row, its activity types, its agencies, its location) and the conditions tab's
// seven lists are each written in one transaction. SaveSucceeded is cleared before a saver runs
// and set only when it reaches its end: a refused or failed write is never taken for a success,
// and a failed transaction leaves the file as it was before the save.
#pragma once

#include "casestore/section.h"

#include <optional>
#include <string>

namespace app {
class FrmMain;
class Program;
} // namespace app

namespace casestore {

inline constexpr int kAddMode = 0;    // a new row
inline constexpr int kUpdateMode = 1; // the current row of the section record set

// Writes the tab's row of a row section (vehicles, suspects, drugs, paraphernalia, currency,
// narratives, confiscated items, missing persons) into its section record set: mode 0 adds a
// row of the current case, mode 1 edits the current row. The row written becomes current and
// the counter Text2 shows its place. Without a case loaded nothing is written. Returns
// SaveSucceeded.
bool Save_Section_Row(app::Program& program, app::FrmMain& main, Section section, int mode);

// The main tab's savers UpdateGeneralInfo, Update_Activity, Update_Agency and Update_Location as
// one transaction. Mode 0 adds the case (CurrentReportID becomes its new [Record ID], [Canine ID]
// the current canine); mode 1 updates the case loaded, never its [Canine ID], rewrites its
// activity and agency rows, edits its location row or adds it when it has none, and opens the
// case's row again by its [Record ID] and its other main-tab sections by report. Returns
// SaveSucceeded.
bool Save_Main_Tab(app::Program& program, app::FrmMain& main, int mode);

// The conditions tab: the case's rows of the seven condition tables deleted and the ticked
// entries of List1 2..8 written again (UpdateConditions), in one transaction; the seven record
// sets then hold the rows written. Returns SaveSucceeded.
bool Save_Conditions(app::Program& program, app::FrmMain& main);

// The case's rows of the seven condition tables deleted, in one transaction. Returns whether
// they were.
bool Delete_Conditions(app::Program& program);

// The whole case loaded deleted: its own row by its [Record ID] (CurrentReportID) and its rows
// of the eighteen section tables by report, in one transaction; nothing without a case loaded
// or when its own row is no longer in the file. Returns the CAD number of the case deleted, as
// stored, or nothing when nothing was deleted.
std::optional<std::string> Delete_Case(app::Program& program);

} // namespace casestore
