// The tab walk of the case form. The window has one tab sequence for all its controls, so these
// two procedures make the Tab key walk through the inputs of the current tab only, in the order
// fixed for each tab: Set_Tab_Stops takes the tab stop from every input of the case form and
// gives it to the log-on frame's officer combo and password box; Set_Tab_Order calls it and then
// gives the current tab's inputs their tab stops and the first places of the sequence.
#pragma once

namespace core {
class FrmMain;
}

namespace caseform {

void Set_Tab_Stops(core::FrmMain& form);
void Set_Tab_Order(core::FrmMain& form);

} // namespace caseform
