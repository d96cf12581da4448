// The floors' checked SQLite calls: see plain_sqlite.h.
#include "bench/reports/plain_sqlite.h"

#include <sqlite3.h>
#include <stdexcept>

namespace reportbench {

// No SQLITE_OPEN_CREATE flag is given, so a missing file fails to open instead of being made
// empty.
PlainFile::PlainFile(const std::filesystem::path& file, bool readOnly) {
    const int rc = sqlite3_open_v2(
        file.c_str(), &db_, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when the open fails. Its message is read before the
        // handle is closed, and sqlite3_close on null does nothing.
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
}

PlainFile::~PlainFile() {
    sqlite3_close(db_);
}

PlainStatement::PlainStatement(const PlainFile& file, const std::string& sql) : db_(file.handle()) {
    check(sqlite3_prepare_v2(db_, sql.c_str(), -1, &st_, nullptr), "prepare");
    // SQL that is empty or holds only a comment prepares with SQLITE_OK but gives no statement, so
    // that case is thrown here.
    if (st_ == nullptr)
        throw std::runtime_error("no statement in: " + sql);
}

PlainStatement::~PlainStatement() {
    sqlite3_finalize(st_);
}

void PlainStatement::check(int rc, const char* what) const {
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db_));
}

void PlainStatement::bindText(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so `value` may be gone before the step.
    check(sqlite3_bind_text(st_, index, value.c_str(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT),
          "bind");
}

bool PlainStatement::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other result, such as busy or an error, is thrown, so a failed read is never counted as
    // finished.
    throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(db_));
}

int PlainStatement::columns() const {
    return sqlite3_column_count(st_);
}

long long PlainStatement::integer(int column) const {
    return sqlite3_column_int64(st_, column);
}

double PlainStatement::real(int column) const {
    return sqlite3_column_double(st_, column);
}

std::size_t PlainStatement::bytes(int column) const {
    return static_cast<std::size_t>(sqlite3_column_bytes(st_, column));
}

void PlainStatement::finalize() {
    const int rc = sqlite3_finalize(st_);
    // The pointer is cleared before the check, so the destructor does not finalise the statement a
    // second time when the check throws.
    st_ = nullptr;
    check(rc, "finalize");
}

} // namespace reportbench
