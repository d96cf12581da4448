// The case form's check boxes and check-box lists. The twelve check boxes Check1 0..11 come in
// six pairs of which at most one box is ticked: ticking one unticks the other (both may be
// unticked). Ticking "not arrested" on the suspect tab also chooses "N / A" as the arresting
// officer and the statute code and empties the citation number. Enter in a check box or in one
// of the lists List1 0..8 moves on to the next field as Tab does.
#pragma once

namespace core {
class FrmMain;
}

namespace caseform {

// The text of the system rows chosen for a suspect who is not arrested.
inline constexpr const char* kNotApplicable = "N / A";

// The other box of Check1(index)'s pair; -1 for a box in no pair.
int partnerOf(int index);

void Check1_Click(core::FrmMain& main, int Index);
void Check1_KeyPress(core::FrmMain& main, int Index, int& KeyAscii);
void List1_KeyPress(core::FrmMain& main, int Index, int& KeyAscii);

} // namespace caseform
