// The rows of every table of a closed file as text by rowid, for the tests of repair that compare
// a file before its damage with the repaired one, and the last cases deleted from such a file.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace testsupport {

// The rows of every table, the AutoNumber counters among them (the query planner's statistics
// apart), each row as text by its rowid.
using TableRows = std::map<std::string, std::map<long long, std::string>>;

inline TableRows tableRowsOf(const std::filesystem::path& file) {
    TableRows rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite_stat%'",
                       -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + table + "\"").c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string text;
            for (int c = 1; c < sqlite3_column_count(s); ++c) {
                const auto* v = sqlite3_column_text(s, c);
                text += (v ? reinterpret_cast<const char*>(v) : "<null>") + std::string("|");
            }
            rows[table][sqlite3_column_int64(s, 0)] = text;
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

inline std::multiset<std::string> valuesOf(const std::map<long long, std::string>& rows) {
    std::multiset<std::string> values;
    for (const auto& [rowid, text] : rows)
        values.insert(text);
    return values;
}

// Every table of `after` holds the rows of `before`, but the row `lostKey` of `lostTable`; the
// AutoNumber counters, rebuilt in an order of their own, hold the same values.
inline void expectRowsKept(const TableRows& before, const TableRows& after,
                           const std::string& lostTable = {}, long long lostKey = 0) {
    for (const auto& [table, rows] : before) {
        SCOPED_TRACE(table);
        if (table == "sqlite_sequence") {
            EXPECT_EQ(valuesOf(after.at(table)), valuesOf(rows));
            continue;
        }
        std::map<long long, std::string> expected = rows;
        if (table == lostTable)
            expected.erase(lostKey);
        EXPECT_EQ(after.at(table), expected);
    }
}

// Deletes the cases numbered above `last` with their rows of every section, through a
// connection of the test's own.
inline void deleteCasesAbove(const std::filesystem::path& file, int last) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string sql =
        "BEGIN; DELETE FROM tblGeneralInfo WHERE [Record ID] > " + std::to_string(last) + ";";
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c WHERE "
                       "m.type = 'table' AND c.name = 'Report ID'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        sql += "DELETE FROM \"" +
               std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) +
               "\" WHERE [Report ID] > " + std::to_string(last) + ";";
    sqlite3_finalize(s);
    EXPECT_EQ(sqlite3_exec(db, (sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace testsupport
