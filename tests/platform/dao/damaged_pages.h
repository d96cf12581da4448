// Damage on purpose, for the tests of repair and of a start on a damaged file: the pages of a
// table or index as SQLite lays them out (leaves and interior pages), a page of the file
// overwritten with zeros, and one row's key on a leaf page rewritten.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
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

// The pages of a table or index that SQLite's page statistics list under `where`, in key order,
// each with its number of cells.
inline std::vector<Leaf> pagesOf(const std::filesystem::path& file, const std::string& name,
                                 const std::string& where) {
    std::vector<Leaf> pages;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        db,
        ("SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND " + where + " ORDER BY path")
            .c_str(),
        -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        pages.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1)});
    sqlite3_finalize(s);
    sqlite3_close(db);
    return pages;
}

// The leaf pages of a table or index, in key order, each with its number of cells (rows).
inline std::vector<Leaf> leavesOf(const std::filesystem::path& file, const std::string& name) {
    return pagesOf(file, name, "pagetype = 'leaf'");
}

// The interior pages of a table or index other than its first, in key order.
inline std::vector<int> innerInteriorPagesOf(const std::filesystem::path& file,
                                             const std::string& name) {
    std::vector<int> pages;
    for (const Leaf& page : pagesOf(file, name, "pagetype = 'internal' AND path <> '/'"))
        pages.push_back(page.page);
    return pages;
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

// Points the first cell of the closed file's table interior page `page` at page `child`, as a
// damaged page might: the tree then leads back into itself.
inline void pointFirstChildAt(const std::filesystem::path& file, int page, int child) {
    const int pageSize = firstNumber(file, "PRAGMA page_size");
    const std::streamoff start = static_cast<std::streamoff>(page - 1) * pageSize;
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char pointer[2] = {};
    f.seekg(start + (page == 1 ? 100 : 0) + 12);
    f.read(reinterpret_cast<char*>(pointer), 2);
    const char number[4] = {static_cast<char>(child >> 24), static_cast<char>(child >> 16),
                            static_cast<char>(child >> 8), static_cast<char>(child)};
    f.seekp(start + (pointer[0] << 8 | pointer[1]));
    f.write(number, 4);
}

// Rewrites, in the closed file, the row key of cell `cell` (from 0, in the page's order) of the
// table leaf page `page` as `key`, leaving every other byte as it was. Returns the key it
// replaced, or nothing (and writes nothing) when the page is no table leaf, has no such cell, or
// the new key would take more or fewer bytes than the old one.
inline std::optional<std::int64_t> setKeyOfCell(const std::filesystem::path& file, int page,
                                                int cell, std::int64_t key) {
    const int pageSize = firstNumber(file, "PRAGMA page_size");
    const std::streamoff start = static_cast<std::streamoff>(page - 1) * pageSize;
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes(static_cast<std::size_t>(pageSize), '\0');
    f.seekg(start);
    if (!f.read(bytes.data(), pageSize))
        return std::nullopt;
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    const std::size_t header = page == 1 ? 100 : 0;
    if (at(header) != 0x0D || cell < 0 || cell >= (at(header + 3) << 8 | at(header + 4)))
        return std::nullopt;
    const std::size_t pointer = header + 8 + 2 * static_cast<std::size_t>(cell);
    std::size_t offset = at(pointer) << 8 | at(pointer + 1);
    while (at(offset) & 0x80) // the size of the row's values comes first
        ++offset;
    ++offset;
    std::int64_t old = 0;
    std::size_t width = 0;
    do
        old = old << 7 | (at(offset + width) & 0x7F);
    while (at(offset + width++) & 0x80);
    std::string encoded; // seven bits a byte, the high bit set on all but the last
    for (std::int64_t rest = key; encoded.empty() || rest > 0; rest >>= 7)
        encoded.insert(encoded.begin(),
                       static_cast<char>((rest & 0x7F) | (encoded.empty() ? 0 : 0x80)));
    if (encoded.size() != width)
        return std::nullopt;
    f.seekp(start + static_cast<std::streamoff>(offset));
    f.write(encoded.data(), static_cast<std::streamsize>(width));
    return old;
}

// Gives the first row of the table leaf page `page` (numbered from 1) of the closed file the
// rowid `rowid`, written in place: the new number must take as many bytes as the old one (both
// from 128 to 16383, say). The row reads as it did, but its rowid is out of order, which SQLite's
// checks report. Returns the rowid it had, or 0 when the page is no table leaf or the sizes
// differ (nothing is written then).
inline long long setFirstRowidOfLeaf(const std::filesystem::path& file, int page, long long rowid) {
    return setKeyOfCell(file, page, 0, rowid).value_or(0);
}

} // namespace testsupport
