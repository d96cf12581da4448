// An open database file, as the program holds it from start-up to exit: SQL texts run with
// Execute, record sets opened by table name or SQL text, transactions, and the structure read
// back from the file's catalogue. A Database is a handle: copies refer to the same connection.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/dao/schema_def.h"

#include <filesystem>
#include <memory>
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

    // Runs an action query (DELETE, INSERT, UPDATE) written in the program's SQL dialect.
    void execute(std::string_view sql);
    // type 0 chooses as the original did: table-type for a table name, else a dynaset.
    Recordset openRecordset(std::string_view nameOrSql, int type = 0);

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
