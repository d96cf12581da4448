// Maintenance of a database file in place: see live_database.h. Whether another connection
// committed between a copy and the write back is read from SQLite's data version of the file,
// which changes with every commit of any other connection, in this process or another.
#include "platform/dao/live_database.h"

#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/no_room.h"
#include "platform/dao/sqlite_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace dao {

namespace {

// Sampled numbers of a few rows move between two samples of the same table.
constexpr std::int64_t kStatisticsSlack = 10;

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

// The query planner's statistics by table and index: the numbers each states, the rows of the
// table first. Nothing when the file has none.
using Statistics = std::map<std::pair<std::string, std::string>, std::vector<std::int64_t>>;

std::optional<Statistics> statistics(sqlite3* db) {
    PreparedStatement s(db, "SELECT tbl, coalesce(idx, ''), stat FROM sqlite_stat1");
    if (!s.stmt)
        return std::nullopt;
    const auto text = [&s](int column) {
        const auto* v = sqlite3_column_text(s.stmt, column);
        return std::string(v ? reinterpret_cast<const char*>(v) : "");
    };
    Statistics found;
    while (sqlite3_step(s.stmt) == SQLITE_ROW) {
        std::vector<std::int64_t>& numbers = found[{text(0), text(1)}];
        std::istringstream in(text(2));
        for (std::int64_t n = 0; in >> n;)
            numbers.push_back(n);
    }
    return found;
}

// Whether two sets of statistics would lead the planner apart: an index or table in one only,
// or a number that more than doubled or halved (past a few rows, which sampling moves).
bool farApart(const Statistics& a, const Statistics& b) {
    if (a.size() != b.size())
        return true;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.size() != j->second.size())
            return true;
        for (std::size_t k = 0; k < i->second.size(); ++k)
            if (std::max(i->second[k], j->second[k]) >
                2 * std::min(i->second[k], j->second[k]) + kStatisticsSlack)
                return true;
    }
    return false;
}

// Takes the query planner's statistics from a bounded sample of each index (a few milliseconds
// on any file) and keeps them when the file had none or they differ far from those it has:
// another commit, with its syncs, only when it changes what the planner does. Without them
// SQLite takes an index on a value two cases in three share for as selective as one on a
// case's own rows. They are no part of the data: when they cannot be taken (another user's
// lock, say), the old ones stay.
void refreshStatistics(sqlite3* db) {
    if (sqlite3_exec(db, "PRAGMA analysis_limit = 1000; BEGIN IMMEDIATE", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        endTransaction(db);
        return;
    }
    const std::optional<Statistics> before = statistics(db);
    bool keep = sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (keep && before)
        keep = farApart(*before, statistics(db).value_or(Statistics{}));
    if (keep)
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    endTransaction(db);
}

} // namespace

LiveDatabase::LiveDatabase(const fs::path& path, LockWait wait) : path_(path) {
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
        // A save's wait is the connection's, the same for every statement.
        sqlite3_busy_timeout(db_,
                             wait == LockWait::AsASave ? Connection::kLockWaitMs : kLockWaitMs);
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
        for (const int result : {rc == SQLITE_DONE ? SQLITE_OK : rc, finished})
            if (result != SQLITE_OK) {
                failIfNoRoom(out.get(), result, destination.parent_path(),
                             "a copy of the database file");
                failSqliteOnFile(out.get(), result, path_);
            }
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

FileDamage LiveDatabase::damage(const SchemaDef& expected) {
    {
        // One finding is enough: the check stops at the first.
        PreparedStatement check(db_, "PRAGMA quick_check(1)");
        const int rc = check.stmt ? sqlite3_step(check.stmt) : check.rc;
        const auto* answer = rc == SQLITE_ROW ? sqlite3_column_text(check.stmt, 0) : nullptr;
        if (rc == SQLITE_ROW && answer &&
            std::string_view(reinterpret_cast<const char*>(answer)) != "ok") {
            // The finding, without the line that names the schema it is in.
            std::string finding = reinterpret_cast<const char*>(answer);
            if (finding.starts_with("*** ") && finding.find('\n') != std::string::npos)
                finding.erase(0, finding.find('\n') + 1);
            return {finding, false};
        }
        const int primary = rc & 0xFF;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            failSqliteOnFile(db_, rc, path_); // in use, not damaged
        if (rc != SQLITE_ROW || !answer)
            return {std::string("the check of its pages failed: ") + sqlite3_errmsg(db_), false};
    }
    try {
        return {dao::tableDifference(db_, expected), true};
    } catch (const runtime::Error& e) {
        if (e.number() == kLocked)
            throw;
        return {"its tables cannot be read: " + e.description(), false};
    }
}

std::string LiveDatabase::tableDifference(const SchemaDef& expected) {
    try {
        return dao::tableDifference(db_, expected);
    } catch (const runtime::Error& e) {
        if (e.number() == kLocked)
            throw;
        return {};
    }
}

void LiveDatabase::compact() {
    copied_ = false;
    try {
        execSql(db_, "VACUUM", path_);
    } catch (const runtime::Error&) {
        failIfNoRoom(db_, sqlite3_extended_errcode(db_), path_.parent_path(),
                     "the compacted database file");
        throw;
    }
    refreshStatistics(db_);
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
    for (const int result : {rc == SQLITE_DONE ? SQLITE_OK : rc, finished})
        if (result != SQLITE_OK) {
            failIfNoRoom(db_, result, path_.parent_path(), "the repaired database file");
            failSqliteOnFile(db_, result, path_);
        }
}

} // namespace dao
