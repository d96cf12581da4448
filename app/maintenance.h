// The database maintenance commands of the File and Utilities menus: back up, compact and
// repair the database file. Each closes the database, works on the file in place (see
// database_files.h), reports what it did and reopens the database with DbInit after OK. A
// failure, a file in use by another connection among them, is critical and ends the program; no
// row of the database file is lost and the backup or temporary file is a whole copy or as it
// was. A compaction that could keep no copy, or a repair that lost rows or could not read the
// record counters, says so instead of reporting success. The backup and the compaction write
// nothing on a file they find damaged: one critical message names the damage, says the kept copy
// was left as it was and points to Repair, and the database is reopened after OK. Damage Repair
// cannot mend (tables or columns not the program's) is said once by any of the three, pointing
// to putting a kept copy in place, and the program ends, its exit leaving the file alone. After
// a failure of the disk (a write that found no room, said as such) the exit leaves the file alone
// too, so that the failure is not shown twice.
#pragma once

#include "app/database_files.h"

namespace core {
class Program;
} // namespace core

namespace app {

// Afterwards the backup file holds the database as it was and the database file is compacted.
// Without a database file it fails (3024); when something other than a plain file stands under
// the backup file's name (a folder, a link) it fails (75) before anything is done.
void MnuBackup_Click(core::Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});
// As the backup, through the temporary file; when something other than a plain file stands
// under the temporary file's name, the file is compacted without a copy and the message says
// so. Does nothing and says nothing when no database file is there (a folder under its name is
// none).
void MnuCompact_Click(core::Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});
// Reports success only when the repaired file checks sound, no row was lost and the record
// counters were read; otherwise the message names the tables that lost rows, how many, says
// when the counters could not be read, and where the damaged file was kept. Does nothing and
// says nothing when no database file is there.
void MnuRepair_Click(core::Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});

} // namespace app
