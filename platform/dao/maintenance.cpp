// Compaction (SQLite's VACUUM INTO a scratch file that then takes the destination name), the
// read-only check (integrity check, then the catalogue against the tables) and repair
// (integrity check; when damaged, a rebuild into a new file of the tables and indexes and every
// row that can still be read, see row_salvage.h).
#include "platform/dao/maintenance.h"

#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/refusals.h"
#include "platform/dao/row_salvage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace dao {

namespace {

fs::path scratchFor(const fs::path& p, const char* what) {
    fs::path s = p;
    s += std::string(".") + what + "-" + std::to_string(::getpid());
    return s;
}

void removeScratch(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
    fs::path journal = p;
    journal += "-journal";
    fs::remove(journal, ec);
}

// Gives `from` the name `to` without replacing a file that exists under it.
void publish(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        int err = errno;
        removeScratch(from);
        if (err == EEXIST)
            fail(kDatabaseExists, "The file " + to.string() + " already exists.");
        fail(kCannotOpen,
             "The file " + to.string() + " cannot be written: " + std::strerror(err) + ".");
    }
    removeScratch(from);
}

struct RawDb {
    sqlite3* db = nullptr;
    ~RawDb() {
        if (db)
            sqlite3_close_v2(db);
    }
};

struct RawStmt {
    sqlite3_stmt* stmt = nullptr;
    ~RawStmt() { sqlite3_finalize(stmt); }
};

void exec(sqlite3* db, const std::string& sql) {
    Statement s(db, sql);
    s.run();
}

// Whether the file passes SQLite's integrity check; a failure to run it counts as damage.
bool sound(sqlite3* db) {
    RawStmt s;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s.stmt, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_step(s.stmt) != SQLITE_ROW)
        return false;
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    return text && std::strcmp(text, "ok") == 0;
}

RepairReport rebuild(sqlite3* damaged, const fs::path& path, const fs::path& repaired) {
    struct Entry {
        std::string type, name, table, sql;
        std::int64_t rootPage;
    };
    std::vector<Entry> entries;
    {
        RawStmt s;
        int rc = sqlite3_prepare_v2(damaged,
                                    "SELECT type, name, tbl_name, sql, rootpage FROM sqlite_master "
                                    "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE "
                                    "'\\' ORDER BY type = 'index', rowid",
                                    -1, &s.stmt, nullptr);
        auto text = [&s](int column) {
            const auto* v = sqlite3_column_text(s.stmt, column);
            return std::string(v ? reinterpret_cast<const char*>(v) : "");
        };
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(s.stmt)) != SQLITE_ROW)
                break;
            entries.push_back(
                {text(0), text(1), text(2), text(3), sqlite3_column_int64(s.stmt, 4)});
        }
        if (rc != SQLITE_DONE || entries.empty())
            failWithDetail(kDamagedFile,
                           "The database file " + path.string() +
                               " is damaged beyond repair: its list of tables is unreadable.",
                           sqlite3_errmsg(damaged));
    }
    RepairReport report{true, {}};
    // The rebuilt file is readable by whom the damaged one is, no one else.
    struct stat st {};
    const int fd =
        ::stat(path.c_str(), &st) == 0
            ? ::open(repaired.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
            : -1;
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            fail(kDatabaseExists, "The file " + repaired.string() + " already exists.");
        fail(kCannotOpen, "The database file " + path.string() +
                              " cannot be rebuilt: " + std::strerror(err) + ".");
    }
    try {
        const bool given = ::fchmod(fd, (st.st_mode & 0777) | 0600) == 0;
        const int err = errno;
        ::close(fd);
        if (!given)
            fail(kCannotOpen, "The database file " + path.string() +
                                  " cannot be rebuilt: " + std::strerror(err) + ".");
        RawDb fresh;
        if (int rc = sqlite3_open_v2(repaired.c_str(), &fresh.db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
            rc != SQLITE_OK)
            failSqliteOnFile(fresh.db, rc, repaired);
        sqlite3_extended_result_codes(fresh.db, 1);
        exec(fresh.db, "BEGIN");
        for (const auto& e : entries) // tables first, then indexes, so duplicates are dropped
            exec(fresh.db, e.sql);
        for (const auto& e : entries) {
            if (e.type != "table")
                continue;
            std::vector<std::string> indexes;
            for (const auto& i : entries)
                if (i.type == "index" && i.table == e.name)
                    indexes.push_back(i.name);
            RowsLost lost = salvageTable(damaged, fresh.db, path, e.name, e.rootPage, indexes);
            if (lost.rows > 0 || !lost.exact)
                report.lost.push_back(std::move(lost));
        }
        // AutoNumber counters: never lower than before the damage.
        RawStmt seq;
        if (sqlite3_prepare_v2(damaged, "SELECT name, seq FROM sqlite_sequence", -1, &seq.stmt,
                               nullptr) == SQLITE_OK) {
            Statement raise(fresh.db,
                            "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
            Statement add(fresh.db, "INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE "
                                    "NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)");
            while (sqlite3_step(seq.stmt) == SQLITE_ROW) {
                std::string name = reinterpret_cast<const char*>(sqlite3_column_text(seq.stmt, 0));
                for (Statement* s : {&raise, &add}) {
                    s->reset();
                    s->bindText(1, name);
                    s->bindInt64(2, sqlite3_column_int64(seq.stmt, 1));
                    s->run();
                }
            }
        }
        exec(fresh.db, "COMMIT");
        if (!sound(fresh.db))
            fail(kDamagedFile, "The database file " + path.string() + " could not be repaired.");
    } catch (...) {
        removeScratch(repaired);
        throw;
    }
    return report;
}

} // namespace

