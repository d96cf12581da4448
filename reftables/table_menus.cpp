// The table commands and the window's layout: see table_menus.h.
#include "reftables/table_menus.h"

#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "reftables/window_state.h"

#include <string>

namespace reftables {

namespace {

// Fills the combos of the lookup pairs that list `table` from it, in one pass over its rows.
void fillCombos(core::Procedure& p, core::FrmTables& w, const TableRules& rules,
                std::string_view table) {
    // fillCombos reads through the program's LookupRs and not Rs, so the table the window shows
    // keeps its own cursor. Every recordset action runs through p.step, and the row loop also
    // stops as soon as p.left() reports that the procedure has been left.
    core::StartUpState& s = w.program().startUp;
    dao::Recordset& rs = s.LookupRs;
    p.step([&] { rs = s.Db.openRecordset(table, dao::dbOpenTable); });
    // Moving to the last row and back before recordCount is read makes the count cover the whole
    // table. It also leaves the cursor on the first row for the loop.
    p.step([&] { rs.moveLast(); });
    p.step([&] { rs.moveFirst(); });
    // If the count cannot be read, rows is 0 and no combo gets entries.
    const long rows = p.value<long>([&] { return rs.recordCount(); }, 0);
    for (long r = 0; r < rows && !p.left(); ++r) {
        p.step([&] {
            const std::int32_t id = std::get<std::int32_t>(rs.fields(0).value());
            // One read of a row serves every pair that lists this table. For example, the canine
            // table's combos 0, 1 and 2 all get the same officer entry from a single pass.
            for (const LookupPair& l : rules.lookups)
                if (l.table == table) {
                    controls::ComboBox& combo = w.Combo1(l.combo);
                    combo.addItem(valueText(rs.fields(l.shown).value()));
                    // newIndex is the index of the entry just added, so the row's ID goes onto
                    // that entry.
                    combo.setItemData(combo.newIndex(), id);
                }
        });
        p.step([&] { rs.moveNext(); });
    }
    p.step([&] { rs.close(); });
}

} // namespace

void Set_Up_Table_Form(core::Program& program) {
    core::Procedure p(program, "Set_Up_Table_Form", core::Tail::Short);
    core::FrmTables* window =
        p.value([&] { return &program.frmTables(); }, static_cast<core::FrmTables*>(nullptr));
    // If the window cannot be obtained, the fallback nullptr ends the setup before the layout or
    // Rs is touched.
    if (window == nullptr)
        return;
    core::FrmTables& w = *window;
    dao::Recordset& rs = program.startUp.Rs;
    p.step([&] { w.setLeft(core::tables_layout::kLeft); });
    p.step([&] { w.setTop(core::tables_layout::kTop); });
    p.step([&] { w.setHeight(core::tables_layout::kHeight); });
    p.step([&] { w.setWidth(core::tables_layout::kWidth); });
    // This leaves Rs on its first row, which is the row the window shows first.
    p.step([&] { rs.moveLast(); });
    p.step([&] { rs.moveFirst(); });
    const std::string table = p.value([&] { return rs.name(); }, std::string());
    // The caption carries the table's name after the prefix. openTable reads it back from there,
    // so every later rulesFor lookup by the window's handlers depends on this caption.
    p.step([&] { w.setCaption(std::string(core::tables_layout::kCaptionPrefix) + table); });
    // A name the rules do not list gets the plain rules, which have no lookups, so the lookup
    // loops below do nothing.
    const TableRules& rules = rulesFor(table);

    // The combos take the places of their ID boxes in the tab sequence.
    for (const LookupPair& l : rules.lookups) {
        // The box leaves the tab sequence before its combo takes over the box's tab index.
        p.step([&] { w.TxtTable(l.box).setTabStop(false); });
        p.step([&] { w.Combo1(l.combo).setTabIndex(w.TxtTable(l.box).tabIndex()); });
    }
    // Only the security row is browse-only in the rules, so only its window loses "&List",
    // "&Delete" and "&Add".
    if (rules.browseOnly)
        for (int b : {kList, kDelete, kAddSave})
            p.step([&] { w.CmdRecordControls(b).setVisible(false); });

    // If the column count cannot be read, it is 0: no rows are shown, and every lookup pair is
    // skipped below.
    const int columns = p.value([&] { return rs.fieldCount(); }, 0);
    for (int i = 0; i < columns && !p.left(); ++i) {
        p.step([&] { w.LblTable(i).setVisible(true); });
        p.step([&] { w.LblTable(i).setCaption(rs.fields(i).name()); });
        p.step([&] { w.TxtTable(i).setMaxLength(rs.fields(i).size()); });
        p.step([&] { w.TxtTable(i).setVisible(true); });
    }
    // filled holds the last table that was filled. Neighbouring pairs naming the same table, such
    // as the canine table's three officer pairs, therefore cause one fillCombos call.
    std::string filled;
    for (const LookupPair& l : rules.lookups)
        if (l.box < columns && filled != l.table) {
            fillCombos(p, w, rules, l.table);
            filled = std::string(l.table);
        }
    for (const LookupPair& l : rules.lookups) {
        // A pair whose box is not among the table's columns keeps its combo hidden and unplaced.
        if (l.box >= columns)
            continue;
        controls::ComboBox& combo = w.Combo1(l.combo);
        controls::TextBox& box = w.TxtTable(l.box);
        p.step([&] { combo.setTop(box.top()); });
        p.step([&] { combo.setLeft(box.left()); });
        p.step([&] { combo.setWidth(box.width()); });
        combo.setCaptionedBy(&w.LblTable(l.box));
        p.step([&] { combo.setVisible(true); });
        // zOrder(0) brings the combo in front of the ID box it covers.
        p.step([&] { combo.zOrder(0); });
    }
    // Box 0 holds the row's key, so it is locked against typing.
    p.step([&] { w.TxtTable(0).setLocked(true); });
    // The window is shown modally, so this call returns only when the window is closed.
    p.step([&] { w.show(controls::vbModal); });
}

void openTableWindow(core::Program& program, std::string_view table) {
    const TableRules& rules = rulesFor(table);
    // The routine name comes from the table's rules, and failures are reported under it.
    core::Procedure p(program, rules.routine, core::Tail::Standard);
    core::StartUpState& s = program.startUp;
    p.step([&] { s.Rs = s.Db.openRecordset(table, dao::dbOpenTable); });
    // The window is laid out only if opening the table did not leave the procedure.
    if (!p.left())
        Set_Up_Table_Form(program);
}

} // namespace reftables
