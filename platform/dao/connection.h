// One open SQLite file with what every record set shares: the prepared-statement cache, the
// catalogue, the AutoNumbers handed out but not yet stored, and a change counter that tells
// record sets when rows may have changed under them. SQLite failures become numbered errors.
#pragma once

#include "platform/dao/catalogue.h"
#include "platform/dao/value.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

class Connection;

// Turn the SQLite result `rc` on `db` into a numbered runtime::Error in the layer's words and
// throw it; the statement that failed (or what was done, such as "bind") and SQLite's message
// are its detail only. A failure on a file names the file in its words.
[[noreturn]] void failSqlite(sqlite3* db, int rc, std::string_view statement);
[[noreturn]] void failSqliteOnFile(sqlite3* db, int rc, const std::filesystem::path& file);

// A prepared statement on loan: reset and handed back to the cache when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql); // prepared now, finalised at the end
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int index, const Value& v); // 1-based, as SQLite counts
    // Binds one value to each placeholder, in order. A count that differs from the
    // statement's placeholders is refused: fewer values 3061 (the number the engine gave a
    // query left with a parameter unset), more values 3001.
    void bindAll(std::span<const Value> values);
    void bindInt64(int index, std::int64_t v);
    void bindText(int index, std::string_view v);
    void bindNull(int index);
    bool step(); // true: a row is there; false: done
    void run();  // steps to the end
    void reset();

    int columnCount() const;
    bool columnIsNull(int i) const;
    std::int64_t columnInt64(int i) const;
    std::string columnText(int i) const;
    // The value of column i as stored; `def` (may be null) says how to read it.
    Value column(int i, const ColumnDef* def) const;
    sqlite3_stmt* handle() const { return stmt_; }

private:
    friend class Connection;
    Statement(sqlite3* db, sqlite3_stmt* stmt, bool* inUse);
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool* inUse_ = nullptr; // cache slot flag; null when the statement is not cached
};

class Connection {
public:
    enum class Mode { ReadWrite, ReadOnly };
    // How long a statement waits for a lock another connection holds on the file before it
    // fails with 3260: a save waits out another program's short write.
    static constexpr int kLockWaitMs = 5000;
    // Opens an existing database file of this program; never creates one. For reading and
    // writing, a file that this process cannot write, or whose folder (or the folder of the file
    // a link leads to, where SQLite makes its journal) it cannot write, is refused (3051), and
    // so is one whose tables and columns are not those its catalogue names (3049).
    static std::shared_ptr<Connection> open(const std::filesystem::path& path, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    void close();
    sqlite3* handle() const { return db_; }
    const std::filesystem::path& path() const { return path_; }
    const Catalogue& catalogue() const { return catalogue_; }

    // A statement from the cache (prepared on first use); a fresh one when the cached one
    // is on loan already. A failure to prepare names `context` (default: `sql`).
    Statement prepare(const std::string& sql, std::string_view context = {});
    void exec(const std::string& sql); // runs statements without results, uncached

    // Bumped by every write; record sets compare it with the value they last saw.
    std::uint64_t generation() const { return generation_; }
    void noteChange() { ++generation_; }

    // The AutoNumbers of one table: the highest handed out by this connection, and the highest
    // known to be stored in the file, with what that knowledge rests on: this connection's
    // generation and the file's data version (which other connections' commits change).
    struct AutoNumbers {
        std::int64_t reserved = 0;
        std::int64_t stored = 0;
        std::uint64_t generation = 0;
        std::int64_t dataVersion = -1; // -1: nothing known yet
    };
    // The slot of `table`, the same one for every record set over it (kept by a set once).
    AutoNumbers& autoNumbers(const TableInfo& table);
    // The next AutoNumber of `table`, reserved so that no other AddNew is given it. The table's
    // sequence and highest row are read only when the file may have changed since they were
    // last known: after another write of this connection or a commit of another connection.
    std::int32_t reserveAutoNumber(const TableInfo& table, AutoNumbers& numbers);
    // This connection stored `key` in the table by the only write since `generationBefore`:
    // what was known of the table stays known.
    void autoNumberStored(AutoNumbers& numbers, std::int64_t key, std::uint64_t generationBefore);

    int transactionDepth = 0; // BeginTrans levels open, each an SQLite savepoint

private:
    Connection() = default;
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    Catalogue catalogue_;
    std::uint64_t generation_ = 0;
    std::map<std::string, AutoNumbers> autoNumbers_; // by table name in lower case
    // The file's data version: it changes when another connection commits.
    std::int64_t dataVersion();
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        std::unique_ptr<bool> inUse;
    };
    std::unordered_map<std::string, Cached> cache_;
    void dropIdleStatements();
};

} // namespace dao
