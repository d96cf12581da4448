// The reference-table part's wiring: see attach.h. It connects the window's handlers to every
// new reference-table window (its boxes' and combos' pastes typed, so that a paste passes the
// key rules as typing does), and the twenty "&Tables" entries and "Sec&urity" to the main
// window.
#include "reftables/attach.h"

#include "core/frm_main.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "reftables/activation.h"
#include "reftables/date_picking.h"
#include "reftables/input_rules.h"
#include "reftables/list_grid.h"
#include "reftables/lookup_combos.h"
#include "reftables/record_commands.h"
#include "reftables/table_menus.h"
#include "reftables/table_rules.h"

#include <string>

namespace reftables {

namespace {

void attachWindow(core::FrmTables& w) {
    w.on().activate = [&w] { FrmTables_Activate(w); };
    w.on().queryUnload = [&w](int& cancel, int mode) { FrmTables_QueryUnload(w, cancel, mode); };
    w.on().unload = [&w](int&) { FrmTables_Unload(w); };
    w.CmdRecordControls.on().click = [&w](int i) { CmdRecordControls_Click(w, i); };
    w.TxtTable.on().keyPress = [&w](int i, int& key) { TxtTable_Keypress(w, i, key); };
    w.TxtTable.on().lostFocus = [&w](int i) { TxtTable_LostFocus(w, i); };
    w.TxtTable.on().dblClick = [&w](int i) { TxtTable_DblClick(w, i); };
    w.Combo1.on().change = [&w](int i) { Combo1_Change(w, i); };
    w.Combo1.on().click = [&w](int i) { Combo1_Click(w, i); };
    w.Combo1.on().keyPress = [&w](int i, int& key) { Combo1_KeyPress(w, i, key); };
    w.Combo1.on().lostFocus = [&w](int i) { Combo1_LostFocus(w, i); };
    w.MSFlexGrid1.on().dblClick = [&w](int) { MSFlexGrid1_DblClick(w); };
    w.Calendar1.on().dblClick = [&w](int) { Calendar1_DblClick(w); };
    for (int i = 0; i < core::tables_layout::kRows; ++i)
        w.TxtTable(i).setPasteTyped(true);
    for (int k = 0; k < core::tables_layout::kCombos; ++k)
        w.Combo1(k).setPasteTyped(true);
}

} // namespace

void attach(core::Program& program) {
    program.wiring().frmTables.push_back(attachWindow);
    program.wiring().frmMain.push_back([](core::FrmMain& main) {
        for (const TableRules& t : allTables()) {
            const std::string table(t.name);
            (main.*(t.menu)).on().click = [&main, table](int) {
                openTableWindow(main.program(), table);
            };
        }
    });
}

} // namespace reftables
