// One report run: see report_run.h.
#include "reports/report_run.h"

#include "casestore/case_store_state.h"
#include "casestore/section_sql.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process.h"
#include "platform/runtime/text.h"

#include <array>
#include <utility>

namespace reports {

namespace {

// Pairs a date-range report key with the macro the report program runs for it; keys are kept
// upper-cased because lookups compare the upper-cased key.
struct KeyMacro {
    const char* key;
    const char* macro;
};

// Compared in this order; the first equal key decides.
constexpr std::array<KeyMacro, 4> kRangeMacros{{
    {"REPORTACT", "Run Summary Report"},
    {"ARRESTS CHART", "Run Arrests Chart"},
    {"DRUGS SEIZED CHART", "Run Drugs Seized Chart"},
    {"ACTIVITY CHART", "Run Activity Chart"},
}};

// The report menus a pending run turns off, and puts back. Only the reports part switches the
// range report and chart menus, which are on whenever no run is pending; "01  Print This
// Report" follows the case shown, so it comes back only while a case is still shown.
void beginPending(core::FrmMain& main, bool& fieldReportWasOn) {
    state(main.program()).RunPending = true;
    // Recorded before the menu is turned off, so endPending can tell whether it was on when the
    // run began.
    fieldReportWasOn = main.MnuFieldReport.enabled();
    main.MnuFieldReport.setEnabled(false);
    main.MnuRptActivityDateRange.setEnabled(false);
    main.MnuCharts.setEnabled(false);
}

void endPending(core::FrmMain& main, bool fieldReportWasOn) {
    state(main.program()).RunPending = false;
    main.MnuRptActivityDateRange.setEnabled(true);
    main.MnuCharts.setEnabled(true);
    // A field-report menu that is on again is left alone; otherwise it returns only if it was on
    // before the run and a case is still loaded, so closing the case meanwhile leaves it off.
    if (!main.MnuFieldReport.enabled())
        main.MnuFieldReport.setEnabled(fieldReportWasOn &&
                                       casestore::state(main.program()).CaseLoaded);
}

} // namespace

std::string macroOfReportKey(std::string_view reportKey) {
    // "ReportAct" becomes "REPORTACT" and matches the first entry; a key found in none gives the
    // empty string.
    const std::string key = runtime::ucase(reportKey);
    for (const KeyMacro& m : kRangeMacros)
        if (key == m.key)
            return m.macro;
    return {};
}

std::vector<std::string> reportProgramArguments(const ReportProgramRun& run) {
    // With a printer named, no paper and landscape chosen there are six arguments: database,
    // macro, "--printer", the name, "--orientation", "landscape".
    std::vector<std::string> arguments{run.database.string(), run.macro};
    if (!run.printer.printer.empty())
        arguments.insert(arguments.end(), {"--printer", run.printer.printer});
    if (!run.printer.paper.empty())
        arguments.insert(arguments.end(), {"--paper", run.printer.paper});
    if (run.printer.landscape)
        arguments.insert(arguments.end(), {"--orientation", "landscape"});
    return arguments;
}

void startReportProgram(const std::filesystem::path& programFile, const ReportProgramRun& run) {
    runtime::process::start(programFile, reportProgramArguments(run));
}

std::string runFailedMessage(int number, const std::string& description,
                             const std::string& routine) {
    return "The report could not be started. The records stay open; you may try again.\n"
           "Error Number - " +
           std::to_string(number) + "\n" + description + "\nRoutine - " + routine;
}

long long writePrintReport(core::Program& program, const std::function<bool(dao::Value&)>& next) {
    dao::Database& db = program.startUp.Db;
    dao::Recordset& lookup = program.startUp.LookupRs;
    // Every earlier row is deleted first, so rows of an earlier run never mix with this one; when
    // next answers false at once the table stays empty and 0 is returned.
    db.execute("DELETE * FROM tblPrintReport");
    lookup = db.openRecordset("tblPrintReport", dao::dbOpenTable);
    long long written = 0;
    // One value is reused across calls; written counts only the calls that answered true.
    for (dao::Value cad; next(cad); ++written) {
        lookup.addNew();
        lookup.fields(0).setValue(cad);
        lookup.update();
    }
    lookup.close();
    return written;
}

void writeSearchDates(core::Program& program, const std::string& start, const std::string& end) {
    dao::Database& db = program.startUp.Db;
    dao::Recordset& lookup = program.startUp.LookupRs;
    casestore::Transaction transaction(db);
    db.execute("DELETE * FROM tblSearchDates");
    lookup = db.openRecordset("tblSearchDates", dao::dbOpenTable);
    lookup.addNew();
    lookup.fields(0).setValue(start);
    lookup.fields(1).setValue(end);
    lookup.update();
    lookup.close();
    // Commit comes last, so it is reached only when the delete and the one row have all gone
    // through.
    transaction.commit();
}

bool runReport(core::FrmMain& main, const std::string& routine, const char* databaseName,
               const std::string& macro, const std::function<void()>& handOff) {
    core::Program& program = main.program();
    controls::Screen& screen = main.screen();
    ReportsState& reports = state(program);
    bool fieldReportWasOn = false;
    // Pending starts before any write, so no other run can begin while this one rewrites the
    // tables.
    beginPending(main, fieldReportWasOn);
    try {
        {
            // The inner block commits the hand-off before the report program starts, so the tables
            // it reads are the committed ones.
            casestore::Transaction transaction(program.startUp.Db);
            handOff();
            transaction.commit();
        }
        // A missing start hook is treated like a start failure and goes through the same message
        // below.
        if (!reports.StartReportProgram)
            throw runtime::Error(runtime::kFileNotFound, "No report program is set up.");
        // The printer is whatever "&Printer Setup" left in CMDialog1.
        reports.StartReportProgram(
            {program.path(databaseName), macro, main.CMDialog1.printerChoice()});
    } catch (const runtime::Error& e) {
        // On failure the menus come back at once, without the wait, so the command can be tried
        // again.
        endPending(main, fieldReportWasOn);
        screen.setMousePointer(controls::vbArrow);
        screen.msgBox(runFailedMessage(e.number(), e.description(), routine), controls::vbCritical,
                      kRunFailedTitle);
        return false;
    }
    screen.waitFor(kHandOffSeconds);
    endPending(main, fieldReportWasOn);
    screen.setMousePointer(controls::vbArrow);
    return true;
}

} // namespace reports
