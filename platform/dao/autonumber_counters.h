// The AutoNumber counters of a file being rebuilt (SQLite's sqlite_sequence): each is only ever
// raised, from the counters other files hold and from the row keys a table held, so that a
// number once given is not given again. A value beyond what an AutoNumber (a long integer)
// holds, or below zero, is damage and is not taken.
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
    // As above, from the file `path` opened read-only; false when it cannot be.
    bool raiseFrom(const std::filesystem::path& path);
    // Raises the counter of `table`, when it numbers its rows itself, to `value`. False when
    // the value is no AutoNumber.
    bool raise(const std::string& table, std::int64_t value);

private:
    std::optional<Statement> raise_, add_; // none when no table of the file numbers its rows
};

} // namespace dao
