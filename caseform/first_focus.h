// The first focus of a tab: Set_Focus puts the keyboard focus on the first input of the case
// form's current tab, so that the user can start typing at once. The tab change, the record
// command bar and the blanking call it; it does nothing while the log-on frame shows.
#pragma once

#include "caseform/case_inputs.h"

#include <string_view>

namespace core {
class FrmMain;
}

namespace caseform {

// The input that takes the first focus on the tab with this caption (upper-cased), given the
// suspect carry-over answer; an empty name for a caption of no tab.
core::Ref firstInput(std::string_view caption, int suspectRepeatAnswer);

void Set_Focus(core::FrmMain& main);

} // namespace caseform
