// Blanking the case form: Reset_Form takes the calendar away with what it was up for, then
// empties the inputs of the tab shown so that a new entry can be typed or another row shown. On the
// main tab it empties every tab and marks that no case is loaded; on the suspect tab, after a Yes
// to the carry-over question, it keeps the suspect's identity. Then it puts the focus on the tab's
// first input and decides whether "&Tables" can be chosen.
#pragma once

namespace core {
class FrmMain;
}

namespace caseform {

void Reset_Form(core::FrmMain& main);

} // namespace caseform
