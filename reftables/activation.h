// The reference-table window's activation, FrmTables_Activate: every time the window is shown it
// starts on the table's first row with the row count, the grid and the calendar put away, the
// open table's required boxes (and the combos over required ID boxes) marked yellow, every other
// box in the window colour, and the focus on the first field (none on the canine table). The
// yellow is the record of which boxes are required. Closing the window with its close box does
// what "&Close" does (the main window's lists follow the table only so). Form_Unload lets the
// window go, so that the next use makes a new one.
#pragma once

namespace core {
class FrmTables;
}

namespace reftables {

void FrmTables_Activate(core::FrmTables& w);
void FrmTables_QueryUnload(core::FrmTables& w, int& cancel, int unloadMode);
void FrmTables_Unload(core::FrmTables& w);

} // namespace reftables
