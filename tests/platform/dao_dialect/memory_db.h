// A small in-memory SQLite database for the dialect tests: runs SQL directly and hands back
// rows as texts, so the tests see what a translated text selects or leaves behind.
#pragma once

#include "platform/dao/sql_functions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace dao::testing {

using Rows = std::vector<std::vector<std::string>>;

inline constexpr const char* kNull = "<null>";

class MemoryDb {
public:
    MemoryDb() {
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open an in-memory database");
        registerSqlFunctions(db_);
    }
    ~MemoryDb() { sqlite3_close(db_); }
    MemoryDb(const MemoryDb&) = delete;
    MemoryDb& operator=(const MemoryDb&) = delete;

    sqlite3* handle() const { return db_; }

    // Runs one statement; a failure is reported as a test failure with SQLite's message.
    Rows query(const std::string& sql) const {
        Rows rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "prepare failed: " << sqlite3_errmsg(db_) << "\n  " << sql;
            return rows;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* t = sqlite3_column_text(st, i);
                row.emplace_back(t ? reinterpret_cast<const char*>(t) : kNull);
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            ADD_FAILURE() << "step failed: " << sqlite3_errmsg(db_) << "\n  " << sql;
        sqlite3_finalize(st);
        return rows;
    }

    void exec(const std::string& sql) const {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            ADD_FAILURE() << "exec failed: " << (err ? err : "?") << "\n  " << sql;
            sqlite3_free(err);
        }
    }

    // The first column of every row, in the order returned.
    std::vector<std::string> column0(const std::string& sql) const {
        std::vector<std::string> out;
        for (auto& r : query(sql))
            out.push_back(r.empty() ? "" : r[0]);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace dao::testing
