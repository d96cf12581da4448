// The one kit through which the program handles SQLite files as files: opening one, running
// statements on it, making a new file with chosen permissions, writing a file to disk, giving a
// finished scratch file its name, and removing a file with SQLite's companions of it. The copy,
// compaction and write back of a database file that stays in place (live_database.h) and the
// check and repair of a closed one (maintenance.h) are built on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// Opens `path` with SQLite's open flags, extended result codes on. A failure throws, naming the
// file `named`; nothing stays open then.
sqlite3* openSqliteFile(const std::filesystem::path& path, int flags,
                        const std::filesystem::path& named);

// Runs statements without results. A failure throws, naming the file `named`, or when none is
// given with the statement as its detail.
void execSql(sqlite3* db, std::string_view sql, const std::filesystem::path& named = {});

// An SQLite file open for one piece of work, closed at the end, an unfinished transaction
// rolled back.
class SqliteFile {
public:
    SqliteFile(const std::filesystem::path& path, int flags, const std::filesystem::path& named)
        : db_(openSqliteFile(path, flags, named)) {}
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    sqlite3* get() const { return db_; }
    // Closes the file now; a failure (a statement still open, say) throws, naming the file
    // `named`.
    void close(const std::filesystem::path& named);

private:
    sqlite3* db_ = nullptr;
};

// A statement prepared without throwing, finalised at the end. A failure leaves `stmt` null;
// the connection's error says why.
struct PreparedStatement {
    PreparedStatement(sqlite3* db, std::string_view sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    sqlite3_stmt* stmt = nullptr;
    int rc = 0; // the result of preparing
};

// The first column of the first row of `sql` as an integer; nothing when it gives no row.
std::optional<std::int64_t> firstInteger(sqlite3* db, std::string_view sql);

// SQLite's integrity check of the file: "ok" when sound, else the first damage it reports. A
// failure to run it leaves the answer empty and returns the result code (SQLITE_ROW when it ran).
int integrityCheck(sqlite3* db, std::string& answer);

// Makes `path` a new empty file with `mode`, never through a link nor in place of an entry under
// that name. When `group` is given the file takes that group where this process may give it,
// and otherwise loses the group's access. Returns 0, or the errno of what failed (EEXIST: the
// name is taken); nothing is left behind on a failure.
int makeNewFile(const std::filesystem::path& path, mode_t mode,
                std::optional<gid_t> group = std::nullopt);

// Makes a new empty file with `mode` beside `name`, under a name that no entry of the folder
// holds, nor SQLite's companions of it ("<name>.<tag>-" and six letters or digits), created
// exclusively, never through a link; answers its path. Whatever later goes under that name and
// its companions is the caller's own, to remove with removeWithCompanions. 3051 when the folder
// takes no new file; `what` names the file for the message ("The database file <name>").
std::filesystem::path makeScratchFile(const std::filesystem::path& name, std::string_view tag,
                                      mode_t mode, std::string_view what);

// Writes the file's content to disk; false when that failed.
bool syncFile(const std::filesystem::path& path);

// Gives the finished scratch file `scratch` the name `name` without ever replacing a file that
// is there, then removes the scratch name. 3204 when the name is taken, 3051 when it cannot be
// written; `what` names the file for the message ("The database file <name>"). The scratch
// file is removed in every case.
void publish(const std::filesystem::path& scratch, const std::filesystem::path& name,
             std::string_view what);

// Removes the file and SQLite's companions of it (its journal, write-ahead log and shared
// memory). Only plain files go: a folder, link or special file under such a name stays. Never
// fails.
void removeWithCompanions(const std::filesystem::path& path);

} // namespace dao
