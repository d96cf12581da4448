// The window's activation and unload: see activation.h.
#include "reftables/activation.h"

#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "reftables/record_commands.h"
#include "reftables/window_state.h"

namespace reftables {

// The first-row command runs before this procedure's own steps, so the boxes hold the table's
// first row before their colours and the focus are set.
void FrmTables_Activate(core::FrmTables& w) {
    CmdRecordControls_Click(w, kFirst);
    core::Procedure p(w.program(), "FrmTables_Activate", core::Tail::RequiredField);
    const TableRules& rules = openRules(w);
    p.step([&] { w.MSFlexGrid1.setVisible(false); });
    p.step([&] { w.Calendar1.setVisible(false); });
    for (int i = 0; i < core::tables_layout::kRows; ++i)
        p.step([&] {
            w.TxtTable(i).setBackColor(rules.isRequired(i) ? controls::kYellow
                                                           : controls::kWindowBackground);
        });
    // The third combo keeps its colour: no table requires the box under it.
    for (int k = 0; k < 2; ++k)
        p.step([&] {
            const LookupPair* l = rules.lookupOfCombo(k);
            // A combo with no lookup pair keeps the window colour; a combo over an ID box is
            // yellow exactly when that box is required.
            w.Combo1(k).setBackColor(l != nullptr && rules.isRequired(l->box)
                                         ? controls::kYellow
                                         : controls::kWindowBackground);
        });
    if (rules.focus == Focus::None)
        return;
    // When box 1 is a lookup ID box, the focus goes to the combo over it; otherwise it goes to box
    // 1 itself.
    if (const LookupPair* l = rules.lookupOfBox(1))
        p.step([&] { w.Combo1(l->combo).setFocus(); });
    else
        p.step([&] { w.TxtTable(1).setFocus(); });
}

void FrmTables_QueryUnload(core::FrmTables& w, int& cancel, int unloadMode) {
    // Only a close-box unload is turned into "&Close"; any other unload mode returns untouched.
    // Setting cancel keeps the window loaded.
    if (unloadMode != controls::vbFormControlMenu)
        return;
    cancel = 1;
    CmdRecordControls_Click(w, kClose);
}

void FrmTables_Unload(core::FrmTables& w) {
    w.program().releaseFrmTables();
}

} // namespace reftables
