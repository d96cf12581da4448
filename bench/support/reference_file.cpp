// The benchmarks' program folder over a filled database: see reference_file.h. Rows are
// written with plain SQLite in one transaction, every column after its kind.
#include "bench/support/reference_file.h"

#include "bench/support/sqlite_checked.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "db/schema_parts.h"
#include "platform/dao/schema_def.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace benchsupport {

namespace {

// Both the filling and referenceTableNames go through this list, so the names reported are exactly
// the tables filled.
std::vector<dao::TableDef> referenceTables() {
    std::vector<dao::TableDef> tables = db::parts::referenceTables();
    std::erase_if(tables, [](const dao::TableDef& t) { return t.name == "TblSecurity"; });
    return tables;
}

void bindValue(PlainStatement& s, int at, const dao::ColumnDef& c, int row, int rows) {
    // Spreads row numbers over 0..rows-1 and does the multiplication in 64 bits so it cannot
    // overflow. With rows = 10, rows 1, 2 and 3 give 9, 8 and 7. Since 7919 is prime, values
    // repeat only when rows is a multiple of it. rows is above 0 here because fillTable calls this
    // only while row < rows.
    const int scattered = static_cast<int>((static_cast<std::int64_t>(row) * 7919) % rows);
    switch (c.type) {
    case dao::FieldType::Text: {
        std::string text = "Entry " + std::to_string(100000 + scattered);
        // Cuts the text to the column's size, so "Entry 100009" in a 10-character column becomes
        // "Entry 1000".
        text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(c.size)));
        s.bindText(at, text);
        return;
    }
    case dao::FieldType::Memo:
        s.bindText(at, "A few words");
        return;
    case dao::FieldType::Long:
        s.bindInt(at, 1);
        return;
    case dao::FieldType::Double:
        s.bindDouble(at, 2.5);
        return;
    case dao::FieldType::Boolean:
        s.bindInt(at, 0);
        return;
    // Any other field type gets Null.
    default:
        s.bindNull(at);
        return;
    }
}

// Adds rows after the seed rows the new file may hold, up to `rows`.
void fillTable(sqlite3* db, const dao::TableDef& t, int rows) {
    // Column 0 is left out of the insert. Placeholders are numbered ?1, ?2, … to match the indexes
    // bindValue binds at.
    std::string columns, marks;
    for (std::size_t i = 1; i < t.columns.size(); ++i) {
        columns += (i > 1 ? ", \"" : "\"") + t.columns[i].name + "\"";
        marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
    }
    PlainStatement count(db, "SELECT count(*) FROM \"" + t.name + "\"");
    if (!count.step())
        throw std::runtime_error("no count of " + t.name);
    // Counting starts after any rows the new file already holds, so row numbers carry on from
    // there. A table that already has `rows` or more gets nothing added.
    const int present = static_cast<int>(count.integer(0));
    PlainStatement insert(db, "INSERT INTO \"" + t.name + "\" (" + columns + ") VALUES (" + marks +
                                  ")");
    for (int row = present; row < rows; ++row) {
        for (std::size_t i = 1; i < t.columns.size(); ++i)
            bindValue(insert, static_cast<int>(i), t.columns[i], row, rows);
        insert.run();
    }
}

} // namespace

std::vector<std::string> referenceTableNames() {
    std::vector<std::string> names;
    for (const dao::TableDef& t : referenceTables())
        names.push_back(t.name);
    return names;
}

ReferenceFolder::ReferenceFolder(int rowsPerTable) : rows_(rowsPerTable) {
    // The process ID plus a process-wide atomic counter gives each folder its own path, even when
    // several are made at once.
    static std::atomic<int> made{0};
    path_ = fs::temp_directory_path() /
            ("trelmor-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    // Clears anything left under the same name before the schema is created.
    fs::remove_all(path_);
    fs::create_directories(path_);
    dao::createDatabase(databaseFile(), db::trelmorSchema());
    PlainFile file(databaseFile());
    // All tables are filled inside one transaction, so each insert is not committed on its own.
    exec(file.handle(), "BEGIN");
    for (const dao::TableDef& t : referenceTables())
        fillTable(file.handle(), t, rows_);
    exec(file.handle(), "COMMIT");
}

// The error_code overload keeps removal failures from throwing out of the destructor.
ReferenceFolder::~ReferenceFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ReferenceFolder::databaseFile() const {
    return path_ / db::kDatabaseFileName;
}

} // namespace benchsupport
