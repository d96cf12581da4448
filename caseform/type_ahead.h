// What the case form's editable combos and the log-on frame's officer combo share: the
// type-ahead that completes the typed prefix from the list, and the exact match that a combo
// keeps when it is left.
#pragma once

#include "platform/controls/combo_box.h"

namespace core {
class Procedure;
}

namespace caseform {

// The change handler's completion: the typed part (the text before the caret) selects the first
// entry that begins with it, letter case ignored, and the caret stays after the typed part;
// when no entry begins with it, the text is cut back to the typed part. `typedLength` carries
// the typed length into the nested run that cutting the text raises; it is 0 outside. Each
// action is a step of `p`.
void typeAhead(core::Procedure& p, controls::ComboBox& combo, int& typedLength);

// Selects the first entry whose text equals the combo's text exactly (letter case and blanks
// included), as a step of `p`; returns whether the combo has an entry selected afterwards.
bool selectExactEntry(core::Procedure& p, controls::ComboBox& combo);

} // namespace caseform
