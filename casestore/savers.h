// The savers: a case's rows written into its section tables. One saver writes a row of any row
// section; the main tab's four writes (the case's own row, its activity types, its agencies, its
// location) and the seven condition lists are each written in one transaction. SaveSucceeded is
// cleared before a saver runs and set only when it reaches its end: a refused or failed write is
// never taken for a success, and a failed transaction leaves the file as it was before the save.
// Each reports its failures under the routine name the case model gives its section.
#pragma once

#include "casestore/rows.h"
#include "casestore/section.h"

#include <optional>
#include <string>
#include <vector>

namespace core {
class Program;
}

namespace casestore {

inline constexpr int kAddMode = 0;    // a new row
inline constexpr int kUpdateMode = 1; // the current row of the section record set

// Writes `row` (every column of a row section: vehicles, suspects, drugs, paraphernalia,
// currency, narratives, confiscated items, missing persons; its key and report ID are not
// written from it) into the section record set: mode 0 adds a row of the current case, mode 1
// edits the current row. The row written becomes current. Without a case loaded nothing is
// written. Returns SaveSucceeded.
bool Save_Section_Row(core::Program& program, Section section, int mode, const Row& row);

// The main tab's rows: the case's own row, the IDs of its activity types and of its agencies,
// and its location row.
struct MainTabRows {
    Row general;
    TickedIds activities;
    TickedIds agencies;
    Row location;
};

// The main tab's savers UpdateGeneralInfo, Update_Activity, Update_Agency and Update_Location as
// one transaction. Mode 0 adds the case (CurrentReportID becomes its new [Record ID], [Canine ID]
// the current canine); mode 1 updates the case loaded, never its [Canine ID], rewrites its
// activity and agency rows, edits its location row or adds it when it has none, and opens the
// case's row again by its [Record ID] and its other main-tab sections by report. Returns
// SaveSucceeded.
bool Save_Main_Tab(core::Program& program, int mode, const MainTabRows& rows);

// The IDs a condition section's rows are to hold.
struct ConditionRows {
    Section section;
    TickedIds ids;
};

// The conditions tab (UpdateConditions): the case's rows of each condition section given deleted
// and its IDs written again, section after section in the order given, in one transaction; their
// record sets then hold the rows written. Returns SaveSucceeded.
bool Save_Conditions(core::Program& program, const std::vector<ConditionRows>& conditions);

// The case's rows of the seven condition tables deleted, in one transaction. Returns whether
// they were.
bool Delete_Conditions(core::Program& program);

// The current row of a section record set deleted from the file.
void Delete_Row(dao::Recordset& rs);

// The whole case loaded deleted: its own row by its [Record ID] (CurrentReportID) and its rows
// of the eighteen section tables by report, in one transaction; nothing without a case loaded
// or when its own row is no longer in the file. Returns the CAD number of the case deleted, as
// stored, or nothing when nothing was deleted.
std::optional<std::string> Delete_Case(core::Program& program);

} // namespace casestore
