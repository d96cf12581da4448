// A database's structure declared as data: tables with their columns in order (kind, size,
// empty-text rule), their indexes under the names the program seeks, and their seed rows.
// The layer writes a new file from it and keeps it in the file's catalogue.
#pragma once

#include "platform/dao/value.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

// The original engine's field type numbers, as `Field::Type` reports them.
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
    Guid = 15,
};

struct ColumnDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;                // declared length of a Text column; ignored for the others
    bool autoNumber = false;     // a Long assigned by the database, never reused
    bool allowZeroLength = true; // false: an empty text is refused (error 3315)
    bool required = false;       // true: a Null is refused (error 3314)
};

struct IndexDef {
    std::string name;                 // the name the program seeks, unique per table only
    std::vector<std::string> columns; // column names, in key order
    bool unique = false;
    bool primary = false;
};

struct TableDef {
    std::string name; // stored letter for letter; found under any letter case
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;
    std::vector<std::vector<Value>> seedRows; // values for every column but AutoNumbers
};

using SchemaDef = std::vector<TableDef>;

// Writes a new database file holding `schema`, readable and writable by its owner alone.
// Refuses (runtime::Error) when `path` exists, and leaves no partial file behind on failure.
void createDatabase(const std::filesystem::path& path, const SchemaDef& schema);

// Writes a new database file holding `schema` beside `name`, under a scratch name no file had
// (sqlite_file.h, makeScratchFile with `tag`), readable and writable by its owner alone, and
// answers that name; the caller gives it its name (publish) or removes it (removeWithCompanions).
// Nothing is left behind when it fails.
std::filesystem::path createScratchDatabase(const std::filesystem::path& name, std::string_view tag,
                                            const SchemaDef& schema);

} // namespace dao
