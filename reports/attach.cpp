// The reports part's wiring: see attach.h. It connects the report menus and "&Printer Setup" to
// the main window, and fills the hooks: the case form's calendar hands its date range over to
// the end-date step and asks whether a run is pending; the report program started is the one of
// the program's folder.
#include "reports/attach.h"

#include "caseform/case_form_state.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "reports/report_menus.h"
#include "reports/report_run.h"
#include "reports/reports_state.h"

namespace reports {

void attach(core::Program& program) {
    caseform::CaseFormState& form = caseform::state(program);
    form.RunDateRange = [](core::Procedure& p, core::FrmMain& main) { runDateRange(p, main); };
    form.ReportRunPending = [&program] { return state(program).RunPending; };
    state(program).StartReportProgram = [&program](const ReportProgramRun& run) {
        startReportProgram(program.folder() / kReportProgram, run);
    };
    program.wiring().frmMain.push_back([](core::FrmMain& main) {
        main.MnuFieldReport.on().click = [&main](int) { MnuFieldReport_Click(main); };
        main.MnuRptActivityDateRange.on().click = [&main](int) {
            MnuRptActivityDateRange_Click(main);
        };
        main.MnuChartAct.on().click = [&main](int) { MnuChartAct_Click(main); };
        main.MnuChartArrests.on().click = [&main](int) { MnuChartArrests_Click(main); };
        main.MnuChartDrugs.on().click = [&main](int) { MnuChartDrugs_Click(main); };
        main.MnuPrinterSetup.on().click = [&main](int) { MnuPrinterSetup_Click(main); };
    });
}

} // namespace reports
