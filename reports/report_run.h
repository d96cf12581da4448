// One report run, as every report command ends: the hand-off tables written in one transaction,
// the report program started with the database file, the macro and the printer setup, and a wait
// of two seconds, with window events let through, for the report program to read the tables.
// From the first write to the end of the wait the run is pending: the report menus are off and
// the report commands refuse, so that no other run rewrites the tables meanwhile. A run that
// fails (a row refused, the report program missing or not startable) shows what failed and
// returns to the form with the arrow pointer; a refused write leaves the tables as they were.
#pragma once

#include "platform/dao/value.h"
#include "reports/reports_state.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class FrmMain;
}
namespace dao {
class Database;
}

namespace reports {

// The report program, in the program's folder.
inline constexpr const char* kReportProgram = "trelmor-reports";
inline constexpr const char* kFieldReportMacro = "Run Field Report";
// The field report names the database file this way, the date-range runs the other way; both
// are the program's one file.
inline constexpr const char* kFieldReportDatabase = "\\DAZEDOREZURU.mdb";
inline constexpr const char* kRangeReportDatabase = "\\DazeDorezuru.MDB";
// How long the report program is given to read the hand-off tables.
inline constexpr double kHandOffSeconds = 2.0;
inline constexpr const char* kRunFailedTitle = "REPORT NOT STARTED";

// The macro of a date-range report key, compared upper-cased; empty for an unknown key.
std::string macroOfReportKey(std::string_view reportKey);

// The report program's command line for a run (after the program's own name): the database
// file and the macro, then the printer setup as options when one was chosen.
std::vector<std::string> reportProgramArguments(const ReportProgramRun& run);

// Starts the report program detached: it outlives this program and several may run at once.
void startReportProgram(const std::filesystem::path& programFile, const ReportProgramRun& run);

// The message of a run that failed.
std::string runFailedMessage(int number, const std::string& description,
                             const std::string& routine);

// Empties tblPrintReport and writes one row per CAD number `next` gives (it answers false when
// there are no more), through the scratch record set. Returns the rows written.
long long writePrintReport(core::Program& program, const std::function<bool(dao::Value&)>& next);
// Empties tblSearchDates and writes the range as its one row.
void writeSearchDates(core::Program& program, const std::string& start, const std::string& end);

// Runs a report: `handOff` writes the hand-off tables inside one transaction, then the report
// program runs `macro` on the database file named `databaseName`. Returns whether it started.
// Expects the hourglass; ends with the arrow.
bool runReport(core::FrmMain& main, const std::string& routine, const char* databaseName,
               const std::string& macro, const std::function<void()>& handOff);

} // namespace reports
