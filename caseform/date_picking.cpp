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

namespace {

// The calendar laid over the tab control and the strip below it, on today, in front; each
// assignment run by `step`.
template <class Step> void showCalendarOnToday(Step&& step, core::FrmMain& main) {
    controls::Calendar& calendar = main.Calendar1;
    step([&] { calendar.setTop(main.SSTab1.top()); });
    step([&] { calendar.setLeft(main.SSTab1.left()); });
    step([&] { calendar.setHeight(main.SSTab1.height() + kCalendarExtraHeight); });
    step([&] { calendar.setWidth(main.SSTab1.width()); });
    step([&] { calendar.setValue(main.screen().today()); });
    step([&] { calendar.setVisible(true); });
    step([&] { calendar.zOrder(0); });
}

} // namespace

void Text1_DblClick(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "FrmMainText1_DblClick", core::Tail::Standard);
    if (!isDateBox(p, main, Index))
        return;
    p.step([&] { state(main.program()).CalendarTargetField = Index; });
    showCalendarOnToday([&](auto&& assignment) { p.step(assignment); }, main);
}

void Ask_Start_Date(core::FrmMain& main) {
    // No handler of its own: a failure goes to whoever called it.
    showCalendarOnToday([](auto&& assignment) { assignment(); }, main);
    main.screen().msgBox(kStartDateText, controls::vbInformation, kStartDateTitle);
    state(main.program()).StartDatePending = true;
}

void writePickedDate(core::Procedure& p, core::FrmMain& main) {
    const int target = state(main.program()).CalendarTargetField;
    if (target != kNoCalendarTarget)
        p.step([&] { main.Text1(target).setText(runtime::formatDate(main.Calendar1.value())); });
    p.step([&] { main.Calendar1.setVisible(false); });
}

void Hide_Calendar(core::Procedure& p, core::FrmMain& main) {
    p.step([&] { main.Calendar1.setVisible(false); });
    CaseFormState& form = state(main.program());
    form.StartDatePending = false;
    form.EndDatePending = false;
}

void Calendar1_DblClick(core::FrmMain& main) {
    core::Procedure p(main.program(), "Calendar1_DblClick", core::Tail::Standard);
    CaseFormState& form = state(main.program());
    controls::Screen& screen = main.screen();
    const auto runPending = [&] { return form.ReportRunPending && form.ReportRunPending(); };
    if (form.StartDatePending) {
        if (runPending())
            return;
        p.step([&] { screen.msgBox(kEndDateText, controls::vbInformation, kEndDateTitle); });
        p.step([&] { form.ReportStartDate = runtime::formatDate(main.Calendar1.value()); });
        p.step([&] { form.EndDatePending = true; });
        p.step([&] { form.StartDatePending = false; });
    } else if (form.EndDatePending) {
        if (runPending())
            return;
        p.step([&] { form.ReportEndDate = runtime::formatDate(main.Calendar1.value()); });
        p.step([&] { form.EndDatePending = false; });
        p.step([&] { main.Calendar1.setVisible(false); });
        if (form.RunDateRange && !p.left())
            form.RunDateRange(p, main);
    } else {
        writePickedDate(p, main);
    }
}

} // namespace caseform
