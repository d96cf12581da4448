// The long-text boxes' hold on the Tab key: while the location box of the drugs, paraphernalia
// or currency tab, or the narrative box, has the focus, the record command bar and the other
// inputs of its tab are no tab stops, so that Tab is typed into the text instead of leaving it.
// Leaving the box gives back exactly the tab stops that entering it took away, with the values
// they had, so that no box hidden under a lookup combo becomes reachable by Tab.
#pragma once

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace caseform {

// Text1_GotFocus, and the first step of Text1's leave handler (text_checks.h) as a step of its
// procedure, for any box of Text1; only the four long-text boxes act.
void Text1_GotFocus(core::FrmMain& main, int Index);
void giveBackOnLeaving(core::Procedure& p, core::FrmMain& main, int Index);

// Gives back the tab stops a long-text box took, if it lost the focus without being left (a
// tab change or a hidden form drops the focus without its leave handler).
void giveBackTakenTabStops(core::FrmMain& main);

} // namespace caseform
