// Fill_Form and Clear_Form: see row_display.h. A lookup combo shows the entry whose ID the row
// stores, or nothing when no entry has it (the box under it still shows the stored value). The
// password box is editable only on the logged-on handler's own officer row (decided by the
// officer's ID) and for the administrator; it is always masked.
#include "reftables/row_display.h"

#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"
#include "reftables/reftables_state.h"
#include "reftables/window_state.h"

#include <cstdint>
#include <string>

namespace reftables {

namespace {

constexpr int kUpdateListButtons[] = {kUpdate, kDelete, kList};

// Selects the combo's entry whose item data equals the stored ID; empties the combo when none.
void reselect(core::Procedure& p, controls::ComboBox& combo, const dao::Value& stored) {
    const std::string text = valueText(stored);
    int found = -1;
    p.step([&] {
        const double id = runtime::leadingNumber(text);
        const int n = combo.listCount();
        for (int i = 0; i < n && !text.empty(); ++i)
            if (combo.itemData(i) == id) {
                found = i;
                break;
            }
    });
    if (found >= 0) {
        p.step([&] { combo.setListIndex(found); });
        return;
    }
    p.step([&] { combo.setListIndex(-1); });
    p.step([&] { combo.setText(""); });
}

// The officer's own row: the logged-on handler's ID in box 0.
bool ownOfficerRow(core::FrmTables& w) {
    core::Program& program = w.program();
    const std::int32_t own = program.session.LoggedOnOfficerID;
    return own != 0 && program.session.OfficerLoggedOn && shownKey(w) == own;
}

} // namespace

void Fill_Form(core::FrmTables& w) {
    core::Program& program = w.program();
    core::Procedure p(program, "Fill_Form", core::Tail::Standard);
    dao::Recordset& rs = program.startUp.Rs;
    const TableRules& rules = openRules(w);
    const int columns = columnCount(program);

    for (int i = 0; i < columns; ++i)
        p.step([&] { w.TxtTable(i).setPasswordChar(""); });
    p.step([&] { w.TxtTable(5).setLocked(false); });
    for (int i = 0; i < columns; ++i) {
        p.step([&] { w.TxtTable(i).setMaxLength(rs.fields(i).size()); });
        if (i == rules.passwordBox)
            p.step([&] { w.TxtTable(i).setPasswordChar("*"); });
        p.step([&] { w.TxtTable(i).setText(valueText(rs.fields(i).value())); });
        if (const LookupPair* l = rules.lookupOfBox(i)) {
            dao::Value stored;
            p.step([&] { stored = rs.fields(i).value(); });
            reselect(p, w.Combo1(l->combo), stored);
            // The box shows the stored value whether or not an entry has it.
            p.step([&] { w.TxtTable(i).setText(valueText(stored)); });
        }
    }
    if (rules.passwordBox >= 0 && rules.passwordBox < columns)
        p.step([&] {
            w.TxtTable(rules.passwordBox)
                .setLocked(!(isAdministrator(program) || ownOfficerRow(w)));
        });
    const bool rows = p.value([&] { return rs.recordCount() != 0; }, false);
    for (int b : kUpdateListButtons)
        p.step([&] { w.CmdRecordControls(b).setEnabled(rows); });
}

void Clear_Form(core::FrmTables& w) {
    core::Procedure p(w.program(), "Clear_Form", core::Tail::Standard);
    const int columns = columnCount(w.program());
    for (int i = 0; i < columns; ++i)
        p.step([&] { w.TxtTable(i).setText(""); });
    for (int b : kUpdateListButtons)
        p.step([&] { w.CmdRecordControls(b).setEnabled(false); });
}

} // namespace reftables
