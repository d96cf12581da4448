// The outline of a SELECT text (select list, FROM clause, the rest) that a dynaset needs to
// turn it into a keyset: one query for the row keys, one for the values of given rows.
#pragma once

#include <string>
#include <string_view>

namespace dao {

struct SelectShape {
    bool singleTable = false; // one table, no DISTINCT, grouping or compound: rows have keys
    std::string selectList;
    std::string fromClause;
    std::string rest; // WHERE, ORDER BY, LIMIT: everything after FROM, without the final ";"
};

// True when `text` is a query text rather than a table name.
bool looksLikeSelect(std::string_view text);

// Splits an SQLite SELECT text; `singleTable` is false when it has no simple outline.
SelectShape analyseSelect(std::string_view sql);

} // namespace dao
