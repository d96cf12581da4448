// The case form's entries handed to the case store's savers: the boxes and check boxes of a
// section read into a row, the ticked entries of its list into IDs, and after a row section's
// save the counter Text2 showing the place of the row written. What the savers do with the rows
// is theirs (casestore/savers.h).
#pragma once

#include "caseform/case_sections.h"
#include "casestore/rows.h"

namespace core {
class FrmMain;
class Program;
} // namespace core

namespace caseform {

// The row the form holds for `section`: each shown column's value from its control, every
// other column Null.
casestore::Row rowOf(const core::FrmMain& main, const SectionDef& section);

// The item data of the ticked entries of a list-shaped section's list, in the list's order.
casestore::TickedIds tickedOf(const core::FrmMain& main, const SectionDef& section);

// The tab's row of a row section written (mode 0 added to the case, mode 1 over the current
// row); the counter then shows the row written. Returns whether it was written.
bool Save_Section_Row(core::Program& program, core::FrmMain& main, Section section, int mode);

// The main tab's case row, lists and location written (mode 0 a new case, mode 1 the case
// loaded). Returns whether they were written.
bool Save_Main_Tab(core::Program& program, core::FrmMain& main, int mode);

// The conditions tab's seven lists written, list after list from List1(2). Returns whether they
// were written.
bool Save_Conditions(core::Program& program, core::FrmMain& main);

} // namespace caseform