void compactDatabase(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    if (fs::exists(destination, ec))
        fail(kDatabaseExists, "The file " + destination.string() + " already exists.");
    auto c = Connection::open(source, Connection::Mode::ReadOnly);
    fs::path scratch = scratchFor(destination, "compacting");
    removeScratch(scratch);
    try {
        Statement vacuum(c->handle(), "VACUUM INTO ?1");
        vacuum.bindText(1, scratch.string());
        vacuum.run();
    } catch (...) {
        removeScratch(scratch);
        throw;
    }
    c->close();
    publish(scratch, destination);
}

void checkDatabase(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        fail(kFileNotFound, "The database file " + path.string() + " does not exist.");
    RawDb db;
    if (int rc = sqlite3_open_v2(path.c_str(), &db.db, SQLITE_OPEN_READONLY, nullptr);
        rc != SQLITE_OK)
        failSqliteOnFile(db.db, rc, path);
    sqlite3_extended_result_codes(db.db, 1);
    // A name in double quotes that names no column must fail, not become a text.
    sqlite3_db_config(db.db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    {
        RawStmt s;
        int rc = sqlite3_prepare_v2(db.db, "PRAGMA integrity_check", -1, &s.stmt, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW)
            failSqliteOnFile(db.db, rc, path); // 3343 not a database, 3049 damaged
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        if (!text || std::strcmp(text, "ok") != 0)
            failWithDetail(kDamagedFile, "The database file " + path.string() + " is damaged.",
                           text ? text : "no answer to the integrity check");
    }
    Catalogue catalogue = Catalogue::read(db.db);
    for (const TableInfo& t : catalogue.tables()) {
        // Preparing a read of every catalogued column finds a missing table or column.
        std::string columns;
        for (const auto& c : t.columns)
            columns += (columns.empty() ? "" : ", ") + quoteName(c.name);
        RawStmt s;
        if (sqlite3_prepare_v2(
                db.db, ("SELECT " + columns + " FROM " + quoteName(t.name) + " LIMIT 0").c_str(),
                -1, &s.stmt, nullptr) != SQLITE_OK)
            failWithDetail(kDamagedFile,
                           "The database file " + path.string() + " lacks table " + t.name +
                               " or one of its columns.",
                           sqlite3_errmsg(db.db));
        for (const auto& ix : t.indexes) {
            if (ix.sqliteName.empty())
                continue;
            RawStmt probe;
            sqlite3_prepare_v2(db.db,
                               "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1", -1,
                               &probe.stmt, nullptr);
            sqlite3_bind_text(probe.stmt, 1, ix.sqliteName.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(probe.stmt) != SQLITE_ROW)
                fail(kDamagedFile, "The database file " + path.string() + " lacks index " +
                                       ix.def.name + " of table " + t.name + ".");
        }
    }
}

RepairReport repairDatabase(const fs::path& path, const fs::path& repaired) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        fail(kFileNotFound, "The database file " + path.string() + " does not exist.");
    RawDb db;
    if (int rc = sqlite3_open_v2(path.c_str(), &db.db, SQLITE_OPEN_READONLY, nullptr);
        rc != SQLITE_OK)
        failSqliteOnFile(db.db, rc, path);
    sqlite3_extended_result_codes(db.db, 1);
    if (sound(db.db)) {
        Catalogue::read(db.db); // a sound SQLite file must still be one of ours
        return {};
    }
    {
        RawStmt probe;
        int rc = sqlite3_prepare_v2(db.db, "SELECT count(*) FROM sqlite_master", -1, &probe.stmt,
                                    nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(probe.stmt);
        if ((sqlite3_extended_errcode(db.db) & 0xFF) == SQLITE_NOTADB)
            fail(kNotADatabase, "The file " + path.string() + " is not a database.");
    }
    return rebuild(db.db, path, repaired);
}

} // namespace dao
