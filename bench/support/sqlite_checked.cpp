// Checked plain SQLite: see sqlite_checked.h.
#include "bench/support/sqlite_checked.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace benchsupport {

// SQLITE_ROW and SQLITE_DONE count as success too, so step results pass through here. Without a
// handle, only the code's generic text is available for the message.
void check(sqlite3* db, int rc, std::string_view what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " +
                                 (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

// No callback is given, so any rows the SQL returns are dropped. The message names the SQL itself.
void exec(sqlite3* db, const std::string& sql) {
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

void expectCount(long long counted, long long expected, std::string_view what) {
    if (counted != expected)
        throw std::runtime_error(std::string(what) + ": " + std::to_string(counted) + " where " +
                                 std::to_string(expected) + " were expected");
}

// NOMUTEX means the connection does no locking of its own, so it must stay on one thread. A failed
// open can still hand back a handle, so its message is read before the handle is closed.
PlainFile::PlainFile(const std::filesystem::path& file, bool readWrite) {
    const int rc = sqlite3_open_v2(
        file.c_str(), &db_,
        (readWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        throw std::runtime_error("open " + file.string() + ": " + message);
    }
}

PlainFile::~PlainFile() {
    sqlite3_close(db_);
}

PlainStatement::PlainStatement(sqlite3* db, const std::string& sql) : db_(db) {
    check(db, sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr),
          "prepare " + sql);
}

PlainStatement::~PlainStatement() {
    sqlite3_finalize(stmt_);
}

void PlainStatement::bindInt(int at, std::int64_t value) {
    check(db_, sqlite3_bind_int64(stmt_, at, value), "bind");
}

void PlainStatement::bindDouble(int at, double value) {
    check(db_, sqlite3_bind_double(stmt_, at, value), "bind");
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view may end right after the call.
void PlainStatement::bindText(int at, std::string_view value) {
    check(db_,
          sqlite3_bind_text(stmt_, at, value.data(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT),
          "bind");
}

void PlainStatement::bindNull(int at) {
    check(db_, sqlite3_bind_null(stmt_, at), "bind");
}

int PlainStatement::parameterCount() const {
    return sqlite3_bind_parameter_count(stmt_);
}

// The error message is read before reset, and reset is done before throwing so the statement can
// be stepped again.
bool PlainStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw std::runtime_error(std::string("step ") + sqlite3_sql(stmt_) + ": " + message);
}

// Throws if the statement yields a row. The reset lets new values be bound and run again, as
// fillTable does once per row.
void PlainStatement::run() {
    if (step())
        throw std::runtime_error(std::string("a row from ") + sqlite3_sql(stmt_));
    reset();
}

void PlainStatement::reset() {
    check(db_, sqlite3_reset(stmt_), "reset");
}

// The view points into SQLite's row buffer and lasts only until the next step, reset or finalize.
// Null gives an empty view.
std::string_view PlainStatement::text(int col) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
             : std::string_view();
}

std::int64_t PlainStatement::integer(int col) const {
    return sqlite3_column_int64(stmt_, col);
}

int PlainStatement::columns() const {
    return sqlite3_column_count(stmt_);
}

double PlainStatement::real(int col) const {
    return sqlite3_column_double(stmt_, col);
}

std::size_t PlainStatement::bytes(int col) const {
    return static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col));
}

// stmt_ is cleared before check can throw, so the destructor's later finalize has nothing to
// finalize.
void PlainStatement::finalize() {
    const int rc = sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    check(db_, rc, "finalize");
}

// Each entry's upper-case key is made once, not at every comparison. The stable sort keeps entries
// with equal keys in the order the rows came. DoNotOptimize keeps the sorted list from being
// optimised away, and the count returned is meant for expectCount.
long fillSortedOnce(PlainStatement& rows, int textColumn) {
    struct Entry {
        std::string key;
        std::string text;
        std::int64_t id;
    };
    std::vector<Entry> list;
    while (rows.step()) {
        std::string text(rows.text(textColumn));
        list.push_back({runtime::ucase(text), std::move(text), rows.integer(0)});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    benchmark::DoNotOptimize(list.data());
    return static_cast<long>(list.size());
}

} // namespace benchsupport
