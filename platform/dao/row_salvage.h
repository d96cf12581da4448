// The rows of a damaged table that can still be read, copied into a fresh file. The table is
// read range by range of its row keys: the ranges are those of its leaf pages, found by reading
// the table's interior pages straight from the file, so that a page that cannot be read costs
// the rows on it and no others. A leaf page whose keyed read gives fewer rows than it holds cells
// (a key damaged into another page's range misleads the seek) is decoded straight from the file,
// cell by cell; a row whose key was damaged out of its page's order, or into a sound row's key,
// costs that row alone. Leaf pages of the table that no interior page leads to any more are found
// by a scan of the file and their rows kept too. The rows lost are counted from the cells of the
// leaf pages read against the rows saved, and for a page that could not be read from the keys
// the table's indexes still hold.
#pragma once

#include "platform/dao/maintenance.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace dao {

// What was saved of one table: the rows lost, and the highest row key read or held by one of
// its indexes (0 when none was), below which no new row may be numbered.
struct TableSalvage {
    RowsLost lost;
    std::int64_t highestKey = 0;
};

// Copies every readable row of `table` (in the file `file`, open as `from`) into the table of
// the same name in `to`, whose columns are the same. `rootPage` is the table's first page;
// `indexes` are its indexes' names. Rows the fresh table refuses (a duplicate key, a value its
// rules reject) count as lost.
TableSalvage salvageTable(sqlite3* from, sqlite3* to, const std::filesystem::path& file,
                          const std::string& table, std::int64_t rootPage,
                          const std::vector<std::string>& indexes);

} // namespace dao
