// Tab switching on the case form. Every change of the current tab, by the user or by code,
// runs SSTab1_Click: it disarms the lookup combos' guard, unlocks the free-text boxes when no
// search entry is under way, puts the focus on the tab's first input, keeps the user on the
// main tab until a case is open there, clears the counter, applies the tab's tab order and sets
// the record command bar for the section shown. The tab strip's focus handler re-applies the
// tab order.
#pragma once

namespace core {
class FrmMain;
}

namespace caseform {

inline constexpr const char* kMustSaveText = "You MUST enter a MAIN record then save it, OR open "
                                             "an existing record if you want to leave the MAIN "
                                             "tab.";
inline constexpr const char* kMustSaveTitle = "MUST SAVE or OPEN AN EXISTING RECORD";

// The free-text boxes that search entry locks and a tab change unlocks: the case's long texts.
void unlockFreeTextBoxes(core::FrmMain& main);

void SSTab1_Click(core::FrmMain& main, int PreviousTab);
void SSTab1_GotFocus(core::FrmMain& main);

} // namespace caseform
