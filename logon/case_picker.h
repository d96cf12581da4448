// The case picker, MnuUpdateCase_Click ("&Update Case" for a handler, "&View Case" for a
// viewer): the case form blanked and hidden, and the frame FraCaseNo laid over it with the list
// Combo1(15) of the current canine's CAD numbers, sorted, each carrying its case's [Record ID].
// Its "OK" and "Cancel" (Command2) are the case loader's. The case loader also shows the picker
// again when a CAD number it was asked to open has no case.
#pragma once

#include <string>

namespace core {
class FrmMain;
}

namespace logon {

// The picker frame covers the case form and the record command bar below it.
inline constexpr float kPickerExtraHeight = 660.0f;

// The query of the current canine's cases; the canine's ID is bound to its one parameter.
std::string caseListSql();

void MnuUpdateCase_Click(core::FrmMain& main);

} // namespace logon
