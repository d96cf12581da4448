// The database maintenance commands of the File and Utilities menus: back up, compact and
// repair the database file. Each closes the database, rebuilds the file, reports success and
// reopens the database with DbInit after OK. A failure is critical and ends the program, with
// the database file, the backup and the temporary file left as they were.
#pragma once

#include "app/database_files.h"

namespace app {

class Program;

// Afterwards the backup file holds the database as it was and the database file is compacted.
void MnuBackup_Click(Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});
// As the backup, through the temporary file. Does nothing without a database
// file.
void MnuCompact_Click(Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});
// Reports success only when the repaired file checks sound. Does nothing without a database
// file.
void MnuRepair_Click(Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});

} // namespace app
