// The names of the program's database files in its folder. The program writes them in several
// letter cases; runtime::files::resolve finds the one file each denotes.
#pragma once

namespace db {

inline constexpr const char* kDatabaseFileName = "DazeDorezuru.MDB";
// The database as it was before the last backup's compaction.
inline constexpr const char* kBackupFileName = "TRELBACKUP.MDB";
// The database as it was before the last compaction or exit.
inline constexpr const char* kTempFileName = "TRELTEMPBK.MDB";
// The database as it was before the last repair that found it damaged.
inline constexpr const char* kDamagedFileName = "TRELDAMAGED.MDB";

} // namespace db
