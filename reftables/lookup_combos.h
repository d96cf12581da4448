// The lookup combos of the reference-table window, laid over the ID boxes of the open table's
// lookup pairs (an officer's agency, a canine's officers). Typing completes from the list;
// choosing an entry writes its ID into the box under the combo; Enter moves on; a combo left
// empty or on a text that is no entry is emptied and so is its ID box, so that a required lookup
// counts as missing until an entry is chosen.
#pragma once

#include <cstdint>

namespace core {
class FrmTables;
}

namespace reftables {

// Writes the ID of the entry chosen in Combo1(Index) into the ID box under it, on the tables
// with lookup pairs; nothing for a negative ItemId or on any other table.
void Check_Combo_Selection(core::FrmTables& w, int Index, std::int32_t ItemId);

void Combo1_Change(core::FrmTables& w, int Index);
void Combo1_Click(core::FrmTables& w, int Index);
void Combo1_KeyPress(core::FrmTables& w, int Index, int& KeyAscii);
void Combo1_LostFocus(core::FrmTables& w, int Index);

} // namespace reftables
