// The table window's date picking: see date_picking.h. The calendar is set to today as one
// date, so no day of today's number is ever missing from the month it showed before.
#include "reftables/date_picking.h"

#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/dates.h"
#include "reftables/reftables_state.h"
#include "reftables/table_rules.h"

namespace reftables {

void TxtTable_DblClick(core::FrmTables& w, int Index) {
    core::Procedure p(w.program(), "TxtTable_DblClick", core::Tail::Standard);
    if (!p.test([&] { return isDateCaption(w.LblTable(Index).caption()); }))
        return;
    p.step([&] { state(w.program()).CalendarFieldIndex = Index; });
    p.step([&] { w.Calendar1.setValue(w.screen().today()); });
    p.step([&] { w.Calendar1.setVisible(true); });
    p.step([&] { w.Calendar1.zOrder(0); });
}

void Calendar1_DblClick(core::FrmTables& w) {
    core::Procedure p(w.program(), "Calendar1_DblClick", core::Tail::Standard);
    p.step([&] {
        w.TxtTable(state(w.program()).CalendarFieldIndex)
            .setText(runtime::formatDate(w.Calendar1.value()));
    });
    p.step([&] { w.Calendar1.setVisible(false); });
}

} // namespace reftables
