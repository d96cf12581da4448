// The log-on frame's inputs: the officer combo completes typed names from its list, moves on
// with Enter and, when left, keeps only an exact entry; Enter in the password box logs on. The
// canine combo is one of the case form's lookup combos.
#pragma once

namespace core {
class FrmMain;
}

namespace logon {

void FrmMain_Combo2_Change(core::FrmMain& main);
void Combo2_KeyPress(core::FrmMain& main, int& KeyAscii);
void FrmMain_Combo2_LostFocus(core::FrmMain& main);
void TxtPassword_KeyPress(core::FrmMain& main, int& KeyAscii);

} // namespace logon
