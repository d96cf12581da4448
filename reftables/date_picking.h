// Date picking in the reference-table window: a double-click on a date box (its label, the
// column's name, begins or ends with "DATE", or is "DOB" or "CHECKED OUT WHEN") shows the
// window's calendar on today's date and remembers the box; a double-click on a day writes that
// date "mm/dd/yyyy" into the box and hides the calendar. Nothing is stored here.
#pragma once

namespace core {
class FrmTables;
}

namespace reftables {

void TxtTable_DblClick(core::FrmTables& w, int Index);
void Calendar1_DblClick(core::FrmTables& w);

} // namespace reftables
