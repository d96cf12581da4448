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

// A null pointer gives a handle that refers to no database, the same as the default constructor,
// so every later use fails in connection().
Database::Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

// Every operation passes through here before it touches the connection, so a handle that refers to
// nothing fails with the runtime's kObjectNotSet and a closed one fails with 3420. The null test
// must come first, because the second test dereferences the pointer.
Connection& Database::connection() const {
    if (!connection_)
        throw runtime::Error(runtime::kObjectNotSet,
                             "The database variable refers to no database.");
    if (!connection_->isOpen())
        fail(kObjectClosed, "The database is closed.");
    return *connection_;
}

// Unlike connection(), this never throws: it is false both for a handle that refers to nothing and
// for a closed connection.
bool Database::isOpen() const {
    return connection_ && connection_->isOpen();
}

std::filesystem::path Database::name() const {
    return connection().path();
}

// The connection is shared, so closing it through one handle closes it for every copy and for the
// record sets opened from it.
void Database::close() {
    if (connection_)
        connection_->close();
}

void Database::execute(std::string_view sql, std::span<const Value> params) {
    Connection& c = connection();
    // The dialect accepts one statement per text, so the text is one prepared statement.
    Statement s = c.prepare(translateSql(sql), sql);
    // A statement that yields columns is a SELECT, so it is refused before any value is bound or
    // any step runs.
    if (s.columnCount() > 0)
        fail(kSelectNotExecutable, "Execute runs action queries only, not a SELECT.");
    s.bindAll(params);
    // One step is enough for an action query; SQLITE_ROW is also accepted as success.
    const int rc = sqlite3_step(s.handle());
    // The change is noted once the step has run, whatever its outcome, before a failing code is
    // turned into an error.
    c.noteChange();
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        failSqlite(c.handle(), rc, sql);
}

void Database::execute(std::string_view sql, std::initializer_list<Value> params) {
    // The initializer list outlives the forwarded call, so viewing it as a span without copying it
    // is enough.
    execute(sql, std::span<const Value>(params.begin(), params.size()));
}

Recordset Database::openRecordset(std::string_view nameOrSql, int type,
                                  std::span<const Value> params) {
    // Called only for its checks, so a handle that refers to nothing or a closed one fails before
    // the type is chosen.
    connection();
    // For example, "SELECT x FROM t" opens as a dynaset, while "Orders" opens as a table.
    if (type == 0)
        type = looksLikeSelect(nameOrSql) ? dbOpenDynaset : dbOpenTable;
    if (type == dbOpenTable) {
        if (!params.empty())
            fail(kInvalidArgument,
                 "A table-type record set is opened by a table name alone, without values.");
        return Recordset(RecordsetImpl::openTable(connection_, nameOrSql));
    }
    if (type == dbOpenForwardOnly)
        return Recordset(RecordsetImpl::openForward(connection_, nameOrSql, params));
    if (type == dbOpenDynaset || type == dbOpenSnapshot)
        return Recordset(
            RecordsetImpl::openDynaset(connection_, nameOrSql, params, type == dbOpenSnapshot));
    // Any other type, such as 7, fails with 3001: "Record set type 7 is not offered."
    fail(kInvalidArgument, "Record set type " + std::to_string(type) + " is not offered.");
}

Recordset Database::openRecordset(std::string_view nameOrSql, int type,
                                  std::initializer_list<Value> params) {
    return openRecordset(nameOrSql, type, std::span<const Value>(params.begin(), params.size()));
}

void Database::beginTrans() {
    Connection& c = connection();
    // The outermost level takes the file's write lock at once, waiting for another program's
    // lock as long as the connection waits: a transaction that has read first is refused the
    // lock at once when another holds it, with no wait.
    const std::string savepoint =
        "SAVEPOINT dao_transaction_" + std::to_string(c.transactionDepth + 1);
    // At depth 0 this runs "BEGIN IMMEDIATE; SAVEPOINT dao_transaction_1"; at depth 2 it runs only
    // "SAVEPOINT dao_transaction_3".
    c.exec(c.transactionDepth == 0 ? "BEGIN IMMEDIATE; " + savepoint : savepoint);
    // The depth is raised only after exec returns, so a failed BEGIN or SAVEPOINT leaves it
    // unchanged.
    ++c.transactionDepth;
}

void Database::commitTrans() {
    Connection& c = connection();
    if (c.transactionDepth == 0)
        fail(kNotInTransaction, "CommitTrans without BeginTrans.");
    // At depth 1, COMMIT ends the whole transaction, savepoint 1 included; at depth 3, only
    // savepoint 3 is folded into the level below.
    c.exec(c.transactionDepth == 1
               ? std::string("COMMIT")
               : "RELEASE dao_transaction_" + std::to_string(c.transactionDepth));
    --c.transactionDepth;
}

void Database::rollback() {
    Connection& c = connection();
    if (c.transactionDepth == 0)
        fail(kNotInTransaction, "Rollback without BeginTrans.");
    std::string name = "dao_transaction_" + std::to_string(c.transactionDepth);
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE follows to remove
    // it. At depth 2 this runs "ROLLBACK TO dao_transaction_2; RELEASE dao_transaction_2".
    c.exec(c.transactionDepth == 1 ? std::string("ROLLBACK")
                                   : "ROLLBACK TO " + name + "; RELEASE " + name);
    --c.transactionDepth;
    // Rows may have changed back, so the change is noted, as after Execute.
    c.noteChange();
}

SchemaDef Database::schema() const {
    return connection().catalogue().toSchema();
}

Database Workspace::openDatabase(const std::filesystem::path& path) {
    // The file is always opened read-write; what happens when it is missing or unreadable is
    // decided by Connection::open.
    return Database(Connection::open(path, Connection::Mode::ReadWrite));
}

} // namespace dao
