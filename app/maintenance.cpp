// The database maintenance commands: see maintenance.h.
#include "app/maintenance.h"

#include "app/damaged_file_message.h"
#include "app/database_connection.h"
#include "app/exit_sequence.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/file_names.h"
#include "platform/dao/errors.h"

#include <memory>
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

// A file whose tables are not the program's cannot be reopened: one message, then the program
// ends, and its exit leaves the file alone without a word.
void reportAndEnd(core::Procedure& p, core::Program& program, const std::string& text) {
    p.step([&] { program.screen().msgBox(text, controls::vbCritical, kDamagedFileTitle); });
    p.step([&] {
        leaveFileAtExit(program);
        program.closeMainWindowAndEnd();
    });
}

// A failure of the disk (a write that found no room among them) would fail the exit's
// compaction in the same way and be shown again: after its message the program ends, and its
// exit leaves the file alone.
void leaveFileAfterDiskFailure(core::Procedure& p, core::Program& program) {
    const auto diskFailed = std::make_shared<bool>(false);
    p.onFailure([diskFailed](const runtime::Error& e) {
        *diskFailed = e.number() == dao::kDiskError;
        return false;
    });
    p.onEnd([&program, diskFailed] {
        if (*diskFailed)
            leaveFileAtExit(program);
    });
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

// Reports what a backup or compaction did; a file whose tables are not the program's ends the
// program.
void reportDone(core::Procedure& p, core::Program& program, const dao::FileDamage& damage,
                std::string_view keptName, std::string_view notDone, const Report& done) {
    if (damage.inTables)
        reportAndEnd(p, program, unmendableFileMessage(program, damage.finding, notDone));
    else if (!damage.finding.empty())
        reportAndReopen(p, program, damagedFileReport(program, damage.finding, keptName, notDone));
    else
        reportAndReopen(p, program, done);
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
    leaveFileAfterDiskFailure(p, program);
    p.step([&] { program.startUp.Db.close(); });
    dao::FileDamage damage;
    p.step([&] { damage = backUpDatabaseFile(program, steps); });
    reportDone(
        p, program, damage, db::kBackupFileName, "backed up",
        {"Database was successfully compacted and backed up.", "COMPACT & BACK UP SUCCESSFUL"});
}

void MnuCompact_Click(core::Program& program, const DatabaseFileSteps& steps) {
    core::Procedure p(program, "MnuCompact", core::Tail::Standard);
    leaveFileAfterDiskFailure(p, program);
    if (p.test([&] { return databaseFileIsThere(program); })) {
        p.step([&] { program.startUp.Db.close(); });
        Compaction done;
        p.step([&] { done = compactKeeping(program, db::kTempFileName, steps); });
        reportDone(p, program, done.damage, db::kTempFileName, "compacted",
                   done.notKept.empty()
                       ? Report{"Database was successfully compacted.", "COMPACT SUCCESSFUL"}
                       : Report{"The database was compacted, but no copy of it from before the "
                                "compaction was kept: " +
                                    done.notKept + ".",
                                "NO COPY KEPT", controls::vbExclamation});
    }
}

void MnuRepair_Click(core::Program& program, const DatabaseFileSteps& steps) {
    core::Procedure p(program, "MnuRepair", core::Tail::Standard);
    leaveFileAfterDiskFailure(p, program);
    if (p.test([&] { return databaseFileIsThere(program); })) {
        p.step([&] { program.startUp.Db.close(); });
        Repair repair;
        p.step([&] { repair = repairDatabaseFile(program, steps); });
        if (!repair.tablesDiffer.empty())
            reportAndEnd(p, program,
                         unmendableFileMessage(program, repair.tablesDiffer, "repaired"));
        else
            reportAndReopen(p, program, repairReport(program, repair.report));
    }
}

} // namespace app
