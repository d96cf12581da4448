// Showing and blanking a row of the reference-table window. Fill_Form shows the current row of
// the table (the program's Rs) in the boxes and the lookup combos and sets what depends on the
// row and the user: the boxes' length limits, the password box's mask and lock, and whether
// "&Update", "&Delete" and "&List" can be pressed. Clear_Form empties the boxes for a new row.
#pragma once

namespace core {
class FrmTables;
}

namespace reftables {

void Fill_Form(core::FrmTables& w);
void Clear_Form(core::FrmTables& w);

} // namespace reftables
