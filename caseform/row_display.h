// Showing a case's rows on the case form: one row of a section, as the case store gives it, in
// the controls its columns map to (the case's own row and its location on the main tab, the
// current row of a row section on its tab), and the IDs of a list-shaped section's rows as ticks
// in its check-box list. Every control of the row is written from its column, an empty (Null)
// value as an empty box or an unticked check box, and every ID box from its own column, so
// nothing of a row shown before remains.
#pragma once

#include "caseform/case_sections.h"
#include "casestore/rows.h"
#include "platform/dao/recordset.h"

#include <string_view>

namespace core {
class FrmMain;
class Program;
} // namespace core

namespace caseform {

// Shows `row`, a row of `section`, in its controls.
void Show_Section_Row(core::FrmMain& main, const SectionDef& section, const casestore::Row& row);

// Fills the tab with this caption (any letter case) from the current row of its section record
// set, every control empty when it has none; the main and conditions tabs, and a caption of no
// tab, change nothing.
void Updaet_Main_Form(core::Program& program, core::FrmMain& main, std::string_view caption);

// Ticks the entries of List1(list) whose item data equal the IDs of the rows of `rs`, each
// ticked entry becoming the list's current one. Reads every row from the first.
void Readin_Condidions(core::Program& program, core::FrmMain& main, dao::Recordset& rs, int list);

} // namespace caseform
