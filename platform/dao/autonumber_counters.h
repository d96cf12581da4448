// The AutoNumber counters of a file being rebuilt (SQLite's sqlite_sequence): each is only ever
// raised, from the counters other files hold and from the row keys a table held or another file's
// table holds, so that a number once given is not given again. A value below zero, or at or
// beyond the last an AutoNumber (a long integer) holds, after which no record could be added, is
// damage and is not taken.
#pragma once

#include "platform/dao/connection.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace dao {

class AutoNumberCounters {
public:
    // The counters of `rebuilt`, whose tables are made; the calls below raise them within its
    // open transaction.
    explicit AutoNumberCounters(sqlite3* rebuilt);

    // Raises each counter to the one `db` holds for the same table. False when they could not
    // all be read (a file without counters has none to read).
    bool raiseFrom(sqlite3* db);
    // As above, from the file `path` opened read-only, and then to the highest key each of its
    // tables holds that can be read, whether its counters could be read or not (a copy of the
    // file from before records were deleted holds their numbers in both). False when its
    // counters could not all be read.
    bool raiseFrom(const std::filesystem::path& path);
    // Raises the counter of `table`, when it numbers its rows itself, to `value`. False when
    // the value is no AutoNumber.
    bool raise(const std::string& table, std::int64_t value);

private:
    // Raises each counter to the highest key the same table holds in `db`; a table that cannot
    // be read is passed over.
    void raiseToKeysOf(sqlite3* db);

    std::optional<Statement> raise_, add_; // none when no table of the file numbers its rows
};

} // namespace dao
