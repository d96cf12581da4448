// Checking and repair of a closed database file. The program's commands repair a scratch copy
// of the database file with repairDatabase; their work on the database file itself, which stays
// in place, is in live_database.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dao {

// Checks a closed file without changing it: opened read-only, SQLite's integrity check, then the
// catalogue and every table, column and index it names. Throws 3024 when the file is missing,
// 3343 when it is no database of this program, 3049 when it is damaged or incomplete.
void checkDatabase(const std::filesystem::path& path);

// The rows of one table that a repair could not read.
struct RowsLost {
    std::string table;
    std::int64_t rows = 0; // counted from the keys the rows read and the indexes still hold
    bool exact = true;     // false: a page nothing counts was lost too; there may be more
};

// What a repair found: whether the file was damaged, the tables that lost rows, in the order of
// the file's tables (none when every row was read), and whether the damaged file's AutoNumber
// counters could be read.
struct RepairReport {
    bool damaged = false;
    std::vector<RowsLost> lost;
    bool countersRead = true;
};

// Checks the file `path` without changing it. A sound file is left as it is and nothing more is
// written. A damaged one is rebuilt into `repaired`, a new file with the permissions of `path`:
// its tables, indexes and every row the engine can still read in each table, and AutoNumber
// counters no lower than the damaged file's, than any row key read or held by an index, and
// than the counters and the highest row keys of `keptCopies` (other copies of the database,
// only read; one that is missing or cannot be read is passed over). A counter at or beyond the
// last number an AutoNumber holds is taken for damage. Throws when the file is not a database
// or its list of tables cannot be read (3049), when the rebuilt file is not sound, and when a
// write into it finds no room (3043, see no_room.h); `repaired` is then not left behind.
RepairReport repairDatabase(const std::filesystem::path& path,
                            const std::filesystem::path& repaired,
                            const std::vector<std::filesystem::path>& keptCopies = {});

} // namespace dao
