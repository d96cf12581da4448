// "&Close": puts the window back into its neutral layout (every button shown, the rows blank and
// hidden, the combos empty and hidden, the grid and the calendar hidden, "&Add" back), rebuilds
// the main window's lists of the table, closes the table's record set and enables the main
// window. The window itself is then hidden by the click.
#include "core/frm_main.h"
#include "core/program.h"
#include "reftables/click.h"
#include "reftables/main_lists.h"
#include "reftables/window_state.h"

namespace reftables {

void closeStep(Click& c) {
    core::FrmTables& w = c.w;
    core::Program& program = w.program();
    const std::string table = openTable(w);
    const int columns = columnCount(program);

    for (int b : {kAddSave, kDelete, kList})
        c.p.step([&] { w.CmdRecordControls(b).setVisible(true); });
    for (int i = 0; i < columns; ++i) {
        c.counter = i;
        c.p.step([&] { w.TxtTable(i).setText(""); });
        c.p.step([&] { w.TxtTable(i).setVisible(false); });
        c.p.step([&] { w.LblTable(i).setCaption(""); });
        c.p.step([&] { w.LblTable(i).setVisible(false); });
    }
    if (core::FrmMain* main = program.existingFrmMain())
        rebuildMainLists(c.p, *main, table);
    c.p.step([&] { program.startUp.Rs.close(); });
    for (int b : {kUpdate, kDelete, kList})
        c.p.step([&] { w.CmdRecordControls(b).setEnabled(true); });
    c.p.step([&] { w.CmdRecordControls(kAddSave).setCaption(kAddCaption); });
    for (int i = 1; i <= 11; ++i)
        c.p.step([&] { w.TxtTable(i).setTabStop(true); });
    for (int k = 0; k < core::tables_layout::kCombos; ++k) {
        c.p.step([&] { w.Combo1(k).clear(); });
        c.p.step([&] { w.Combo1(k).setVisible(false); });
    }
    c.p.step([&] { w.MSFlexGrid1.setVisible(false); });
    c.p.step([&] { w.Calendar1.setVisible(false); });
    if (core::FrmMain* main = program.existingFrmMain())
        c.p.step([&] { main->setEnabled(true); });
}

} // namespace reftables
