// The Database and Workspace handles: opening, Execute, record sets, transactions.
#include "platform/dao/database.h"

#include "platform/dao/connection.h"
#include "platform/dao/dialect.h"
#include "platform/dao/errors.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/select_shape.h"
#include "platform/runtime/error.h"

#include <sqlite3.h>

namespace dao {

Database::Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

Connection& Database::connection() const {
    if (!connection_)
        throw runtime::Error(runtime::kObjectNotSet,
                             "The database variable refers to no database.");
    if (!connection_->isOpen())
        fail(kObjectClosed, "The database is closed.");
    return *connection_;
}

bool Database::isOpen() const {
    return connection_ && connection_->isOpen();
}

std::filesystem::path Database::name() const {
    return connection().path();
}

void Database::close() {
    if (connection_)
        connection_->close();
}

void Database::execute(std::string_view sql) {
    Connection& c = connection();
    std::string translated = translateSql(sql);
    std::string_view rest = translated;
    // Run every statement of the text; a trailing ";" leaves only blanks behind.
    while (true) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(c.handle(), rest.data(), static_cast<int>(rest.size()), &stmt,
                                    &tail);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            failSqlite(c.handle(), rc, sql);
        }
        if (!stmt)
            break;
        if (sqlite3_column_count(stmt) > 0) {
            sqlite3_finalize(stmt);
            fail(kSelectNotExecutable, "Execute runs action queries only, not a SELECT.");
        }
        rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        c.noteChange();
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            failSqlite(c.handle(), rc, sql);
        rest = rest.substr(static_cast<std::size_t>(tail - rest.data()));
    }
}

Recordset Database::openRecordset(std::string_view nameOrSql, int type) {
    Connection& c = connection();
    if (type == 0)
        type = looksLikeSelect(nameOrSql) ? dbOpenDynaset : dbOpenTable;
    if (type == dbOpenTable)
        return Recordset(RecordsetImpl::openTable(connection_, nameOrSql));
    if (type == dbOpenDynaset)
        return Recordset(RecordsetImpl::openDynaset(connection_, nameOrSql));
    (void)c;
    fail(kInvalidArgument, "Record set type " + std::to_string(type) + " is not offered.");
}

void Database::beginTrans() {
    Connection& c = connection();
    c.exec("SAVEPOINT dao_transaction_" + std::to_string(c.transactionDepth + 1));
    ++c.transactionDepth;
}

void Database::commitTrans() {
    Connection& c = connection();
    if (c.transactionDepth == 0)
        fail(kNotInTransaction, "CommitTrans without BeginTrans.");
    c.exec("RELEASE dao_transaction_" + std::to_string(c.transactionDepth));
    --c.transactionDepth;
}

void Database::rollback() {
    Connection& c = connection();
    if (c.transactionDepth == 0)
        fail(kNotInTransaction, "Rollback without BeginTrans.");
    std::string name = "dao_transaction_" + std::to_string(c.transactionDepth);
    c.exec("ROLLBACK TO " + name + "; RELEASE " + name);
    --c.transactionDepth;
    c.noteChange();
}

SchemaDef Database::schema() const {
    return connection().catalogue().toSchema();
}

Database Workspace::openDatabase(const std::filesystem::path& path) {
    return Database(Connection::open(path, Connection::Mode::ReadWrite));
}

} // namespace dao
