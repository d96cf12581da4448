// What the kill suite's driver does and what the suite expects of the file afterwards, shared by
// both: the moments at which the program is killed, the saves of one case in the order the
// driver makes them with the rows each adds, and the lines the driver writes on its report pipe.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace killsuite {

// The work during which the program is killed. A new moment needs its work in the driver
// (kill_driver.cpp, runMoment) and its check in the suite (kill_test.cpp, checkAfterKill).
enum class Moment {
    CaseSave,   // cases added through the record bar, section by section, one after another
    CaseDelete, // the generated cases of the first canine deleted whole, one after another
    Backup,     // "Back up Database" chosen again and again by the administrator
    Compaction, // "Compact Database" chosen again and again by the administrator
    Exit,       // "Exit" chosen by a handler with a case open
    ReferenceTableUpdate, // rows of a reference table changed and stored with "&Update", one
                          // after another, by the administrator in the reference-table window
    Start,                // not a kill: the program started, a handler logged on, then the exit
};

inline constexpr std::array<Moment, 6> kKilledMoments{
    Moment::CaseSave,   Moment::CaseDelete, Moment::Backup,
    Moment::Compaction, Moment::Exit,       Moment::ReferenceTableUpdate};

inline const char* nameOf(Moment m) {
    switch (m) {
    case Moment::CaseSave:
        return "save";
    case Moment::CaseDelete:
        return "delete";
    case Moment::Backup:
        return "backup";
    case Moment::Compaction:
        return "compaction";
    case Moment::Exit:
        return "exit";
    case Moment::ReferenceTableUpdate:
        return "tableupdate";
    case Moment::Start:
        return "start";
    }
    return "?";
}

// The generated file the driver works on: small, so that each run is quick.
inline constexpr int kCases = 300;
inline constexpr int kReferenceRows = 30;
inline constexpr int kCanine = 1; // the canine the handler works with

// The saves of one case, in order: the main tab (the case's row, two activities, an agency and
// its location in one transaction), two vehicles, a suspect, a narrative, then the conditions
// (a tick in each of the seven lists, written in one transaction).
enum class SaveStep { MainTab, FirstVehicle, SecondVehicle, Suspect, Narrative, Conditions };
inline constexpr int kSaveSteps = 6;

inline constexpr std::array<std::string_view, 7> kConditionTables{
    "TblAreaTypeInfo",    "TblGeneralConditionsInfo",
    "TblDirectionsInfo",  "TblLightingConditionsInfo",
    "TblTemperatureInfo", "TblTerrainInfo",
    "TblWindTypeInfo"};

// The rows a case of the save workload holds, by table, once its first `steps` saves are done.
inline std::map<std::string, int> rowsAfter(int steps) {
    std::map<std::string, int> rows;
    if (steps >= 1)
        rows = {{"TblGeneralInfo", 1},
                {"TblActivityInfo", 2},
                {"TblAgencyInfo", 1},
                {"TblLocationInfo", 1}};
    if (steps >= 2)
        rows["TblVehicleInfo"] = steps >= 3 ? 2 : 1;
    if (steps >= 4)
        rows["TblSuspectInfo"] = 1;
    if (steps >= 5)
        rows["TblNarrativeInfo"] = 1;
    if (steps >= 6)
        for (std::string_view t : kConditionTables)
            rows[std::string(t)] = 1;
    return rows;
}

// The CAD number of the n-th case the save workload adds, from 0.
inline std::string savedCaseNumber(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "KILL%05d", n);
    return text;
}

// The update workload: the drugs table opened from the "&Tables" menu; update n (from 0) shows
// the row updatedRow(n) from the list, types updatedText(n) into its first text column and
// clicks "&Update". The rows it visits are a third of the table, each again every tenth update;
// the texts read as the window's proper case leaves them.
inline constexpr std::string_view kUpdatedTable = "TblDrugs";
inline constexpr int kUpdatedColumn = 1; // "Drug"
inline constexpr int kUpdatedRows = 10;
inline int updatedRow(int n) {
    return 1 + (n * 7) % kUpdatedRows;
}
inline std::string updatedText(int n) {
    return "Drug Updated " + std::to_string(n);
}

// The report pipe is the driver's descriptor 3. Its lines: "up" once the program has started,
// "ready" when the work begins, "saved <case> <step>", "deleted <CAD number>", "backup <n>",
// "compaction <n>", "updated <row ID> <n>", "cases <count>" (the case picker's entries), "done"
// when the work is over, and "failed <what>" before the driver ends with code 3.
inline constexpr int kReportFd = 3;

} // namespace killsuite
