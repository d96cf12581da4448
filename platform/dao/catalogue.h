// The catalogue kept inside each database file: what SQLite does not record of the original
// structure (each column's original type and size, the empty-text rule, each index's name per
// table). It is written with the tables and read back whenever a file is opened.
#pragma once

#include "platform/dao/schema_def.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace dao {

struct IndexInfo {
    IndexDef def;
    std::vector<int> columns; // positions of def.columns in the table
    std::string sqliteName;   // empty: the index is the table's own row key (the AutoNumber)
};

struct TableInfo {
    std::string name; // as stored, letter for letter
    std::vector<ColumnDef> columns;
    std::vector<IndexInfo> indexes;
    int autoNumberColumn = -1;

    int columnPosition(std::string_view columnName) const;        // -1 when absent; any letter case
    const IndexInfo* findIndex(std::string_view indexName) const; // letter case ignored
};

class Catalogue {
public:
    // Reads the catalogue of an open file; throws kNotADatabase when it has none.
    static Catalogue read(sqlite3* db);
    // Validates `schema` and turns it into a catalogue (index positions, SQLite names).
    static Catalogue fromSchema(const SchemaDef& schema);

    const TableInfo* findTable(std::string_view name) const; // letter case ignored
    const std::vector<TableInfo>& tables() const { return tables_; }
    SchemaDef toSchema() const;

    // SQL that creates the catalogue tables, the tables and their indexes.
    std::vector<std::string> createStatements() const;
    // Writes the catalogue rows into a file whose catalogue tables exist.
    void writeRows(sqlite3* db) const;

private:
    std::vector<TableInfo> tables_;
};

// The first way the tables of the open file differ from `expected`: a table missing, or one
// whose columns differ from those declared, by name (letter case aside), number or order, in
// words ("table T has 3 columns, not 4"); empty when none does. Tables of the file beyond those
// declared are not looked at. A failure to read the file's tables throws.
std::string tableDifference(sqlite3* db, const SchemaDef& expected);

// `name` as an SQLite identifier: in double quotes, inner quotes doubled.
std::string quoteName(std::string_view name);

// Names of the constraints the layer recognises when SQLite reports a CHECK failure.
inline constexpr std::string_view kLengthRulePrefix = "dao_length:";
inline constexpr std::string_view kNotEmptyRulePrefix = "dao_not_empty:";

} // namespace dao
