// The reports part's wiring: see attach.h. It connects the report menus and "&Printer Setup" to
// the main window, and fills the reports' hooks: the end-date step the calendar hands over to,
// and the start of the report program of the program's folder.
#include "reports/attach.h"

#include "core/frm_main.h"
#include "core/program.h"
#include "reports/report_menus.h"
#include "reports/report_run.h"
#include "reports/reports_state.h"

namespace reports {

void attach(app::Program& program) {
    ReportsState& reports = state(program);
    reports.RunDateRange = [](app::Procedure& p, app::FrmMain& main) { runDateRange(p, main); };
    reports.StartReportProgram = [&program](const ReportProgramRun& run) {
        startReportProgram(program.folder() / kReportProgram, run);
    };
    program.wiring().frmMain.push_back([](app::FrmMain& main) {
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
