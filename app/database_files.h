// The file steps of backup, compaction, repair and exit, done so that the only good copy of the
// database is never at risk: the work is done on a scratch file in the program folder, the
// scratch file is checked, and only then are the files rotated, each rename undone if a later
// one fails. On any failure the scratch file is deleted and the database file and the old
// backup or temporary file are left exactly as they were. A database file that another program
// holds open is never touched ("in use", error 75).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace app {

class Program;

// The file-system and engine operations the steps use; tests replace single ones to make a
// chosen step fail. The defaults are the real ones.
struct DatabaseFileSteps {
    using Path = std::filesystem::path;
    std::function<bool(const Path&)> inUse;
    std::function<void(const Path&, const Path&)> compact; // source, new destination
    std::function<void(const Path&)> repair;               // in place; returns when sound
    std::function<void(const Path&)> check;                // read-only; returns when sound
    std::function<void(const Path&, const Path&)> copy;
    std::function<void(const Path&, const Path&)> rename;  // refuses an existing destination
    std::function<void(const Path&, const Path&)> link;    // a second name for a file
    std::function<void(const Path&, const Path&)> replace; // over an existing destination
    std::function<void(const Path&)> remove;

    DatabaseFileSteps(); // the real operations
};

// Names, in the program folder, of the files these steps use besides the three of the program.
inline constexpr const char* kCompactScratchName = "TRELCOMPACT.tmp";
inline constexpr const char* kRepairScratchName = "TRELREPAIR.tmp";
inline constexpr const char* kAsideName = "TRELASIDE.tmp";

// Compacts the closed database file. Afterwards the file under
// `keepName` (the backup or the temporary file) holds the database as it was, the one it
// held before is gone, and the database file under its own name is the compacted copy.
// Throws runtime::Error: 75 when another program holds the database file, 70 when the folder
// is read-only, the engine's or the file system's number otherwise.
void compactKeeping(Program& program, std::string_view keepName, const DatabaseFileSteps& steps);

// Repairs the closed database file: the repaired copy replaces it only once it checks sound and
// holds every table of the program. Throws as compactKeeping.
void repairDatabaseFile(Program& program, const DatabaseFileSteps& steps);

} // namespace app
