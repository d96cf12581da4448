// An open database file, as the program holds it from start-up to exit: SQL texts run with
// Execute, record sets opened by table name or SQL text, transactions, and the structure read
// back from the file's catalogue. A Database is a handle: copies refer to the same connection.
// SQL texts take their values bound beside them: each ? of the text (see dialect.h) is given
// the next of `params`, converted by SQLite only as a comparison needs, never read as SQL.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/dao/schema_def.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace dao {

class Connection;

class Database {
public:
    Database() = default; // refers to no database: any use is error 91
    explicit Database(std::shared_ptr<Connection> connection);

    bool isNothing() const { return connection_ == nullptr; }
    bool isOpen() const;
    std::filesystem::path name() const;
    void close(); // its record sets become unusable; closing twice does nothing

    // Runs an action query written in the program's SQL dialect: a DELETE, the one action
    // query the dialect accepts (a SELECT is 3065; anything else the dialect refuses).
    // Fewer values than placeholders is 3061, more 3001; nothing runs then.
    void execute(std::string_view sql, std::span<const Value> params = {});
    void execute(std::string_view sql, std::initializer_list<Value> params);
    // type 0 chooses as the original did: table-type for a table name, else a dynaset. A
    // dynaset keeps its values: Requery runs its text again with the same ones. A table name
    // takes no values (3001). A snapshot opens as a dynaset does but reads its rows at once and
    // refuses every change.
    Recordset openRecordset(std::string_view nameOrSql, int type = 0,
                            std::span<const Value> params = {});
    Recordset openRecordset(std::string_view nameOrSql, int type,
                            std::initializer_list<Value> params);

    void beginTrans();
    void commitTrans();
    void rollback();

    SchemaDef schema() const; // tables, columns and indexes from the catalogue; no rows

private:
    Connection& connection() const;
    std::shared_ptr<Connection> connection_;
};

class Workspace {
public:
    // Opens an existing database file shared, read-write. Never creates a file: a missing file
    // is 3024, one that cannot be opened read-write 3051, not a database 3343, damaged 3049.
    Database openDatabase(const std::filesystem::path& path);
};

} // namespace dao
