// The value recalculation of a drug or a paraphernalia row: total value = the unit value of the
// reference row chosen in the lookup combo × the quantity typed, written "#####.00" into the
// locked value box. On a stored row (Update can be pressed) a total that differs from the one
// shown is written only after the user agrees. Leaving a quantity box, a refused key or Enter
// there, and choosing or typing in the drug or paraphernalia combo run it.
#pragma once

#include "caseform/box_classes.h"

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace caseform {

inline constexpr const char* kNewDrugValueTitle = "NEW DRUG VALUE FOUND";
inline constexpr const char* kNewDrugValueText =
    "A new drug value or quantity has been detected, and the program is attempting to calculate "
    "a new total value. Do you want to re-calculate the total drug value?  If you answer 'No' be "
    "advised that the total value will be INCORRECT.";
inline constexpr const char* kNewParaphernaliaValueTitle = "NEW PARAPHERNALIA VALUE FOUND";
inline constexpr const char* kNewParaphernaliaValueText =
    "A new paraphernalia value or quantity has been detected, and the program is attempting to "
    "calculate a new total value. Do you want to re-calculate the total paraphernalia value?  If "
    "you answer 'No' be advised that the total value will be INCORRECT.";

// Recomputes the value of `kind` (not None), as steps of `p`: the procedure that runs it
// answers its failures.
void Value_Recalculation(core::Procedure& p, core::FrmMain& main, ValueKind kind);

// The quantity box whose leave handler a choice in lookup combo `combo` runs (the drug's or the
// paraphernalia's); -1 for the other combos.
int quantityBoxRecomputedBy(int combo);

} // namespace caseform
