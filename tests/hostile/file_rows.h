// Every row of every table of a database file, read with plain SQLite calls, so that a test can
// say exactly which rows an action changed: a snapshot per table, and the difference of two.
#pragma once

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace hostile {

// A table's rows (keyed by its name in lower case) in key order, each as its values with their
// storage classes.
using TableRows = std::vector<std::string>;
using FileRows = std::map<std::string, TableRows>;

inline FileRows rowsOfFile(const std::filesystem::path& file) {
    FileRows out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1,
        &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const std::string& table : tables) {
        std::string key = table; // names compare without case in SQL: keyed lower-case
        for (char& ch : key)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        TableRows& rows = out[key];
        const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const int type = sqlite3_column_type(st, c);
                row += std::to_string(type) + ":";
                if (type != SQLITE_NULL)
                    row.append(reinterpret_cast<const char*>(sqlite3_column_blob(st, c)),
                               static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                row += '\x1f';
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The tables whose rows differ between two snapshots.
inline std::vector<std::string> changedTables(const FileRows& before, const FileRows& after) {
    std::vector<std::string> out;
    for (const auto& [table, rows] : after) {
        const auto it = before.find(table);
        if (it == before.end() || it->second != rows)
            out.push_back(table);
    }
    for (const auto& [table, rows] : before)
        if (!after.count(table))
            out.push_back(table);
    return out;
}

// How many rows of `before` are missing from `after`: rows changed or deleted.
inline long long rowsLost(const FileRows& before, const FileRows& after) {
    long long lost = 0;
    for (const auto& [table, rows] : before) {
        const auto it = after.find(table);
        std::multiset<std::string> left;
        if (it != after.end())
            left.insert(it->second.begin(), it->second.end());
        for (const std::string& r : rows) {
            const auto found = left.find(r);
            if (found == left.end())
                ++lost;
            else
                left.erase(found);
        }
    }
    return lost;
}

} // namespace hostile
