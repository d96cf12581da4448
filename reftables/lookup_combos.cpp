// The table window's lookup combos: see lookup_combos.h. The type-ahead and the exact match are
// the case form's; which box a combo writes is the open table's lookup pair.
#include "reftables/lookup_combos.h"

#include "caseform/type_ahead.h"
#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/keys.h"
#include "reftables/reftables_state.h"
#include "reftables/window_state.h"

#include <string>

namespace reftables {

namespace {

// Empties the ID box under the combo (a combo left without an entry).
void clearIdBox(core::Procedure& p, core::FrmTables& w, int Index) {
    if (const LookupPair* l = openRules(w).lookupOfCombo(Index))
        p.step([&] { w.TxtTable(l->box).setText(""); });
}

// After the exact match: the chosen entry's ID into the box, or the combo and its box emptied.
void keepExactEntry(core::Procedure& p, core::FrmTables& w, int Index) {
    controls::ComboBox& combo = w.Combo1(Index);
    if (caseform::selectExactEntry(p, combo)) {
        p.step([&] { Check_Combo_Selection(w, Index, combo.itemData(combo.listIndex())); });
        return;
    }
    p.step([&] { combo.setText(""); });
    clearIdBox(p, w, Index);
}

} // namespace

void Check_Combo_Selection(core::FrmTables& w, int Index, std::int32_t ItemId) {
    core::Procedure p(w.program(), "Check_Combo_Selection", core::Tail::Standard);
    if (ItemId < 0)
        return;
    const LookupPair* l = openRules(w).lookupOfCombo(Index);
    if (l == nullptr)
        return;
    p.step([&] {
        controls::ComboBox& combo = w.Combo1(Index);
        w.TxtTable(l->box).setText(std::to_string(combo.itemData(combo.listIndex())));
    });
}

void Combo1_Change(core::FrmTables& w, int Index) {
    core::Procedure p(w.program(), "Combo1_Change", core::Tail::Standard);
    caseform::typeAhead(p, w.Combo1(Index), state(w.program()).TableComboTypedLength);
}

void Combo1_Click(core::FrmTables& w, int Index) {
    controls::ComboBox& combo = w.Combo1(Index);
    if (combo.listIndex() < 0) {
        combo.setText("");
        return;
    }
    Check_Combo_Selection(w, Index, combo.itemData(combo.listIndex()));
}

void Combo1_KeyPress(core::FrmTables& w, int Index, int& KeyAscii) {
    if (KeyAscii != controls::kAsciiEnter)
        return;
    core::Procedure p(w.program(), "Combo1_KeyPress", core::Tail::Standard);
    keepExactEntry(p, w, Index);
    KeyAscii = 0;
    p.step([&] { w.screen().sendKeys("{TAb}", true); });
}

void Combo1_LostFocus(core::FrmTables& w, int Index) {
    core::Procedure p(w.program(), "Combo1_LostFocus", core::Tail::Standard);
    keepExactEntry(p, w, Index);
}

} // namespace reftables
