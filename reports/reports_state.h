// The reports part's program-wide state: the report date range being picked on the calendar
// (which date the next double-click takes, the dates taken, the report they are for), the CAD
// numbers of the last range, whether a report run is pending, and the two hooks of a run: the
// end-date step that the calendar's double-click hands over to, and the start of the report
// program, which tests replace with a stand-in.
#pragma once

#include "core/program.h"
#include "platform/controls/common_dialog.h"
#include "platform/dao/recordset.h"

#include <filesystem>
#include <functional>
#include <string>

namespace app {
class FrmMain;
class Procedure;
} // namespace app

namespace reports {

// What one report run hands the report program besides the hand-off tables: the database file,
// the macro to run and the printer chosen in "&Printer Setup".
struct ReportProgramRun {
    std::filesystem::path database;
    std::string macro;
    controls::PrinterChoice printer;
    friend bool operator==(const ReportProgramRun&, const ReportProgramRun&) = default;
};

struct ReportsState {
    // The next double-click on the calendar takes the report's start date.
    bool StartDatePending = false;
    // The next double-click on the calendar, with no start date pending, takes the end date.
    bool EndDatePending = false;
    // The dates taken, "mm/dd/yyyy".
    std::string ReportStartDate;
    std::string ReportEndDate;
    // Which report the dates are for: "ReportAct", "ACTIVITY CHART", "ARRESTS CHART" or
    // "DRUGS SEIZED CHART".
    std::string ReportKey;
    // The CAD numbers the last end-date step selected; open until the next one replaces it.
    dao::Recordset DateRangeRs;
    // From the first write of a run's hand-off tables until the report program has had its time
    // to read them: the report commands are refused meanwhile.
    bool RunPending = false;

    // Filled by the reports part: the end-date step of the calendar's double-click, as steps of
    // the caller's procedure, once the end date is taken and the calendar hidden.
    std::function<void(app::Procedure& p, app::FrmMain& main)> RunDateRange;
    // Filled by the reports part with the start of the real report program; a failure to start
    // it throws runtime::Error.
    std::function<void(const ReportProgramRun& run)> StartReportProgram;
};

inline ReportsState& state(app::Program& program) {
    return program.state<ReportsState>();
}

} // namespace reports
