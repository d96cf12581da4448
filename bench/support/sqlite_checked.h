// Plain SQLite for the benchmarks' floors and files, every call checked: a call that fails
// throws std::runtime_error naming what failed and SQLite's message, so that a floor never
// times work that did not happen. A floor counts what it produced with these as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace benchsupport {

// Throws unless `rc` is SQLITE_OK, SQLITE_ROW or SQLITE_DONE.
void check(sqlite3* db, int rc, std::string_view what);

// Runs SQL statements on the file.
void exec(sqlite3* db, const std::string& sql);

// Throws when `counted` is not `expected`: a floor that made less (or more) than it should.
void expectCount(long long counted, long long expected, std::string_view what);

// An open database file, closed at the end.
class PlainFile {
public:
    explicit PlainFile(const std::filesystem::path& file, bool readWrite = true);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// A prepared statement, finalised at the end.
class PlainStatement {
public:
    PlainStatement(sqlite3* db, const std::string& sql);
    ~PlainStatement();
    PlainStatement(const PlainStatement&) = delete;
    PlainStatement& operator=(const PlainStatement&) = delete;

    void bindInt(int at, std::int64_t value);
    void bindDouble(int at, double value);
    void bindText(int at, std::string_view value);
    void bindNull(int at);
    int parameterCount() const;
    // True: a row is there; false: done.
    bool step();
    // Steps a statement that returns no rows (an INSERT, say) and resets it for its next values.
    void run();
    void reset();
    // The current row: how many columns, column `col` as text (empty for Null), as a number,
    // and how many bytes its value takes.
    int columns() const;
    std::string_view text(int col) const;
    std::int64_t integer(int col) const;
    double real(int col) const;
    std::size_t bytes(int col) const;
    // Finalises the statement, checked (the destructor finalises unchecked when this was not
    // called).
    void finalize();
    sqlite3_stmt* handle() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The floor of a list fill: a statement's rows stepped into a plain list of entries, the ID in
// column 0 and the text in column `textColumn`, then sorted once, stably, in the order the lists
// keep (each text's upper-case form made once, compared byte by byte). How many entries.
long fillSortedOnce(PlainStatement& rows, int textColumn);

} // namespace benchsupport
