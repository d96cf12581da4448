// The database maintenance commands: see maintenance.h.
#include "app/maintenance.h"

#include "app/database_connection.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/file_names.h"

namespace app {

namespace {

void reportAndReopen(Procedure& p, Program& program, const char* text, const char* title) {
    // The message shows while the database is still closed; it is reopened after OK.
    p.step([&] { program.screen().msgBox(text, controls::vbInformation, title); });
    p.step([&] { DbInit(program, program.startUp.Db, program.startUp.Rs); });
}

} // namespace

void MnuBackup_Click(Program& program, const DatabaseFileSteps& steps) {
    Procedure p(program, "MnuBackup", Tail::Standard);
    p.step([&] { program.startUp.Db.close(); });
    p.step([&] { compactKeeping(program, db::kBackupFileName, steps); });
    reportAndReopen(p, program, "Database was successfully compacted and backed up.",
                    "COMPACT & BACK UP SUCCESSFUL");
}

void MnuCompact_Click(Program& program, const DatabaseFileSteps& steps) {
    Procedure p(program, "MnuCompact", Tail::Standard);
    if (p.test([&] { return databaseFileIsThere(program); })) {
        p.step([&] { program.startUp.Db.close(); });
        p.step([&] { compactKeeping(program, db::kTempFileName, steps); });
        reportAndReopen(p, program, "Database was successfully compacted.", "COMPACT SUCCESSFUL");
    }
}

void MnuRepair_Click(Program& program, const DatabaseFileSteps& steps) {
    Procedure p(program, "MnuRepair", Tail::Standard);
    if (p.test([&] { return databaseFileIsThere(program); })) {
        p.step([&] { program.startUp.Db.close(); });
        p.step([&] { repairDatabaseFile(program, steps); });
        reportAndReopen(p, program, "Database was successfully REPAIRED.", "REPAIR SUCCESSFUL");
    }
}

} // namespace app
