// The report commands: see report_menus.h.
#include "reports/report_menus.h"

#include "caseform/case_form_state.h"
#include "caseform/date_picking.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/handle_error.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"
#include "reports/report_run.h"
#include "reports/reports_state.h"

#include <string>

namespace reports {

namespace {

// Dates are compared as dates, whatever the years; a case whose date is no date lies in no
// range (DateDiff gives Null for it).
constexpr const char* kCasesOfRange =
    "SELECT tblGeneralInfo.[CAD Number] FROM tblGeneralInfo "
    "WHERE DateDiff('d', ?, tblGeneralInfo.[Date]) >= 0 "
    "AND DateDiff('d', ?, tblGeneralInfo.[Date]) <= 0 AND tblGeneralInfo.[Canine ID] = ?;";

// Shared by the four date-range commands. A click while a run is pending does nothing, so the key
// of the run under way is not replaced; otherwise the calendar asks for the start date and the key
// is kept for runDateRange, which turns it into a macro through macroOfReportKey.
void askForRange(core::FrmMain& main, const char* reportKey) {
    ReportsState& reports = state(main.program());
    if (reports.RunPending)
        return;
    caseform::Ask_Start_Date(main);
    reports.ReportKey = reportKey;
}

} // namespace

void MnuFieldReport_Click(core::FrmMain& main) {
    core::Program& program = main.program();
    if (state(program).RunPending)
        return;
    controls::Screen& screen = main.screen();
    // trim makes a box holding only blanks count as no CAD number; the untrimmed text is what gets
    // written below.
    if (!casestore::state(program).CaseLoaded || runtime::trim(main.Text1(0).text()).empty()) {
        screen.msgBox(kNoCaseText, controls::vbExclamation, kNoCaseTitle);
        return;
    }
    screen.setMousePointer(controls::vbHourglass);
    const std::string cad = main.Text1(0).text();
    // The hand-off gives the one CAD number on its first call and false on its second, so
    // tblPrintReport gets exactly one row.
    runReport(main, "MnuFieldReport", kFieldReportDatabase, kFieldReportMacro, [&] {
        bool given = false;
        writePrintReport(program, [&](dao::Value& next) {
            if (given)
                return false;
            next = cad;
            return given = true;
        });
    });
}

void MnuRptActivityDateRange_Click(core::FrmMain& main) {
    askForRange(main, "ReportAct");
}
void MnuChartAct_Click(core::FrmMain& main) {
    askForRange(main, "ACTIVITY CHART");
}
void MnuChartArrests_Click(core::FrmMain& main) {
    askForRange(main, "ARRESTS CHART");
}
void MnuChartDrugs_Click(core::FrmMain& main) {
    askForRange(main, "DRUGS SEIZED CHART");
}

void runDateRange(core::Procedure& p, core::FrmMain& main) {
    core::Program& program = main.program();
    controls::Screen& screen = main.screen();
    ReportsState& reports = state(program);
    const caseform::CaseFormState& form = caseform::state(program);
    p.step([&] { screen.setMousePointer(controls::vbHourglass); });
    p.step([&] { writeSearchDates(program, form.ReportStartDate, form.ReportEndDate); });
    p.step([&] {
        // The parameters fill the three placeholders in order. With a start of 1 March and an end
        // of 31 March, a case dated 15 March gives a DateDiff of 14 from the start (>= 0) and -16
        // from the end (<= 0), so it is selected.
        reports.DateRangeRs = program.startUp.Db.openRecordset(
            kCasesOfRange, dao::dbOpenDynaset,
            {form.ReportStartDate, form.ReportEndDate, program.session.CurrentCanineID});
    });
    // A DAO dynaset's RecordCount counts only the rows reached so far; moving to the last row
    // makes it the full count, and moveFirst goes back to the start.
    p.step([&] { reports.DateRangeRs.moveLast(); });
    p.step([&] { reports.DateRangeRs.moveFirst(); });
    const long long count =
        p.value<long long>([&] { return reports.DateRangeRs.recordCount(); }, 0);
    // Checked before the count is used, so that once the procedure has been left neither the
    // no-match message nor a run follows.
    if (p.left())
        return;
    if (count < 1) {
        p.step([&] { screen.setMousePointer(controls::vbArrow); });
        p.step([&] { screen.msgBox(kNoMatchText, controls::vbCritical, kNoMatchTitle); });
        return;
    }
    // Read before the run starts; for "ReportAct" it is "Run Summary Report".
    const std::string macro = macroOfReportKey(reports.ReportKey);
    p.step([&] {
        runReport(main, "Calendar1_DblClick", kRangeReportDatabase, macro, [&] {
            dao::Recordset& cases = reports.DateRangeRs;
            cases.moveFirst();
            // The count, not eof, bounds the hand-off: with a count of 3 the callback gives three
            // CAD numbers, then left is 0 and it answers false.
            long long left = count;
            writePrintReport(program, [&](dao::Value& next) {
                if (left-- <= 0)
                    return false;
                next = cases.fields(0).value();
                cases.moveNext();
                return true;
            });
        });
    });
}

void MnuPrinterSetup_Click(core::FrmMain& main) {
    core::Procedure p(main.program(), "MnuPrinterSetUp", core::Tail::Standard);
    // The flags are set before the action so the dialog opens as print setup; the choice it keeps
    // is what runReport reads through printerChoice().
    p.step([&] { main.CMDialog1.setFlags(controls::cdlPDPrintSetup); });
    p.step([&] { main.CMDialog1.setAction(controls::kActionShowPrinter); });
}

} // namespace reports
