// The benchmarks' program folder over a filled database: see reference_file.h. Rows are
// written with plain SQLite in one transaction, every column after its kind.
#include "bench/support/reference_file.h"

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

std::vector<dao::TableDef> referenceTables() {
    std::vector<dao::TableDef> tables = db::parts::referenceTables();
    std::erase_if(tables, [](const dao::TableDef& t) { return t.name == "TblSecurity"; });
    return tables;
}

void check(sqlite3* db, int rc, const std::string& what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

void bindValue(sqlite3_stmt* s, int at, const dao::ColumnDef& c, int row, int rows) {
    const int scattered = static_cast<int>((static_cast<std::int64_t>(row) * 7919) % rows);
    switch (c.type) {
    case dao::FieldType::Text: {
        std::string text = "Entry " + std::to_string(100000 + scattered);
        text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(c.size)));
        sqlite3_bind_text(s, at, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return;
    }
    case dao::FieldType::Memo:
        sqlite3_bind_text(s, at, "A few words", -1, SQLITE_STATIC);
        return;
    case dao::FieldType::Long:
        sqlite3_bind_int(s, at, 1);
        return;
    case dao::FieldType::Double:
        sqlite3_bind_double(s, at, 2.5);
        return;
    case dao::FieldType::Boolean:
        sqlite3_bind_int(s, at, 0);
        return;
    default:
        sqlite3_bind_null(s, at);
        return;
    }
}

// Adds rows after the seed rows the new file may hold, up to `rows`.
void fillTable(sqlite3* db, const dao::TableDef& t, int rows) {
    std::string columns, marks;
    for (std::size_t i = 1; i < t.columns.size(); ++i) {
        columns += (i > 1 ? ", \"" : "\"") + t.columns[i].name + "\"";
        marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
    }
    sqlite3_stmt* count = nullptr;
    check(db,
          sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + t.name + "\"").c_str(), -1, &count,
                             nullptr),
          "count " + t.name);
    check(db, sqlite3_step(count), "count " + t.name);
    const int present = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    sqlite3_stmt* insert = nullptr;
    check(db,
          sqlite3_prepare_v2(
              db,
              ("INSERT INTO \"" + t.name + "\" (" + columns + ") VALUES (" + marks + ")").c_str(),
              -1, &insert, nullptr),
          "insert into " + t.name);
    for (int row = present; row < rows; ++row) {
        for (std::size_t i = 1; i < t.columns.size(); ++i)
            bindValue(insert, static_cast<int>(i), t.columns[i], row, rows);
        check(db, sqlite3_step(insert), "insert into " + t.name);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

} // namespace

std::vector<std::string> referenceTableNames() {
    std::vector<std::string> names;
    for (const dao::TableDef& t : referenceTables())
        names.push_back(t.name);
    return names;
}

ReferenceFolder::ReferenceFolder(int rowsPerTable) : rows_(rowsPerTable) {
    static std::atomic<int> made{0};
    path_ = fs::temp_directory_path() /
            ("trelmor-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    fs::remove_all(path_);
    fs::create_directories(path_);
    dao::createDatabase(databaseFile(), db::trelmorSchema());
    sqlite3* db = nullptr;
    check(db, sqlite3_open(databaseFile().c_str(), &db), "open");
    check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
    for (const dao::TableDef& t : referenceTables())
        fillTable(db, t, rows_);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
    sqlite3_close(db);
}

ReferenceFolder::~ReferenceFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ReferenceFolder::databaseFile() const {
    return path_ / db::kDatabaseFileName;
}

} // namespace benchsupport
