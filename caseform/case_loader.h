// The case loader: the case picker's OK and Cancel. OK opens a case by its CAD number (the one
// handed over in CaseNumberToOpen, else the picker's text), trimmed, through the case store into
// the nineteen section record sets, then fills the main tab, ticks the lists and shows each row
// section's first row on its tab. A load that fails part way lets go of what was opened, clears
// the case's flags and blanks the form, so two cases are never shown mixed.
#pragma once

namespace core {
class FrmMain;
class Program;
} // namespace core

namespace caseform {

inline constexpr const char* kNoCaseText = "You MUST select a case to work with.";
inline constexpr const char* kNoCaseTitle = "NO CASE SELECTED";
inline constexpr const char* kNoRecordsText = "There are no records for case - ";
inline constexpr const char* kNoRecordsTail = " . Please try another case number.";
inline constexpr const char* kNoRecordsTitle = "NO MATCHING RECORDS";

// Index 0: OK, the loader; any other: Cancel. Returns whether a case was loaded.
bool Command2_Click(core::Program& program, core::FrmMain& main, int index);

} // namespace caseform
