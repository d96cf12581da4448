// The kit for SQLite files as files: see sqlite_file.h.
#include "platform/dao/sqlite_file.h"

#include "platform/dao/connection.h"
#include "platform/dao/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace dao {

// sqlite3_open_v2 can hand back a handle even when it fails. That handle lets failSqliteOnFile
// read the message, and the catch closes it before the exception goes on.
sqlite3* openSqliteFile(const fs::path& path, int flags, const fs::path& named) {
    sqlite3* db = nullptr;
    if (const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr); rc != SQLITE_OK) {
        try {
            failSqliteOnFile(db, rc, named);
        } catch (...) {
            sqlite3_close_v2(db);
            throw;
        }
    }
    // With extended codes on, later result codes carry their detailed kind rather than only the
    // primary code.
    sqlite3_extended_result_codes(db, 1);
    return db;
}

void execSql(sqlite3* db, std::string_view sql, const fs::path& named) {
    // sqlite3_exec needs a zero-terminated text, hence the copy into a std::string.
    const int rc = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
    // With no file name, the failure is reported with the statement as its detail; otherwise it is
    // reported against the file.
    if (rc != SQLITE_OK && named.empty())
        failSqlite(db, rc, sql);
    if (rc != SQLITE_OK)
        failSqliteOnFile(db, rc, named);
}

SqliteFile::~SqliteFile() {
    // sqlite3_close_v2 accepts a null handle and does not refuse open statements, so this also
    // covers a file already closed by close().
    sqlite3_close_v2(db_);
}

void SqliteFile::close(const fs::path& named) {
    // Plain sqlite3_close refuses while statements remain. `db_` then stays set, and the
    // destructor closes it later.
    if (const int rc = sqlite3_close(db_); rc != SQLITE_OK)
        failSqliteOnFile(db_, rc, named);
    db_ = nullptr;
}

PreparedStatement::PreparedStatement(sqlite3* db, std::string_view sql)
    : rc(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr)) {
    if (rc != SQLITE_OK) {
        // Any statement left by a failed prepare is finalised, and `stmt` is set to null so users
        // test only that.
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

PreparedStatement::~PreparedStatement() {
    sqlite3_finalize(stmt);
}

std::optional<std::int64_t> firstInteger(sqlite3* db, std::string_view sql) {
    PreparedStatement s(db, sql);
    // A failed prepare, an empty result and a step error all give nothing. A Null in the column
    // reads as 0.
    if (!s.stmt || sqlite3_step(s.stmt) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(s.stmt, 0);
}

int integrityCheck(sqlite3* db, std::string& answer) {
    answer.clear();
    PreparedStatement s(db, "PRAGMA integrity_check");
    // When the prepare failed, its result code is returned unchanged and `answer` stays empty.
    const int rc = s.stmt ? sqlite3_step(s.stmt) : s.rc;
    if (rc == SQLITE_ROW)
        if (const auto* text = sqlite3_column_text(s.stmt, 0))
            answer = reinterpret_cast<const char*>(text);
    return rc;
}

int makeNewFile(const fs::path& path, mode_t mode, std::optional<gid_t> group) {
    // O_CREAT with O_EXCL refuses any existing entry, a link included, and the file starts as
    // 0600. No one else can open it before its mode is set.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    // A file readable by a group the readers of what it copies are not in would widen access.
    if (group && *group != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), *group) != 0)
        mode &= ~static_cast<mode_t>(070);
    const int err = ::fchmod(fd, mode) == 0 ? 0 : errno; // the mode past the umask
    ::close(fd);
    // A file whose mode could not be set is removed, so the caller finds nothing under the name.
    if (err != 0) {
        std::error_code ec;
        fs::remove(path, ec);
    }
    return err;
}

fs::path makeScratchFile(const fs::path& name, std::string_view tag, mode_t mode,
                         std::string_view what) {
    // The alphabet holds 36 letters and digits. Because sizeof also counts the terminating zero,
    // the last index is sizeof - 2, which is 35.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937_64 pick(seed());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    int err = EEXIST;
    // Up to 100 names are tried, and only while the last one was taken. Any other error ends the
    // loop at once and is the one reported.
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        // For example, "data.db" with tag "copy" gives "data.db.copy-" followed by six random
        // letters or digits.
        std::string candidate = name.string() + "." + std::string(tag) + "-";
        for (int i = 0; i < 6; ++i)
            candidate += kLetters[letter(pick)];
        // A journal or log left under the companion's name would be taken for the new file's.
        bool companion = false;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            struct stat st {};
            companion = companion || ::lstat((candidate + suffix).c_str(), &st) == 0;
        }
        // A name with a companion is skipped while `err` stays EEXIST, so the loop goes on to
        // another name.
        if (companion)
            continue;
        err = makeNewFile(candidate, mode);
        if (err == 0)
            return candidate;
    }
    // When all 100 names were taken, the message carries the EEXIST text.
    fail(kCannotOpen, std::string(what) + " cannot be written: " + std::strerror(err) + ".");
}

bool syncFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Fails when the path cannot be opened, a link included, or when fsync fails. The descriptor
    // is closed either way.
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

void publish(const fs::path& scratch, const fs::path& name, std::string_view what) {
    // A hard link gives the file its name without ever replacing one that appeared meanwhile.
    const int err = ::link(scratch.c_str(), name.c_str()) == 0 ? 0 : errno;
    // The scratch name is removed before any error is raised, so it goes in every case. On success
    // the data lives on under the new link.
    removeWithCompanions(scratch);
    if (err == EEXIST)
        fail(kDatabaseExists, std::string(what) + " already exists.");
    if (err != 0)
        fail(kCannotOpen, std::string(what) + " cannot be written: " + std::strerror(err) + ".");
}

// symlink_status does not follow links, so only regular files go. Errors land in `ec` and are
// ignored.
void removeWithCompanions(const fs::path& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::path p = path;
        p += suffix;
        if (fs::symlink_status(p, ec).type() == fs::file_type::regular)
            fs::remove(p, ec);
    }
}

} // namespace dao
