// Moving through a row section's rows on its tab and deleting one: the record command bar's first,
// previous, next and last buttons show the row reached on its tab with the counter "n of m",
// and say so at either end; its delete removes the current row and shows the section's first
// remaining row, or blanks the tab when none is left.
#pragma once

#include "platform/dao/recordset.h"

#include <string>

namespace core {
class FrmMain;
class Program;
} // namespace core

namespace caseform {

inline constexpr const char* kBeginningText = "You are at the begining of the File";
inline constexpr const char* kBeginningTitle = "Begining of File";
inline constexpr const char* kEndText = "You are at the end of the File";
inline constexpr const char* kEndTitle = "End of File";

// The counter: the current row's place from 1, " of ", the row count; "0 of 0" for a record set
// without rows or never opened.
std::string counterText(const dao::Recordset& rs);

// Moves `rs`, the section record set of the tab shown, for button 3 to 6, shows the row reached
// on the tab and writes the counter; at either end the row stays, the message is shown and the
// counter keeps its text. Any other button only rewrites the counter.
void Move_Records(core::Program& program, core::FrmMain& main, dao::Recordset& rs, int button);

// Deletes the current row of `rs`, the section record set of the tab shown, and shows the
// section's first remaining row on the blanked tab with its counter, or blanks the tab when no
// row is left. Returns whether a row was deleted.
bool Delete_Record(core::Program& program, core::FrmMain& main, dao::Recordset& rs);

} // namespace caseform
