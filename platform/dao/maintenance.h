// Compaction into a new file, checking and repair of a closed database file. The program's
// commands repair a scratch copy of the database file with repairDatabase; their work on the
// database file itself, which stays in place, is in live_database.h.
#pragma once

#include <filesystem>

namespace dao {

// Writes a compacted copy of `source` as `destination`, which must not exist (3204). Every
// table, index, row and AutoNumber counter is kept.
void compactDatabase(const std::filesystem::path& source, const std::filesystem::path& destination);

// Checks a closed file without changing it: opened read-only, SQLite's integrity check, then the
// catalogue and every table, column and index it names. Throws 3024 when the file is missing,
// 3343 when it is no database of this program, 3049 when it is damaged or incomplete.
void checkDatabase(const std::filesystem::path& path);

// Checks the file and, when it is damaged, rebuilds it in place from what can still be read.
// Throws when the file cannot be repaired; returns only when the file is sound.
void repairDatabase(const std::filesystem::path& path);

} // namespace dao
