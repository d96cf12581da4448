// The file's catalogue: validation of a declared schema, the SQL that creates it, and reading
// it back from an open file. See catalogue.h.
#include "platform/dao/catalogue.h"

#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/quoted.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace dao {

namespace {

// These three tables hold the declared schema: the table order, each column's definition and
// flags, and one row per column of each index. `read` rebuilds the catalogue from them.
const char* kCreateCatalogue[] = {
    "CREATE TABLE dao_catalogue_tables (position INTEGER NOT NULL, name TEXT NOT NULL)",
    "CREATE TABLE dao_catalogue_columns (table_name TEXT NOT NULL, position INTEGER NOT NULL, "
    "name TEXT NOT NULL, type INTEGER NOT NULL, size INTEGER NOT NULL, auto_number INTEGER NOT "
    "NULL, allow_zero_length INTEGER NOT NULL, required INTEGER NOT NULL)",
    "CREATE TABLE dao_catalogue_indexes (table_name TEXT NOT NULL, index_name TEXT NOT NULL, "
    "sqlite_name TEXT NOT NULL, is_unique INTEGER NOT NULL, is_primary INTEGER NOT NULL, "
    "position INTEGER NOT NULL, column_name TEXT NOT NULL)",
};

// These are the FieldType values `fromSchema` accepts, as integers: 1 to 12 and 15.
bool knownType(int t) {
    return (t >= 1 && t <= 12) || t == 15;
}

// Text and Memo compare case-insensitively through NOCASE, while Date and Guid are stored as plain
// text. The final return is reached only by a value outside the enumeration.
std::string storageType(const ColumnDef& c) {
    switch (c.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return "TEXT COLLATE NOCASE";
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        return "INTEGER";
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        return "REAL";
    case FieldType::Date:
    case FieldType::Guid:
        return "TEXT";
    case FieldType::Binary:
    case FieldType::LongBinary:
        return "BLOB";
    }
    return "TEXT";
}

// An AutoNumber column becomes the rowid alias with AUTOINCREMENT, which gives the table an
// `sqlite_sequence` entry; no other rule is added to it. Example: Text column Name with size 50
// gives `"Name" TEXT COLLATE NOCASE CONSTRAINT "<kLengthRulePrefix>Name" CHECK (length("Name") <=
// 50)`.
std::string columnSql(const ColumnDef& c) {
    std::string q = quoteName(c.name);
    if (c.autoNumber)
        return q + " INTEGER PRIMARY KEY AUTOINCREMENT";
    std::string sql = q + " " + storageType(c);
    if (c.required)
        sql += " NOT NULL";
    if (c.type == FieldType::Text && c.size > 0)
        sql += " CONSTRAINT " + quoteName(std::string(kLengthRulePrefix) + c.name) +
               " CHECK (length(" + q + ") <= " + std::to_string(c.size) + ")";
    // In SQLite a CHECK fails only when it is false, so NULL passes this rule. The rule forbids
    // the empty string, while NOT NULL comes only from `required`.
    if (!c.allowZeroLength && (c.type == FieldType::Text || c.type == FieldType::Memo))
        sql += " CONSTRAINT " + quoteName(std::string(kNotEmptyRulePrefix) + c.name) + " CHECK (" +
               q + " <> '')";
    return sql;
}

// The function is declared noreturn, so callers in `fromSchema` continue as if a bad schema stops
// them there.
[[noreturn]] void badSchema(const std::string& what) {
    fail(kInvalidArgument, "The database structure is not valid: " + what + ".");
}

} // namespace

// Names are wrapped in double quotes through `enclosed`.
std::string quoteName(std::string_view name) {
    return enclosed(name, '"');
}

// Names are matched case-insensitively, and -1 means no such column.
int TableInfo::columnPosition(std::string_view columnName) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (runtime::equalsNoCase(columns[i].name, columnName))
            return static_cast<int>(i);
    return -1;
}

const IndexInfo* TableInfo::findIndex(std::string_view indexName) const {
    for (const auto& ix : indexes)
        if (runtime::equalsNoCase(ix.def.name, indexName))
            return &ix;
    return nullptr;
}

const TableInfo* Catalogue::findTable(std::string_view name) const {
    for (const auto& t : tables_)
        if (runtime::equalsNoCase(t.name, name))
            return &t;
    return nullptr;
}

