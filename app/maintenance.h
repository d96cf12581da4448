// The database maintenance commands of the File and Utilities menus: back up, compact and
// repair the database file. Each closes the database, works on the file in place (see
// database_files.h), reports success and reopens the database with DbInit after OK. A failure,
// a file in use by another connection among them, is critical and ends the program; no row of
// the database file is lost and the backup or temporary file is a whole copy or as it was.
#pragma once

#include "app/database_files.h"

namespace app {

class Program;

// Afterwards the backup file holds the database as it was and the database file is compacted.
// Without a database file it fails (3024).
void MnuBackup_Click(Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});
// As the backup, through the temporary file. Does nothing and says nothing when no database
// file is there (a folder under its name is none).
void MnuCompact_Click(Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});
// Reports success only when the repaired file checks sound. Does nothing and says nothing when
// no database file is there.
void MnuRepair_Click(Program& program, const DatabaseFileSteps& steps = DatabaseFileSteps{});

} // namespace app
