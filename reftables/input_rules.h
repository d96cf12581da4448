// The input rules of the reference-table window's boxes. Every key typed (or pasted: the boxes'
// pastes are typed) passes TxtTable_Keypress: the security flag takes "0" and "1" only, a stored
// system row refuses every key, the password boxes are masked, nothing is typed before "&Add"
// while no row is shown, and Enter moves on (checking a date box first). TxtTable_LostFocus puts
// a left box into proper case (but the table's exempt box) and checks and rewrites a date box.
#pragma once

#include <string>
#include <string_view>

namespace core {
class FrmTables;
}

namespace reftables {

void TxtTable_Keypress(core::FrmTables& w, int Index, int& KeyAscii);
void TxtTable_LostFocus(core::FrmTables& w, int Index);

// Every letter that begins the text or follows a blank, a tab, a line break, a vertical tab, a
// form feed or a null character in upper case, every other letter in lower case.
std::string properCase(std::string_view text);

} // namespace reftables
