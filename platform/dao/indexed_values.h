// What a damaged table's indexes still hold, read through SQLite: the row keys each index lists
// and, by key, the values of its columns. A repair counts the rows it lost by these keys and
// tells which of two rows under one key is the table's by these values (see row_salvage.h).
#pragma once

#include "platform/dao/page_cells.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// The value of column `i` of the row `from` stands on, its text in UTF-8.
pages::CellValue columnValue(sqlite3_stmt* from, int i);

// What a table's indexes hold: for each, its columns and, by row key, their values. Read from
// the file once, the first time a row's place is in doubt.
class IndexedValues {
public:
    enum class Verdict { Unknown, Held, NotHeld };

    IndexedValues(sqlite3* db, const std::string& table, const std::vector<std::string>& indexes)
        : db_(db), table_(table), names_(indexes) {}

    // Whether the indexes hold the row under its key with its values; Unknown when no index
    // could be read whole.
    Verdict holds(std::int64_t key, const std::vector<pages::CellValue>& values);

private:
    struct Index {
        std::vector<int> columns;
        std::unordered_map<std::int64_t, std::vector<pages::CellValue>> byKey;
    };

    void load();

    sqlite3* db_;
    std::string table_;
    std::vector<std::string> names_;
    bool loaded_ = false;
    std::vector<Index> indexes_;
};

// Adds the row keys an index holds to `keys`; true when the whole index was read. An index holds
// each key once: a key met twice ends the read, which damaged pages lead round in a loop.
bool keysOfIndex(sqlite3* db, const std::string& table, const std::string& index,
                 std::unordered_set<std::int64_t>& keys);

} // namespace dao
