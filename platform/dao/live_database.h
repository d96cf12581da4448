// Maintenance of a database file that stays where it is: a copy taken with SQLite's online
// backup, compaction in place, and a repaired copy written back through the online backup.
// The file is changed only through SQLite and under its locking, never renamed or replaced, so
// its mode, owner, group, links and every other process's connection stay valid. A lock held
// by another connection is waited for briefly (kLockWaitMs), or as long as a save waits for one;
// past that the step gives up with 3260 and has changed nothing. A write that finds no room on the
// disk, or the file-size limit reached, fails with 3043 saying so and where (see no_room.h).
#pragma once

#include "platform/dao/schema_def.h"

#include <filesystem>
#include <string>

struct sqlite3;

namespace dao {

// What keeps a file from being kept as a good copy of the database.
struct FileDamage {
    std::string finding; // empty when there is none
    // The finding is that the file's tables or columns differ from the program's: no repair of
    // its pages mends that.
    bool inTables = false;
};

class LiveDatabase {
public:
    static constexpr int kLockWaitMs = 200;
    // How long each step waits for a lock another connection holds: briefly (kLockWaitMs), or
    // as long as a save waits for one.
    enum class LockWait { Brief, AsASave };

    // Opens an existing database file read-write, following a symbolic link; never creates
    // one. A change left unfinished by a writer that died is rolled back here. 3024 when the
    // file is missing, 3051 when it is a folder or cannot be written, 3343 when it is no
    // database, 3260 when another connection keeps it locked.
    explicit LiveDatabase(const std::filesystem::path& path, LockWait wait = LockWait::Brief);
    ~LiveDatabase();
    LiveDatabase(const LiveDatabase&) = delete;
    LiveDatabase& operator=(const LiveDatabase&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the database as last committed into `destination`, a new file made here (3204
    // when anything is under that name, a link included) with the database file's permissions
    // and, where this process may give it, its group (otherwise without group access). Pages
    // are copied as they are, damage included. The copy is on disk when this returns; on a
    // failure nothing of it is left. Failures name the database file.
    void backupTo(const std::filesystem::path& destination);

    // What keeps the file from being kept as a good copy of the database: the first finding of
    // SQLite's quick check (a page or row out of place), or else the first way its tables
    // differ from `expected` (see dao::tableDifference); no finding when there is none. Changes
    // nothing. 3260 when another connection keeps the file locked.
    FileDamage damage(const SchemaDef& expected);
    // The first way the file's tables differ from `expected`, whatever its pages' state; empty
    // when they do not, or when its tables cannot be read. 3260 as above.
    std::string tableDifference(const SchemaDef& expected);

    // Compacts the file in place (VACUUM), in one transaction of its own, then takes the
    // statistics the query planner chooses its indexes by (ANALYZE), where it can, and writes
    // them in another only when the file has none or its tables have moved far from what they
    // say (SQLite runs VACUUM in no transaction but its own).
    void compact();

    // Writes the database `source` over the file's content, in one transaction. Refused with
    // 3260, the file left as it was, when another connection has committed a change to it
    // since the last backupTo, or when there was no backupTo.
    void restoreFrom(const std::filesystem::path& source);

private:
    unsigned dataVersion() const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    bool copied_ = false;
    unsigned copiedVersion_ = 0; // the file's data version as of the last copy
};

} // namespace dao
