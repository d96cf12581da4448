// The read-only check (integrity check, then the catalogue against the tables) and repair
// (integrity check; when damaged, a rebuild into a new file of the tables and indexes and every
// row that can still be read, see row_salvage.h, with its AutoNumber counters never lowered,
// see autonumber_counters.h; a rebuild that finds no room on the disk says so, see no_room.h).
#include "platform/dao/maintenance.h"

#include "platform/dao/autonumber_counters.h"
#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/no_room.h"
#include "platform/dao/refusals.h"
#include "platform/dao/row_salvage.h"
#include "platform/dao/sqlite_file.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace dao {

namespace {

// Whether the file passes SQLite's integrity check; a failure to run it counts as damage.
bool sound(sqlite3* db) {
    std::string answer;
    return integrityCheck(db, answer) == SQLITE_ROW && answer == "ok";
}

RepairReport rebuild(sqlite3* damaged, const fs::path& path, const fs::path& repaired,
                     const std::vector<fs::path>& keptCopies) {
    struct Entry {
        std::string type, name, table, sql;
        std::int64_t rootPage;
    };
    std::vector<Entry> entries;
    {
        PreparedStatement s(damaged,
                            "SELECT type, name, tbl_name, sql, rootpage FROM sqlite_master "
                            "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE "
                            "'\\' ORDER BY type = 'index', rowid");
        int rc = s.rc;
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
    const int err =
        ::stat(path.c_str(), &st) == 0 ? makeNewFile(repaired, (st.st_mode & 0777) | 0600) : errno;
    if (err == EEXIST)
        fail(kDatabaseExists, "The file " + repaired.string() + " already exists.");
    if (err != 0)
        fail(kCannotOpen, "The database file " + path.string() +
                              " cannot be rebuilt: " + std::strerror(err) + ".");
    try {
        SqliteFile fresh(repaired, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, repaired);
        try {
            execSql(fresh.get(), "BEGIN");
            for (const auto& e : entries) // tables first, then indexes, so duplicates are dropped
                execSql(fresh.get(), e.sql);
            std::vector<std::pair<std::string, std::int64_t>> highestKeys; // by table
            for (const auto& e : entries) {
                if (e.type != "table")
                    continue;
                std::vector<std::string> indexes;
                for (const auto& i : entries)
                    if (i.type == "index" && i.table == e.name)
                        indexes.push_back(i.name);
                TableSalvage salvage =
                    salvageTable(damaged, fresh.get(), path, e.name, e.rootPage, indexes);
                highestKeys.emplace_back(e.name, salvage.highestKey);
                if (salvage.lost.rows > 0 || !salvage.lost.exact)
                    report.lost.push_back(std::move(salvage.lost));
            }
            // AutoNumber counters: never lower than the damaged file's, a kept copy's or a key
            // held.
            AutoNumberCounters counters(fresh.get());
            report.countersRead = counters.raiseFrom(damaged);
            for (const fs::path& copy : keptCopies)
                counters.raiseFrom(copy);
            for (const auto& [table, key] : highestKeys)
                counters.raise(table, key);
            execSql(fresh.get(), "COMMIT");
        } catch (const runtime::Error&) {
            // A write into the rebuilt file that found no room is said as such.
            failIfNoRoom(fresh.get(), sqlite3_extended_errcode(fresh.get()), repaired.parent_path(),
                         "the repaired copy of the database file");
            throw;
        }
        if (!sound(fresh.get()))
            fail(kDamagedFile, "The database file " + path.string() + " could not be repaired.");
    } catch (...) {
        removeWithCompanions(repaired);
        throw;
    }
    return report;
}

} // namespace

void checkDatabase(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        fail(kFileNotFound, "The database file " + path.string() + " does not exist.");
    const SqliteFile file(path, SQLITE_OPEN_READONLY, path);
    sqlite3* db = file.get();
    // A name in double quotes that names no column must fail, not become a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    {
        std::string answer;
        if (const int rc = integrityCheck(db, answer); rc != SQLITE_ROW)
            failSqliteOnFile(db, rc, path); // 3343 not a database, 3049 damaged
        if (answer != "ok")
            failWithDetail(kDamagedFile, "The database file " + path.string() + " is damaged.",
                           answer.empty() ? "no answer to the integrity check" : answer);
    }
    Catalogue catalogue = Catalogue::read(db);
    for (const TableInfo& t : catalogue.tables()) {
        // Preparing a read of every catalogued column finds a missing table or column.
        std::string columns;
        for (const auto& c : t.columns)
            columns += (columns.empty() ? "" : ", ") + quoteName(c.name);
        if (!PreparedStatement(db, "SELECT " + columns + " FROM " + quoteName(t.name) + " LIMIT 0")
                 .stmt)
            failWithDetail(kDamagedFile,
                           "The database file " + path.string() + " lacks table " + t.name +
                               " or one of its columns.",
                           sqlite3_errmsg(db));
        for (const auto& ix : t.indexes) {
            if (ix.sqliteName.empty())
                continue;
            PreparedStatement probe(
                db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1");
            sqlite3_bind_text(probe.stmt, 1, ix.sqliteName.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(probe.stmt) != SQLITE_ROW)
                fail(kDamagedFile, "The database file " + path.string() + " lacks index " +
                                       ix.def.name + " of table " + t.name + ".");
        }
    }
}

RepairReport repairDatabase(const fs::path& path, const fs::path& repaired,
                            const std::vector<fs::path>& keptCopies) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        fail(kFileNotFound, "The database file " + path.string() + " does not exist.");
    const SqliteFile file(path, SQLITE_OPEN_READONLY, path);
    sqlite3* db = file.get();
    if (sound(db)) {
        Catalogue::read(db); // a sound SQLite file must still be one of ours
        return {};
    }
    firstInteger(db, "SELECT count(*) FROM sqlite_master");
    if ((sqlite3_extended_errcode(db) & 0xFF) == SQLITE_NOTADB)
        fail(kNotADatabase, "The file " + path.string() + " is not a database.");
    return rebuild(db, path, repaired, keptCopies);
}

} // namespace dao
