// The AutoNumber counters of a rebuilt file: see autonumber_counters.h.
#include "platform/dao/autonumber_counters.h"

#include "platform/dao/catalogue.h"
#include "platform/dao/sqlite_file.h"

#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace dao {

// A rebuilt file without a `sqlite_sequence` table leaves both statements empty. In that case
// `raise` accepts values without writing anything.
AutoNumberCounters::AutoNumberCounters(sqlite3* rebuilt) {
    if (firstInteger(rebuilt, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")
            .value_or(0) == 0)
        return;
    // `max` keeps an existing counter from ever going down.
    raise_.emplace(rebuilt, "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
    // Only a table declared to number its rows has a counter.
    add_.emplace(rebuilt, "INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE NOT EXISTS "
                          "(SELECT 1 FROM sqlite_sequence WHERE name = ?1) AND EXISTS (SELECT 1 "
                          "FROM sqlite_master WHERE type = 'table' AND name = ?1 AND sql LIKE "
                          "'%AUTOINCREMENT%')");
}

// Example: 2147483647 is refused and 2147483646 is accepted. The update runs first to raise an
// existing counter. The insert then creates one only for an AUTOINCREMENT table that has none yet;
// its NOT EXISTS guard makes running both harmless. Each statement is reset before rebinding so it
// can be reused.
bool AutoNumberCounters::raise(const std::string& table, std::int64_t value) {
    // At the last number a long integer holds, no record could be added after it.
    if (value < 0 || value >= std::numeric_limits<std::int32_t>::max())
        return false;
    if (!raise_)
        return true;
    for (Statement* s : {&*raise_, &*add_}) {
        s->reset();
        s->bindText(1, table);
        s->bindInt64(2, value);
        s->run();
    }
    return true;
}

// Unlike the constructor's `value_or(0)`, a failed probe here counts as having counters. Reading
// then goes on and its failure shows up in the result.
bool AutoNumberCounters::raiseFrom(sqlite3* db) {
    if (firstInteger(db, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")
            .value_or(1) == 0)
        return true;
    PreparedStatement seq(db, "SELECT name, seq FROM sqlite_sequence");
    if (!seq.stmt)
        return false;
    bool all = true;
    int rc;
    while ((rc = sqlite3_step(seq.stmt)) == SQLITE_ROW) {
        const auto* name = sqlite3_column_text(seq.stmt, 0);
        // `raise` is evaluated before `&& all`, so one bad row does not stop the later rows from
        // being raised.
        all = name != nullptr && sqlite3_column_type(seq.stmt, 1) == SQLITE_INTEGER &&
              raise(reinterpret_cast<const char*>(name), sqlite3_column_int64(seq.stmt, 1)) && all;
    }
    return rc == SQLITE_DONE && all;
}

void AutoNumberCounters::raiseToKeysOf(sqlite3* db) {
    std::vector<std::string> tables;
    {
        PreparedStatement s(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                "NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        while (s.stmt && sqlite3_step(s.stmt) == SQLITE_ROW)
            if (const auto* name = sqlite3_column_text(s.stmt, 0))
                tables.emplace_back(reinterpret_cast<const char*>(name));
    }
    for (const std::string& table : tables) {
        // The last key is read from the table's last page alone.
        PreparedStatement highest(db, "SELECT max(rowid) FROM " + quoteName(table));
        // An empty table gives a NULL maximum, which the type test passes over. `raise`'s result
        // is not used.
        if (highest.stmt && sqlite3_step(highest.stmt) == SQLITE_ROW &&
            sqlite3_column_type(highest.stmt, 0) == SQLITE_INTEGER)
            raise(table, sqlite3_column_int64(highest.stmt, 0));
    }
}

// SQLITE_OPEN_NOFOLLOW refuses a path that is a symbolic link. Keys are raised whenever the file
// opened, even if its counters could not be read. `sqlite3_close` runs in every case, because
// SQLite can hand back a handle even when the open fails, and closing a null handle does nothing.
bool AutoNumberCounters::raiseFrom(const fs::path& path) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    const bool read = rc == SQLITE_OK && raiseFrom(db);
    if (rc == SQLITE_OK)
        raiseToKeysOf(db);
    sqlite3_close(db);
    return read;
}

} // namespace dao
