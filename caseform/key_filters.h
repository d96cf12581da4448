// The key handler of the case form's text boxes, Text1_KeyPress. Every character typed (or
// pasted: the boxes' pastes are typed) into Text1 0..59 passes through it: nothing is taken
// while the tab offers "&Add" and no stored row can be updated; the numeric boxes take only
// their characters; Enter moves on to the next field, starts a new line in the long-text boxes
// or, in a year box, first checks the year; and the quantity boxes recompute their value after
// Enter or a refused key. A key is taken unchanged or swallowed, never replaced.
#pragma once

namespace core {
class FrmMain;
}

namespace caseform {

// Its add-mode refusal shows the lookup combos' "SELECT ADD MODE FIRST" (lookup_combos.h).
void Text1_KeyPress(core::FrmMain& main, int Index, int& KeyAscii);

} // namespace caseform
