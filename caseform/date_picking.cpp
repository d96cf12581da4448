// Date picking: see date_picking.h. The calendar is set to today in one assignment of its whole
// date, so that it ends on today whatever day it showed before (setting the day first would
// fail on a month without today's day).
#include "caseform/date_picking.h"

#include "caseform/case_form_state.h"
#include "caseform/text_checks.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/dates.h"

namespace caseform {

void Text1_DblClick(app::FrmMain& main, int Index) {
    app::Procedure p(main.program(), "FrmMainText1_DblClick", app::Tail::Standard);
    if (!isDateBox(p, main, Index))
        return;
    controls::Calendar& calendar = main.Calendar1;
    p.step([&] { state(main.program()).CalendarTargetField = Index; });
    p.step([&] { calendar.setTop(main.SSTab1.top()); });
    p.step([&] { calendar.setLeft(main.SSTab1.left()); });
    p.step([&] { calendar.setHeight(main.SSTab1.height() + kCalendarExtraHeight); });
    p.step([&] { calendar.setWidth(main.SSTab1.width()); });
    p.step([&] { calendar.setValue(main.screen().today()); });
    p.step([&] { calendar.setVisible(true); });
    p.step([&] { calendar.zOrder(0); });
}

void writePickedDate(app::Procedure& p, app::FrmMain& main) {
    p.step([&] {
        main.Text1(state(main.program()).CalendarTargetField)
            .setText(runtime::formatDate(main.Calendar1.value()));
    });
    p.step([&] { main.Calendar1.setVisible(false); });
}

void Calendar1_DblClick(app::FrmMain& main) {
    app::Procedure p(main.program(), "Calendar1_DblClick", app::Tail::Standard);
    writePickedDate(p, main);
}

} // namespace caseform