// Any failed check rejects the whole schema. Names are compared case-insensitively, so "Orders"
// and "ORDERS" count as declared twice. Prefixes "sqlite_" and "dao_catalogue" are reserved.
Catalogue Catalogue::fromSchema(const SchemaDef& schema) {
    Catalogue cat;
    for (const auto& def : schema) {
        if (def.name.empty() || def.columns.empty())
            badSchema("a table without a name or without columns");
        if (cat.findTable(def.name) || runtime::startsWithNoCase(def.name, "sqlite_") ||
            runtime::startsWithNoCase(def.name, "dao_catalogue"))
            badSchema("table " + def.name + " is declared twice or has a reserved name");
        TableInfo t;
        t.name = def.name;
        for (const auto& c : def.columns) {
            if (t.columnPosition(c.name) >= 0)
                badSchema("column " + c.name + " of " + def.name + " is declared twice");
            if (!knownType(static_cast<int>(c.type)))
                badSchema("column " + c.name + " of " + def.name + " has an unknown type");
            // At most one AutoNumber is allowed per table, and it must be Long. Its position is
            // recorded for the index and seed-row checks below.
            if (c.autoNumber) {
                if (t.autoNumberColumn >= 0 || c.type != FieldType::Long)
                    badSchema("table " + def.name + " needs one Long AutoNumber at most");
                t.autoNumberColumn = static_cast<int>(t.columns.size());
            }
            t.columns.push_back(c);
        }
        for (const auto& ix : def.indexes) {
            if (t.findIndex(ix.name) || ix.columns.empty())
                badSchema("index " + ix.name + " of " + def.name + " is declared twice or empty");
            IndexInfo info{ix, {}, {}};
            for (const auto& col : ix.columns) {
                int p = t.columnPosition(col);
                if (p < 0)
                    badSchema("index " + ix.name + " names a missing column " + col);
                info.columns.push_back(p);
            }
            // An index on the AutoNumber column alone is the rowid itself, so no SQLite index is
            // made and `sqliteName` stays empty; `createStatements` skips on that. Other indexes
            // are named "Table/Index", for example "Orders/ByDate".
            bool rowKey = info.columns.size() == 1 && info.columns[0] == t.autoNumberColumn;
            if (!rowKey)
                info.sqliteName = def.name + "/" + ix.name;
            t.indexes.push_back(std::move(info));
        }
        // Seed rows leave out the AutoNumber column. Example: four columns, one of them
        // AutoNumber, need three values per row.
        std::size_t dataColumns = t.columns.size() - (t.autoNumberColumn >= 0 ? 1 : 0);
        for (const auto& row : def.seedRows)
            if (row.size() != dataColumns)
                badSchema("a seed row of " + def.name + " has the wrong number of values");
        cat.tables_.push_back(std::move(t));
    }
    return cat;
}

// The catalogue tables come first, then each table followed by its indexes. An index declared
// primary is made unique as well.
std::vector<std::string> Catalogue::createStatements() const {
    std::vector<std::string> sql(std::begin(kCreateCatalogue), std::end(kCreateCatalogue));
    for (const auto& t : tables_) {
        std::string create = "CREATE TABLE " + quoteName(t.name) + " (";
        for (std::size_t i = 0; i < t.columns.size(); ++i)
            create += (i ? ", " : "") + columnSql(t.columns[i]);
        sql.push_back(create + ")");
        for (const auto& ix : t.indexes) {
            if (ix.sqliteName.empty())
                continue;
            std::string cols;
            for (int p : ix.columns)
                cols += (cols.empty() ? "" : ", ") + quoteName(t.columns[p].name);
            sql.push_back(std::string("CREATE ") +
                          (ix.def.unique || ix.def.primary ? "UNIQUE " : "") + "INDEX " +
                          quoteName(ix.sqliteName) + " ON " + quoteName(t.name) + " (" + cols +
                          ")");
        }
    }
    return sql;
}

