// Maintenance of a database file in place: see live_database.h. Whether another connection
// committed between a copy and the write back is read from SQLite's data version of the file,
// which changes with every commit of any other connection, in this process or another.
#include "platform/dao/live_database.h"

#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/sqlite_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace dao {

namespace {

// Ends the connection's open transaction, if any, keeping nothing of it.
void endTransaction(sqlite3* db) {
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Makes `destination` as a new empty file with the database file's permissions and, where
// this process may give it, its group; never through a link, never over an existing entry.
void makeCopyFile(const fs::path& destination, const fs::path& live) {
    struct stat st {};
    if (::stat(live.c_str(), &st) != 0)
        fail(kFileNotFound, "The database file " + live.string() + " does not exist.");
    const int err = makeNewFile(destination, (st.st_mode & 0777) | 0600, st.st_gid);
    if (err == EEXIST)
        fail(kDatabaseExists, "A copy of the database file " + live.string() +
                                  " cannot be made: its name is taken.");
    if (err != 0)
        fail(kCannotOpen, "A copy of the database file " + live.string() +
                              " cannot be made: " + std::strerror(err) + ".");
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
    db_ = openSqliteFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, path);
    try {
        sqlite3_busy_timeout(db_, kLockWaitMs);
        if (sqlite3_db_readonly(db_, "main") == 1)
            fail(kCannotOpen, "The database file " + path.string() + " cannot be changed.");
        // The first read finds a file that is no database, and rolls back what a writer that
        // died left unfinished.
        execSql(db_, "SELECT count(*) FROM sqlite_master", path_);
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
        SqliteFile out(destination,
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, path_);
        // A scratch file until it is complete: no journal, one sync at the end.
        execSql(out.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", path_);
        // One read transaction spans the version noted and the pages copied.
        execSql(db_, "BEGIN; SELECT count(*) FROM sqlite_master", path_);
        const unsigned version = dataVersion();
        sqlite3_backup* backup = sqlite3_backup_init(out.get(), "main", db_, "main");
        if (!backup)
            failSqliteOnFile(out.get(), sqlite3_errcode(out.get()), path_);
        const int rc = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            failSqliteOnFile(out.get(), rc, path_);
        if (finished != SQLITE_OK)
            failSqliteOnFile(out.get(), finished, path_);
        execSql(db_, "COMMIT", path_);
        out.close(path_);
        if (!syncFile(destination))
            fail(kDiskError, "The copy of the database file " + path_.string() +
                                 " could not be written to disk.");
        copiedVersion_ = version;
        copied_ = true;
    } catch (...) {
        endTransaction(db_);
        removeWithCompanions(destination);
        throw;
    }
}

void LiveDatabase::compact() {
    copied_ = false;
    execSql(db_, "VACUUM", path_);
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
    const SqliteFile in(source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                        path_);
    const std::optional<std::int64_t> pages = firstInteger(in.get(), "PRAGMA page_count");
    if (!pages)
        failSqliteOnFile(in.get(), sqlite3_errcode(in.get()), path_);
    if (*pages <= 0) // it would be written over the file in the first step
        fail(kDamagedFile,
             "The copy to be written over the database file " + path_.string() + " is empty.");
    sqlite3_backup* backup = sqlite3_backup_init(db_, "main", in.get(), "main");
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
