// Maintenance of a database file in place: see live_database.h. Whether another connection
// committed between a copy and the write back is read from SQLite's data version of the file,
// which changes with every commit of any other connection, in this process or another.
#include "platform/dao/live_database.h"

#include "platform/dao/connection.h"
#include "platform/dao/errors.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace dao {

namespace {

void exec(sqlite3* db, const char* sql, const fs::path& named) {
    if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        failSqliteOnFile(db, rc, named);
}

// Ends the connection's open transaction, if any, keeping nothing of it.
void endTransaction(sqlite3* db) {
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() {
        if (db)
            sqlite3_close_v2(db);
    }
};

void removeCopy(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
    fs::path journal = p;
    journal += "-journal";
    fs::remove(journal, ec);
}

// Makes `destination` as a new empty file with the database file's permissions and, where
// this process may give it, its group; never through a link, never over an existing entry.
void makeCopyFile(const fs::path& destination, const fs::path& live) {
    struct stat st {};
    if (::stat(live.c_str(), &st) != 0)
        fail(kFileNotFound, "The database file " + live.string() + " does not exist.");
    const int fd =
        ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            fail(kDatabaseExists, "A copy of the database file " + live.string() +
                                      " cannot be made: its name is taken.");
        fail(kCannotOpen, "A copy of the database file " + live.string() +
                              " cannot be made: " + std::strerror(err) + ".");
    }
    mode_t mode = (st.st_mode & 0777) | 0600;
    // A copy readable by a group the database file's readers are not in would widen access.
    if (st.st_gid != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0)
        mode &= ~static_cast<mode_t>(070);
    const bool ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (!ok) {
        removeCopy(destination);
        fail(kCannotOpen,
             "A copy of the database file " + live.string() + " cannot be given its permissions.");
    }
}

std::int64_t pageCount(sqlite3* db, const fs::path& named) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &s, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(s);
    const std::int64_t pages = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW)
        failSqliteOnFile(db, rc, named);
    return pages;
}

void syncToDisk(const fs::path& p, const fs::path& live) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        fail(kDiskError,
             "The copy of the database file " + live.string() + " could not be written to disk.");
}

} // namespace

LiveDatabase::LiveDatabase(const fs::path& path) : path_(path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec); // through a link to what it names
    if (!fs::exists(st))
        fail(kFileNotFound, "The database file " + path.string() + " does not exist.");
    if (fs::is_directory(st))
        fail(kCannotOpen, path.string() + " is a folder, not a database file.");
    if (!fs::is_regular_file(st))
        fail(kCannotOpen, path.string() + " is not a database file.");
    const int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        if (rc != SQLITE_OK)
            failSqliteOnFile(db_, rc, path);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kLockWaitMs);
        if (sqlite3_db_readonly(db_, "main") == 1)
            fail(kCannotOpen, "The database file " + path.string() + " cannot be changed.");
        // The first read finds a file that is no database, and rolls back what a writer that
        // died left unfinished.
        exec(db_, "SELECT count(*) FROM sqlite_master", path_);
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

LiveDatabase::~LiveDatabase() {
    if (db_)
        sqlite3_close_v2(db_);
}

unsigned LiveDatabase::dataVersion() const {
    unsigned version = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

void LiveDatabase::backupTo(const fs::path& destination) {
    copied_ = false;
    makeCopyFile(destination, path_);
    try {
        Handle out;
        if (int rc = sqlite3_open_v2(
                destination.c_str(), &out.db,
                SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, nullptr);
            rc != SQLITE_OK)
            failSqliteOnFile(out.db, rc, path_);
        sqlite3_extended_result_codes(out.db, 1);
        // A scratch file until it is complete: no journal, one sync at the end.
        exec(out.db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", path_);
        // One read transaction spans the version noted and the pages copied.
        exec(db_, "BEGIN; SELECT count(*) FROM sqlite_master", path_);
        const unsigned version = dataVersion();
        sqlite3_backup* backup = sqlite3_backup_init(out.db, "main", db_, "main");
        if (!backup)
            failSqliteOnFile(out.db, sqlite3_errcode(out.db), path_);
        const int rc = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            failSqliteOnFile(out.db, rc, path_);
        if (finished != SQLITE_OK)
            failSqliteOnFile(out.db, finished, path_);
        exec(db_, "COMMIT", path_);
        if (int rc2 = sqlite3_close(out.db); rc2 != SQLITE_OK)
            failSqliteOnFile(out.db, rc2, path_);
        out.db = nullptr;
        syncToDisk(destination, path_);
        copiedVersion_ = version;
        copied_ = true;
    } catch (...) {
        endTransaction(db_);
        removeCopy(destination);
        throw;
    }
}

void LiveDatabase::compact() {
    copied_ = false;
    exec(db_, "VACUUM", path_);
    // The query planner's statistics, from a bounded sample of each index: a few milliseconds
    // on any file. Without them SQLite takes an index on a value two cases in three share for
    // as selective as one on a case's own rows. They are no part of the data: when they cannot
    // be taken (another user's lock, say), the old ones stay and the compaction stands.
    sqlite3_exec(db_, "PRAGMA analysis_limit = 1000; ANALYZE", nullptr, nullptr, nullptr);
}

void LiveDatabase::restoreFrom(const fs::path& source) {
    if (!copied_)
        fail(kLocked, "The database file " + path_.string() +
                          " was not copied first, so nothing is written over it.");
    Handle in;
    if (int rc = sqlite3_open_v2(source.c_str(), &in.db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        rc != SQLITE_OK)
        failSqliteOnFile(in.db, rc, path_);
    sqlite3_extended_result_codes(in.db, 1);
    if (pageCount(in.db, path_) <= 0) // it would be written over the file in the first step
        fail(kDamagedFile,
             "The copy to be written over the database file " + path_.string() + " is empty.");
    sqlite3_backup* backup = sqlite3_backup_init(db_, "main", in.db, "main");
    if (!backup)
        failSqliteOnFile(db_, sqlite3_errcode(db_), path_);
    // A step of no pages takes the write lock on the file: from then on no other connection
    // can commit, and whether one did since the copy can be asked.
    int rc = sqlite3_backup_step(backup, 0);
    if (rc == SQLITE_OK && dataVersion() != copiedVersion_) {
        sqlite3_backup_finish(backup);
        copied_ = false;
        fail(kLocked, "The database file " + path_.string() +
                          " was changed by another user while it was being repaired; it is left "
                          "as it is.");
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup); // rolls back an unfinished copy
    copied_ = false;
    if (rc != SQLITE_DONE)
        failSqliteOnFile(db_, rc, path_);
    if (finished != SQLITE_OK)
        failSqliteOnFile(db_, finished, path_);
}

} // namespace dao
