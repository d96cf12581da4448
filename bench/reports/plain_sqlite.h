// The floors' SQLite calls, each checked: a file opened, a statement prepared, bound, stepped
// and finalised by plain sqlite3 calls, any failure thrown as std::runtime_error with SQLite's
// message, so that a floor never counts work that did not happen.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace reportbench {

class PlainFile {
public:
    PlainFile(const std::filesystem::path& file, bool readOnly);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class PlainStatement {
public:
    PlainStatement(const PlainFile& file, const std::string& sql);
    ~PlainStatement();
    PlainStatement(const PlainStatement&) = delete;
    PlainStatement& operator=(const PlainStatement&) = delete;

    void bindText(int index, const std::string& value);
    bool step(); // true: a row; false: done
    // The columns of the current row as SQLite gives them.
    int columns() const;
    long long integer(int column) const;
    double real(int column) const;
    std::size_t bytes(int column) const;
    void finalize(); // checked; the destructor finalises unchecked when this was not called

private:
    void check(int rc, const char* what) const;
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

} // namespace reportbench
