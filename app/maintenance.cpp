// The database maintenance commands: see maintenance.h.
#include "app/maintenance.h"

#include "app/damaged_file_message.h"
#include "app/database_connection.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/file_names.h"

#include <string>
#include <string_view>

namespace app {

namespace {

struct Report {
    std::string text;
    const char* title;
    int icon = controls::vbInformation;
};

void reportAndReopen(core::Procedure& p, core::Program& program, const Report& report) {
    // The message shows while the database is still closed; it is reopened after OK.
    p.step([&] { program.screen().msgBox(report.text, report.icon, report.title); });
    p.step([&] { DbInit(program, program.startUp.Db, program.startUp.Rs); });
}

std::string rowsText(const dao::RowsLost& lost) {
    const std::string rows = std::to_string(lost.rows) + (lost.rows == 1 ? " row" : " rows");
    if (lost.exact)
        return rows;
    return lost.rows > 0 ? "at least " + rows : "an unknown number of rows";
}

// What follows from counters that could not be read, for the repair's message.
constexpr const char* kCountersGuessed =
    "new records are numbered after the highest number found in the rows read and in the copies "
    "kept beside the database, so the number of a record deleted since the last copy may be "
    "given again.";

// A file found damaged, which the backup or the compaction left as it was with its kept copy.
Report damagedFileReport(const core::Program& program, const std::string& damage,
                         std::string_view keptName, std::string_view notDone) {
    return {damagedFileMessage(program, damage, keptName, notDone,
                               "Choose Utilities > Repair Database to repair it."),
            kDamagedFileTitle, controls::vbCritical};
}

Report repairReport(const core::Program& program, const dao::RepairReport& repair) {
    if (repair.lost.empty() && repair.countersRead)
        return {"Database was successfully REPAIRED.", "REPAIR SUCCESSFUL"};
    std::string text;
    if (repair.lost.empty()) {
        text = "The database was repaired, but its record counters could not be read: " +
               std::string(kCountersGuessed) + "\n";
    } else {
        text = "The database was repaired, but rows that could not be read were lost:\n";
        for (const dao::RowsLost& lost : repair.lost)
            text += lost.table + ": " + rowsText(lost) + "\n";
        if (!repair.countersRead)
            text +=
                "Its record counters could not be read either: " + std::string(kCountersGuessed) +
                "\n";
    }
    text +=
        "The damaged file was kept as " + (program.folder() / db::kDamagedFileName).string() + ".";
    return {text, repair.lost.empty() ? "REPAIR LOST COUNTERS" : "REPAIR LOST ROWS",
            controls::vbExclamation};
}

} // namespace

void MnuBackup_Click(core::Program& program, const DatabaseFileSteps& steps) {
    core::Procedure p(program, "MnuBackup", core::Tail::Standard);
    p.step([&] { program.startUp.Db.close(); });
    std::string damage;
    p.step([&] { damage = backUpDatabaseFile(program, steps); });
    if (damage.empty())
        reportAndReopen(
            p, program,
            {"Database was successfully compacted and backed up.", "COMPACT & BACK UP SUCCESSFUL"});
    else
        reportAndReopen(p, program,
                        damagedFileReport(program, damage, db::kBackupFileName, "backed up"));
}

void MnuCompact_Click(core::Program& program, const DatabaseFileSteps& steps) {
    core::Procedure p(program, "MnuCompact", core::Tail::Standard);
    if (p.test([&] { return databaseFileIsThere(program); })) {
        p.step([&] { program.startUp.Db.close(); });
        Compaction done;
        p.step([&] { done = compactKeeping(program, db::kTempFileName, steps); });
        if (!done.damage.empty())
            reportAndReopen(
                p, program,
                damagedFileReport(program, done.damage, db::kTempFileName, "compacted"));
        else if (done.notKept.empty())
            reportAndReopen(p, program,
                            {"Database was successfully compacted.", "COMPACT SUCCESSFUL"});
        else
            reportAndReopen(p, program,
                            {"The database was compacted, but no copy of it from before the "
                             "compaction was kept: " +
                                 done.notKept + ".",
                             "NO COPY KEPT", controls::vbExclamation});
    }
}

void MnuRepair_Click(core::Program& program, const DatabaseFileSteps& steps) {
    core::Procedure p(program, "MnuRepair", core::Tail::Standard);
    if (p.test([&] { return databaseFileIsThere(program); })) {
        p.step([&] { program.startUp.Db.close(); });
        dao::RepairReport repair;
        p.step([&] { repair = repairDatabaseFile(program, steps); });
        reportAndReopen(p, program, repairReport(program, repair));
    }
}

} // namespace app
