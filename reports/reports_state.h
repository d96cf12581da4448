// The reports part's program-wide state: the report the calendar's date range is for, the CAD
// numbers of the last range, whether a report run is pending, and the start of the report
// program, which tests replace with a stand-in. The dates themselves are picked on the case
// form's calendar and kept in the form's state (CaseFormState).
#pragma once

#include "core/program.h"
#include "platform/controls/common_dialog.h"
#include "platform/dao/recordset.h"

#include <filesystem>
#include <functional>
#include <string>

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
    // Which report the dates are for: "ReportAct", "ACTIVITY CHART", "ARRESTS CHART" or
    // "DRUGS SEIZED CHART".
    std::string ReportKey;
    // The CAD numbers the last end-date step selected; open until the next one replaces it.
    dao::Recordset DateRangeRs;
    // From the first write of a run's hand-off tables until the report program has had its time
    // to read them: the report commands are refused meanwhile.
    bool RunPending = false;
    // Filled by the reports part with the start of the real report program; a failure to start
    // it throws runtime::Error.
    std::function<void(const ReportProgramRun& run)> StartReportProgram;
};

inline ReportsState& state(core::Program& program) {
    return program.state<ReportsState>();
}

} // namespace reports
