// Cases for benchmarks: see case_rows.h.
#include "bench/support/case_rows.h"

#include "db/schema.h"

#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace benchsupport {

namespace {

// The case's own table and the sections every case here has.
const char* const kCaseTables[] = {"TblGeneralInfo", "TblActivityInfo", "TblAgencyInfo",
                                   "TblLocationInfo", "tblNarrativeInfo"};

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

void exec(sqlite3* db, const std::string& sql) {
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql.c_str());
}

void fillRows(sqlite3* db, const dao::TableDef& t, int rows, bool caseRows) {
    std::string columns, marks;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        columns += (i ? ", \"" : "\"") + t.columns[i].name + "\"";
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    sqlite3_stmt* insert = nullptr;
    check(db,
          sqlite3_prepare_v2(
              db,
              ("INSERT INTO \"" + t.name + "\" (" + columns + ") VALUES (" + marks + ")").c_str(),
              -1, &insert, nullptr),
          "prepare");
    for (int id = 1; id <= rows; ++id) {
        sqlite3_reset(insert);
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const dao::ColumnDef& c = t.columns[i];
            const int at = static_cast<int>(i + 1);
            if (c.autoNumber && !caseRows) {
                sqlite3_bind_null(insert, at);
            } else if (c.autoNumber || c.name == "Report ID") {
                sqlite3_bind_int64(insert, at, id);
            } else if (c.name == "CAD Number") {
                sqlite3_bind_text(insert, at, ("CAD" + std::to_string(id)).c_str(), -1,
                                  SQLITE_TRANSIENT);
            } else if (c.type == dao::FieldType::Text || c.type == dao::FieldType::Memo) {
                const std::size_t n = c.type == dao::FieldType::Memo ? 200 : std::min(c.size, 12);
                const std::string text = std::to_string(id) + std::string(n, 'a' + id % 26);
                sqlite3_bind_text(insert, at, text.substr(0, n).c_str(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(insert, at, id % 7 + 1);
            }
        }
        check(db, sqlite3_step(insert), "insert");
    }
    sqlite3_finalize(insert);
}

void addCases(const std::filesystem::path& databaseFile, int cases) {
    sqlite3* db = nullptr;
    check(db, sqlite3_open(databaseFile.c_str(), &db), "open");
    exec(db, "BEGIN");
    for (const dao::TableDef& t : db::trelmorSchema())
        for (const char* name : kCaseTables)
            if (t.name == name)
                fillRows(db, t, cases, true);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace benchsupport