// The three statements are prepared once and reset before each rebind. Table and column positions
// are vector indexes, which `read` orders by. An index gets one row per column, with `k` as that
// column's place in the index.
void Catalogue::writeRows(sqlite3* db) const {
    Statement tables(db, "INSERT INTO dao_catalogue_tables VALUES (?1, ?2)");
    Statement columns(db,
                      "INSERT INTO dao_catalogue_columns VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    Statement indexes(db, "INSERT INTO dao_catalogue_indexes VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (std::size_t ti = 0; ti < tables_.size(); ++ti) {
        const auto& t = tables_[ti];
        tables.reset();
        tables.bindInt64(1, static_cast<std::int64_t>(ti));
        tables.bindText(2, t.name);
        tables.run();
        for (std::size_t ci = 0; ci < t.columns.size(); ++ci) {
            const auto& c = t.columns[ci];
            columns.reset();
            columns.bindText(1, t.name);
            columns.bindInt64(2, static_cast<std::int64_t>(ci));
            columns.bindText(3, c.name);
            columns.bindInt64(4, static_cast<int>(c.type));
            columns.bindInt64(5, c.size);
            columns.bindInt64(6, c.autoNumber);
            columns.bindInt64(7, c.allowZeroLength);
            columns.bindInt64(8, c.required);
            columns.run();
        }
        for (const auto& ix : t.indexes) {
            for (std::size_t k = 0; k < ix.def.columns.size(); ++k) {
                indexes.reset();
                indexes.bindText(1, t.name);
                indexes.bindText(2, ix.def.name);
                indexes.bindText(3, ix.sqliteName);
                indexes.bindInt64(4, ix.def.unique);
                indexes.bindInt64(5, ix.def.primary);
                indexes.bindInt64(6, static_cast<std::int64_t>(k));
                indexes.bindText(7, t.columns[ix.columns[k]].name);
                indexes.run();
            }
        }
    }
}

// All three catalogue tables must exist. The probe lives in its own scope, so it is finalised
// before the reads start.
Catalogue Catalogue::read(sqlite3* db) {
    {
        Statement probe(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                            "('dao_catalogue_tables', 'dao_catalogue_columns', "
                            "'dao_catalogue_indexes')");
        if (!probe.step() || probe.columnInt64(0) != 3)
            fail(kNotADatabase, "The file is a database, but not one of this program: it has no "
                                "catalogue of its tables.");
    }
    Catalogue cat;
    // Keys are lower-cased, so table names in the column and index rows match case-insensitively.
    std::map<std::string, std::size_t> byName; // lower-case name to position in tables_
    Statement tables(db, "SELECT name FROM dao_catalogue_tables ORDER BY position");
    while (tables.step()) {
        TableInfo t;
        t.name = tables.columnText(0);
        byName[runtime::lcase(t.name)] = cat.tables_.size();
        cat.tables_.push_back(std::move(t));
    }
    auto tableNamed = [&](const std::string& name) -> TableInfo& {
        auto it = byName.find(runtime::lcase(name));
        if (it == byName.end())
            fail(kDamagedFile, "The catalogue of the file names an unknown table " + name + ".");
        return cat.tables_[it->second];
    };
    // Ordering by table name and then position appends each table's columns in their declared
    // order. `autoNumberColumn` is therefore the column's index within its own table.
    Statement columns(db, "SELECT table_name, name, type, size, auto_number, allow_zero_length, "
                          "required FROM dao_catalogue_columns ORDER BY table_name, position");
    while (columns.step()) {
        TableInfo& t = tableNamed(columns.columnText(0));
        ColumnDef c;
        c.name = columns.columnText(1);
        c.type = static_cast<FieldType>(columns.columnInt64(2));
        c.size = static_cast<int>(columns.columnInt64(3));
        c.autoNumber = columns.columnInt64(4) != 0;
        c.allowZeroLength = columns.columnInt64(5) != 0;
        c.required = columns.columnInt64(6) != 0;
        if (c.autoNumber)
            t.autoNumberColumn = static_cast<int>(t.columns.size());
        t.columns.push_back(std::move(c));
    }
    // Ordering by rowid replays the order `writeRows` inserted, which keeps each index's columns
    // in place without reading the position column. Rows are merged into an index by an exact,
    // case-sensitive name match.
    Statement indexes(db, "SELECT table_name, index_name, sqlite_name, is_unique, is_primary, "
                          "column_name FROM dao_catalogue_indexes ORDER BY rowid");
    while (indexes.step()) {
        TableInfo& t = tableNamed(indexes.columnText(0));
        std::string name = indexes.columnText(1);
        auto it = std::find_if(t.indexes.begin(), t.indexes.end(),
                               [&](const IndexInfo& ix) { return ix.def.name == name; });
        if (it == t.indexes.end()) {
            IndexInfo ix;
            ix.def.name = name;
            ix.sqliteName = indexes.columnText(2);
            ix.def.unique = indexes.columnInt64(3) != 0;
            ix.def.primary = indexes.columnInt64(4) != 0;
            t.indexes.push_back(std::move(ix));
            it = std::prev(t.indexes.end());
        }
        // A column missing from the table marks the file as damaged rather than as an invalid
        // argument.
        std::string column = indexes.columnText(5);
        int p = t.columnPosition(column);
        if (p < 0)
            fail(kDamagedFile, "The catalogue of the file names an unknown column " + column + ".");
        it->def.columns.push_back(column);
        it->columns.push_back(p);
    }
    return cat;
}

// The schema returned carries no seed rows. The SQLite index names and resolved column positions
// are dropped.
SchemaDef Catalogue::toSchema() const {
    SchemaDef schema;
    for (const auto& t : tables_) {
        TableDef def;
        def.name = t.name;
        def.columns = t.columns;
        for (const auto& ix : t.indexes)
            def.indexes.push_back(ix.def);
        schema.push_back(std::move(def));
    }
    return schema;
}

// The file's columns are compared by name, case-insensitively and in cid order, against each
// expected table; the first difference is returned as text. An empty string means all match, and
// tables not in `expected` are not looked at. Example: expected (ID, Name) with found (ID, Title,
// Name) gives "has the column Title where Name belongs". Found (ID) alone gives "has 1 columns,
// not 2".
std::string tableDifference(sqlite3* db, const SchemaDef& expected) {
    Statement columns(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    for (const TableDef& table : expected) {
        columns.reset();
        columns.bindText(1, table.name);
        std::vector<std::string> found;
        while (columns.step())
            found.push_back(columns.columnText(0));
        if (found.empty())
            return "table " + table.name + " is missing";
        for (std::size_t i = 0; i < std::min(found.size(), table.columns.size()); ++i)
            if (!runtime::equalsNoCase(found[i], table.columns[i].name))
                return "table " + table.name + " has the column " + found[i] + " where " +
                       table.columns[i].name + " belongs";
        if (found.size() != table.columns.size())
            return "table " + table.name + " has " + std::to_string(found.size()) +
                   " columns, not " + std::to_string(table.columns.size());
    }
    return {};
}

} // namespace dao
