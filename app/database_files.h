// The file steps of backup, compaction, repair and exit. The database file is changed only
// through SQLite, under its locking, and stays where it is: never renamed, moved or replaced,
// so its mode, owner, group, links and every other process's connection stay valid. The file
// kept beside it (the backup or the temporary file) is a copy made with SQLite's online backup
// into a scratch file of the program folder, which then takes the kept file's name; the
// database file is then compacted in place. A repair rebuilds a copy of a damaged file aside,
// keeps the damaged copy as the damaged file, checks the rebuilt one and writes it back through
// the online backup. A lock another connection holds is waited for as a save waits, by the exit
// only briefly; past that the step fails as "in use" (error 75) with nothing lost. The backup,
// the compaction and the exit keep no copy of a file they find damaged. A scratch file never
// outlives its step, and those of a run that died are removed by the next start or exit.
#pragma once

#include "platform/dao/live_database.h"
#include "platform/dao/maintenance.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Program;
} // namespace core

namespace app {

// The engine and file-system operations the steps use, in the order they run; tests replace
// single ones to make a chosen step fail. The defaults are the real ones.
struct DatabaseFileSteps {
    using Path = std::filesystem::path;
    std::function<void(dao::LiveDatabase&, const Path&)> backup; // into a new scratch file
    std::function<void(dao::LiveDatabase&)> compact;             // in place
    std::function<void(const Path&, const Path&)> replace;       // scratch takes the kept name
    // Checks the scratch copy; when damaged, rebuilds it into a second scratch file, its
    // AutoNumber counters no lower than those of the kept copies given.
    std::function<dao::RepairReport(const Path&, const Path&, const std::vector<Path>&)> repair;
    std::function<void(dao::LiveDatabase&, const Path&)> restore; // the repaired copy, written back

    DatabaseFileSteps(); // the real operations
};

// The beginnings of the names of the scratch files in the program folder; SQLite's companion
// files and numbered variants of a scratch name begin the same way.
inline constexpr const char* kCompactScratchName = "TRELCOMPACT.tmp";
inline constexpr const char* kRepairScratchName = "TRELREPAIR.tmp";
// The name under which an earlier version of the program set a kept file aside.
inline constexpr const char* kAsideName = "TRELASIDE.tmp";

// Whether the database file is there as a file (a link to one counts; a folder does not).
bool databaseFileIsThere(const core::Program& program);

// Removes the scratch files a run that died left in the folder. Only plain files go; a folder,
// link or special file under such a name is left alone. Never fails.
void removeLeftoverScratchFiles(const std::filesystem::path& folder);

// What a compaction did not do: empty when the database file was compacted and kept.
struct Compaction {
    std::string notKept;    // what stands under the kept name ("<path> is a folder")
    dao::FileDamage damage; // what is wrong with a file left alone ("Rowid 16000 out of order")
};

// Compacts the closed database file. First the file is checked: when it fails SQLite's quick
// check or its tables and columns differ from the program's schema, nothing is written, neither
// the database file nor the kept file, and the result says what is wrong ("Rowid 16000 out of
// order", "table T is missing"). Otherwise the file under `keepName` (the backup or the
// temporary file) then holds the database as it was, and the database file is compacted in
// place. The kept file is the one under `keepName` itself, or else the one under another letter
// case of it; several under other letter cases and none under `keepName` are refused (75,
// naming them) before anything is done. When a folder, link or special file is the kept file, it
// is left alone and only the compaction runs; the result then says what stands there ("<path>
// is a folder"). Throws runtime::Error: 75 when another connection keeps the file locked (waited
// for as a save waits), 70 when the folder is read-only, the engine's or the file system's number
// otherwise; a message names the database file or the kept file, never a scratch file.
Compaction compactKeeping(core::Program& program, std::string_view keepName,
                          const DatabaseFileSteps& steps);

// The exit's compaction: as compactKeeping into the temporary file, but another connection's
// lock is waited for only briefly. Returns what is wrong with a damaged file it left alone; no
// finding when the file was compacted.
dao::FileDamage compactAtExit(core::Program& program, const DatabaseFileSteps& steps);

// The backup: as compactKeeping into the backup file, but when no copy can be kept there it
// fails (75, naming the backup file and what stands under its name) before anything is done.
// Returns what is wrong with a damaged file it left alone; no finding when it was backed up.
dao::FileDamage backUpDatabaseFile(core::Program& program, const DatabaseFileSteps& steps);

// What a repair did: what it found, or, when the file's tables differ from the program's, which a
// repair does not change, the first difference, and then nothing was done.
struct Repair {
    dao::RepairReport report;
    std::string tablesDiffer;
};

// Repairs the closed database file. First its tables are compared with the program's: when they
// differ nothing is written and the result says how. When it is damaged, the copy of it as it was
// is kept as the damaged file before anything is written back (75 when that name is taken by no
// plain file), and no AutoNumber counter of the repaired file is lower than in the temporary or
// backup file; the repaired copy is written back only once it checks sound and holds every table of
// the program, and only when no other connection changed the file meanwhile (75 otherwise). Returns
// what the repair found. Throws as compactKeeping.
Repair repairDatabaseFile(core::Program& program, const DatabaseFileSteps& steps);

} // namespace app
