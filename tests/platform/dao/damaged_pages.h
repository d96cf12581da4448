// Damage on purpose, for the tests of repair and of a start on a damaged file: the pages of a
// table or index as SQLite lays them out, and a page of the file overwritten with zeros.
#pragma once

#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace testsupport {

struct Leaf {
    int page = 0;
    int cells = 0;
};

// The number SQLite's answer to `sql` starts with (0 when there is none), `name` bound to ?1.
inline int firstNumber(const std::filesystem::path& file, const std::string& sql,
                       const std::string& name = {}) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

// The first line of SQLite's integrity check of the file: "ok" when it is sound.
inline std::string integrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    std::string answer;
    if (sqlite3_step(s) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return answer;
}

// The leaf pages of a table or index, in key order, each with its number of cells (rows).
inline std::vector<Leaf> leavesOf(const std::filesystem::path& file, const std::string& name) {
    std::vector<Leaf> leaves;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' "
                       "ORDER BY path",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        leaves.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1)});
    sqlite3_finalize(s);
    sqlite3_close(db);
    return leaves;
}

// The first page of a table or index.
inline int rootPageOf(const std::filesystem::path& file, const std::string& name) {
    return firstNumber(file, "SELECT rootpage FROM sqlite_master WHERE name = ?1", name);
}

// Overwrites page `page` (numbered from 1) of the closed file with zeros.
inline void zeroPage(const std::filesystem::path& file, int page) {
    const int pageSize = firstNumber(file, "PRAGMA page_size");
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    const std::string zeros(static_cast<std::size_t>(pageSize), '\0');
    f.write(zeros.data(), pageSize);
}

// Gives the first row of the table leaf page `page` (numbered from 1) of the closed file the
// rowid `rowid`, written in place: the new number must take as many bytes as the old one (both
// from 128 to 16383, say). The row reads as it did, but its rowid is out of order, which SQLite's
// checks report. Returns the rowid it had, or 0 when the page is no table leaf or the sizes
// differ (nothing is written then).
inline long long setFirstRowidOfLeaf(const std::filesystem::path& file, int page, long long rowid) {
    const int pageSize = firstNumber(file, "PRAGMA page_size");
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes(static_cast<std::size_t>(pageSize), '\0');
    const std::streamoff start = static_cast<std::streamoff>(page - 1) * pageSize;
    f.seekg(start);
    f.read(bytes.data(), pageSize);
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const std::size_t header = page == 1 ? 100 : 0;
    if (byte(header) != 0x0D) // a table's leaf page
        return 0;
    std::size_t at = static_cast<std::size_t>(byte(header + 8)) << 8 | byte(header + 9);
    while (byte(at) & 0x80) // the row's size, a varint
        ++at;
    ++at;
    const std::size_t rowidAt = at;
    long long old = 0;
    for (int n = 0; n < 9; ++n) { // the rowid, a varint of at most 9 bytes (8 here)
        old = (old << 7) | (byte(at) & 0x7F);
        if (!(byte(at++) & 0x80))
            break;
    }
    std::string encoded;
    for (long long v = rowid; v > 0 || encoded.empty(); v >>= 7)
        encoded.insert(encoded.begin(),
                       static_cast<char>((v & 0x7F) | (encoded.empty() ? 0 : 0x80)));
    if (encoded.size() != at - rowidAt)
        return 0;
    f.seekp(start + static_cast<std::streamoff>(rowidAt));
    f.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    return old;
}

} // namespace testsupport
