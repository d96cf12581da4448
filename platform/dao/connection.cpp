// The shared connection: opening, statement cache, change counter, AutoNumber reservations,
// and the translation of SQLite failures into the original engine's numbers.
#include "platform/dao/connection.h"

#include "platform/dao/errors.h"
#include "platform/dao/refusals.h"
#include "platform/dao/sql_functions.h"
#include "platform/dao/sqlite_file.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace dao {

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Picks the layer's error number in two passes: exact extended codes first, since they tell a
// duplicate key, a missing value and the layer's own CHECK rules apart; then only the primary code
// in the low byte. A foreign-key failure, for instance, matches nothing in the first pass and
// falls to SQLITE_CONSTRAINT in the second, giving kValidationRule.
int numberFor(int extended, std::string_view message) {
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return kDuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        return kRequiredMissing;
    case SQLITE_CONSTRAINT_CHECK:
        // The empty-text rule is tested before the length rule, so a message naming the empty-text
        // rule is never reported as a text that is too long.
        if (contains(message, kNotEmptyRulePrefix))
            return kZeroLengthRefused;
        if (contains(message, kLengthRulePrefix))
            return kFieldTooSmall;
        return kValidationRule;
    default:
        break;
    }
    switch (extended & 0xFF) {
    case SQLITE_CONSTRAINT:
        return kValidationRule;
    case SQLITE_CORRUPT:
        return kDamagedFile;
    case SQLITE_NOTADB:
        return kNotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kLocked;
    case SQLITE_READONLY:
        return kReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return kCannotOpen;
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return kDiskError;
    case SQLITE_MISMATCH:
        return kConversionError;
    // A plain SQLITE_ERROR carries no finer code, so the message text is all that separates a
    // missing table or column from other SQL that cannot be run.
    case SQLITE_ERROR:
        if (contains(message, "no such table"))
            return kNoSuchTable;
        if (contains(message, "no such column"))
            return kUnknownName;
        return kSyntaxError;
    default:
        return kInvalidArgument;
    }
}

// The columns a constraint failure names: "UNIQUE constraint failed: T.a, T.b" gives a and b;
// a CHECK of the layer's own is named after its rule and its column.
std::vector<std::string> constraintColumns(std::string_view message) {
    // Without this marker the message names no columns, and wordsFor falls back to its general
    // sentence for the number.
    constexpr std::string_view kFailed = "constraint failed: ";
    const std::size_t at = message.find(kFailed);
    if (at == std::string_view::npos)
        return {};
    std::vector<std::string> columns;
    std::string_view rest = message.substr(at + kFailed.size());
    while (!rest.empty()) {
        const std::size_t comma = rest.find(", ");
        std::string_view item = rest.substr(0, comma);
        // When no ", " is left, the last item takes the rest and the loop ends. For "UNIQUE
        // constraint failed: T.a, T.b" the items are "T.a" and "T.b".
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 2);
        std::size_t start = item.find('.');
        // A layer rule item such as "dao_length:Name" has no table prefix to cut. Setting start to
        // one before the rule's end makes substr(start + 1) return "Name", the text after the rule
        // name.
        for (std::string_view rule : {kNotEmptyRulePrefix, kLengthRulePrefix})
            if (item.starts_with(rule))
                start = rule.size() - 1;
        // An item with no dot and no known rule is kept whole.
        columns.emplace_back(start == std::string_view::npos ? item : item.substr(start + 1));
    }
    return columns;
}

std::string wordsFor(int number, std::string_view message) {
    const std::vector<std::string> columns = constraintColumns(message);
    switch (number) {
    case kDuplicateKey:
        return alreadyUsedText(columns);
    case kRequiredMissing:
        // Several columns, or none, give a general sentence, because the per-column wording names
        // a single column.
        return columns.size() == 1 ? requiredMissingText(columns[0])
                                   : "A column that must hold a value was left empty.";
    case kZeroLengthRefused:
        return columns.size() == 1
                   ? emptyTextRefusedText(columns[0])
                   : "A column that does not accept empty text was given an empty text.";
    case kFieldTooSmall:
        return columns.size() == 1 ? tooLongText(columns[0])
                                   : "A text is longer than its column can hold.";
    case kValidationRule:
        return "The row breaks a rule of its table.";
    case kDamagedFile:
        return "The database file is damaged.";
    case kNotADatabase:
        return "The file is not a database of this program, or its format is not recognised.";
    case kLocked:
        return "The database file is locked by another user.";
    case kReadOnly:
        return "The database file cannot be changed: it is read-only.";
    case kCannotOpen:
        return "The database file cannot be opened.";
    case kDiskError:
        return "Reading or writing the database file failed.";
    case kConversionError:
        return "A value does not suit the type of its column.";
    case kNoSuchTable:
        return "The SQL text names a table that does not exist.";
    case kUnknownName:
        return "The SQL text names a column that does not exist.";
    case kSyntaxError:
        return "The SQL text cannot be understood.";
    default:
        return "The database engine failed.";
    }
}

} // namespace

namespace {

struct SqliteFailure {
    int number;
    std::string words;
    std::string message; // SQLite's own
};

SqliteFailure sqliteFailure(sqlite3* db, int rc) {
    // Without a connection, only the result code is known, so it serves as its own extended code.
    int extended = db ? sqlite3_extended_errcode(db) : rc;
    // The connection's last error can belong to an earlier call. When its primary code differs
    // from rc it is not used, and rc decides the number.
    if ((extended & 0xFF) != (rc & 0xFF))
        extended = rc;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int number = numberFor(extended, message);
    return {number, wordsFor(number, message), std::move(message)};
}

} // namespace

void failSqlite(sqlite3* db, int rc, std::string_view statement) {
    const SqliteFailure f = sqliteFailure(db, rc);
    // The statement text, when given, comes before SQLite's message in the detail only. The words
    // shown stay in the layer's terms.
    failWithDetail(f.number, f.words,
                   statement.empty() ? f.message : std::string(statement) + ": " + f.message);
}

void failSqliteOnFile(sqlite3* db, int rc, const std::filesystem::path& file) {
    const SqliteFailure f = sqliteFailure(db, rc);
    // Here the file's path goes into the words themselves, not only into the detail.
    failWithDetail(f.number, f.words + " (" + file.string() + ")", f.message);
}

// ---- Statement ----

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // A failed prepare can still leave a statement behind, so it is finalised before the
        // throw.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failSqlite(db, rc, sql);
    }
}

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, bool* inUse)
    : db_(db), stmt_(stmt), inUse_(inUse) {}

// The moved-from object keeps its db but loses stmt_ and inUse_, so its destructor does nothing.
// This way a cached statement is handed back only once.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), inUse_(other.inUse_) {
    other.stmt_ = nullptr;
    other.inUse_ = nullptr;
}

Statement::~Statement() {
    if (!stmt_)
        return;
    // A cached statement is reset, has its bindings cleared and is marked free for the next
    // prepare of the same SQL. A statement not in the cache is finalised.
    if (inUse_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
}

void Statement::bind(int index, const Value& v) {
    int rc = SQLITE_OK;
    // Booleans are stored as 0 or 1, and 32-bit integers go in as 64-bit. Text is copied by SQLite
    // because of SQLITE_TRANSIENT, so the string may die once the call returns.
    if (isNull(v))
        rc = sqlite3_bind_null(stmt_, index);
    else if (auto b = std::get_if<bool>(&v))
        rc = sqlite3_bind_int(stmt_, index, *b ? 1 : 0);
    else if (auto i = std::get_if<std::int32_t>(&v))
        rc = sqlite3_bind_int64(stmt_, index, *i);
    else if (auto d = std::get_if<double>(&v))
        rc = sqlite3_bind_double(stmt_, index, *d);
    else {
        // Anything that is not null, bool, int or double is taken to be a string; std::get throws
        // if it is not.
        const auto& s = std::get<std::string>(v);
        rc =
            sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        failSqlite(db_, rc, "bind");
}

void Statement::bindAll(std::span<const Value> values) {
    // Values are matched to placeholders by position, 1 to n. A statement with 2 placeholders
    // given 1 value fails with kUnknownName, and one given 3 values fails with kInvalidArgument.
    const auto wanted = static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt_));
    if (values.size() != wanted) {
        auto count = [](std::size_t n, const char* one, const char* many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        };
        fail(values.size() < wanted ? kUnknownName : kInvalidArgument,
             "The SQL text has " + count(wanted, "placeholder", "placeholders") + " but " +
                 count(values.size(), "value was", "values were") + " given.");
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(static_cast<int>(i + 1), values[i]);
}

void Statement::bindInt64(int index, std::int64_t v) {
    if (int rc = sqlite3_bind_int64(stmt_, index, v); rc != SQLITE_OK)
        failSqlite(db_, rc, "bind");
}

void Statement::bindText(int index, std::string_view v) {
    if (int rc =
            sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        failSqlite(db_, rc, "bind");
}

void Statement::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement is reset before the throw, so a loaned one goes back to the cache in a
    // steppable state.
    sqlite3_reset(stmt_);
    failSqlite(db_, rc, sqlite3_sql(stmt_) ? sqlite3_sql(stmt_) : "");
}

// Every row a statement yields is thrown away; this is for statements whose effect is the point.
void Statement::run() {
    while (step()) {
    }
}

// Needed between runs of one statement, as in a loop of inserts. Clearing bindings makes any
// placeholder not bound again null.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}
bool Statement::columnIsNull(int i) const {
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}
std::int64_t Statement::columnInt64(int i) const {
    return sqlite3_column_int64(stmt_, i);
}

std::string Statement::columnText(int i) const {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    int n = sqlite3_column_bytes(stmt_, i);
    return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

namespace {

// A null text pointer, which SQLite may return, gives an empty string, not a null Value.
Value textOf(sqlite3_value* v) {
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string();
}

} // namespace

Value Statement::column(int i, const ColumnDef* def) const {
    // One call into the statement, then the value's own accessors: reading a field is the
    // layer's most frequent operation.
    sqlite3_value* v = sqlite3_column_value(stmt_, i);
    int kind = sqlite3_value_type(v);
    if (kind == SQLITE_NULL)
        return {};
    // With no column definition the stored kind decides the result. An integer that fits 32 bits
    // stays an int, and a larger one such as 3000000000 becomes a double rather than being cut
    // short.
    if (!def) {
        if (kind == SQLITE_INTEGER) {
            auto n = sqlite3_value_int64(v);
            if (n >= std::numeric_limits<std::int32_t>::min() &&
                n <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(n);
            return static_cast<double>(n);
        }
        if (kind == SQLITE_FLOAT)
            return sqlite3_value_double(v);
        return textOf(v);
    }
    switch (def->type) {
    case FieldType::Boolean:
        if (kind == SQLITE_INTEGER)
            return sqlite3_value_int64(v) != 0;
        // A stored real counts as true when it is not zero, so 0.5 gives true.
        return sqlite3_value_double(v) != 0;
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        if (kind == SQLITE_INTEGER)
            return static_cast<std::int32_t>(sqlite3_value_int64(v));
        // A stored real is rounded by std::nearbyint in the current rounding mode, by default to
        // nearest with ties to even, so 2.5 gives 2. It is then clamped to the 32-bit range before
        // the cast.
        return static_cast<std::int32_t>(
            std::clamp(std::nearbyint(sqlite3_value_double(v)),
                       double(std::numeric_limits<std::int32_t>::min()),
                       double(std::numeric_limits<std::int32_t>::max())));
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        if (kind == SQLITE_TEXT)
            return textOf(v); // written by SQL as text that is no number: shown as it is
        return sqlite3_value_double(v);
    default: // dates stay in their stored form; the record set converts them at the edge
        return textOf(v);
    }
}

// ---- Connection ----

std::shared_ptr<Connection> Connection::open(const fs::path& path, Mode mode) {
    std::error_code ec;
    // Checked before SQLite sees the path, so a missing file is reported as missing instead of one
    // being created or a generic open failure being given.
    if (!fs::exists(path, ec))
        fail(kFileNotFound, "The database file " + path.string() + " does not exist.");
    if (fs::is_directory(path, ec))
        fail(kCannotOpen, path.string() + " is a folder, not a database file.");
    // A zero-length file is refused with its own words. ec is checked again because file_size sets
    // it on failure.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec)
        fail(kNotADatabase, "The database file " + path.string() + " is empty: it holds no data.");
    if (mode == Mode::ReadWrite) {
        // A bare file name has no parent path, so the current folder is the one checked.
        fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        if (::access(path.c_str(), R_OK | W_OK) != 0)
            fail(kCannotOpen, "The database file " + path.string() +
                                  " cannot be opened for reading and writing.");
        if (::access(folder.c_str(), W_OK) != 0)
            fail(kCannotOpen,
                 "The folder of the database file " + path.string() + " is read-only.");
        // SQLite keeps its journal beside the file a link leads to: that folder must take it,
        // or the first change cannot be written.
        const fs::path real = fs::canonical(path, ec);
        if (!ec && ::access(real.parent_path().c_str(), W_OK) != 0)
            fail(kCannotOpen,
                 "The folder of the database file " + real.string() + " is read-only.");
    }
    std::shared_ptr<Connection> c(new Connection);
    c->path_ = path;
    // A connection is used by one thread only, so SQLite's per-call locking is not needed.
    int flags = (mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                SQLITE_OPEN_NOMUTEX;
    try {
        c->db_ = openSqliteFile(path, flags, path);
        // A double-quoted name that matches no column must be an error, never a text value:
        // the translated SQL quotes every name that way.
        sqlite3_db_config(c->db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(c->db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // SQLite can open a file read-only even when read-write was asked for; such a connection
        // is refused here rather than failing on the first write.
        if (mode == Mode::ReadWrite && sqlite3_db_readonly(c->db_, "main") == 1)
            fail(kCannotOpen, "The database file " + path.string() + " is read-only.");
        // Set before the catalogue is read, so even that first read waits out another connection's
        // lock.
        sqlite3_busy_timeout(c->db_, kLockWaitMs);
        c->catalogue_ = Catalogue::read(c->db_);
        // A file the program will change must hold every table and column its catalogue
        // names: one changed by another program fails here, before anything is typed for it.
        if (mode == Mode::ReadWrite)
            if (const std::string differs = tableDifference(c->db_, c->catalogue_.toSchema());
                !differs.empty())
                fail(kDamagedFile,
                     "The database file " + path.string() + " is damaged: " + differs + ".");
        // The layer's SQL functions are registered only once the file has passed every check.
        registerSqlFunctions(c->db_);
    } catch (const runtime::Error& e) {
        // The extended code is read before the connection is closed, because it cannot be asked
        // for afterwards.
        const int extended = sqlite3_extended_errcode(c->db_);
        sqlite3_close_v2(c->db_);
        c->db_ = nullptr;
        // The journal of a change a stopped program left unfinished: only a writer rolls it back.
        if (extended == SQLITE_READONLY_ROLLBACK)
            fail(kCannotOpen, "The database file " + path.string() +
                                  " was left in the middle of a change by a program that "
                                  "stopped; the change is rolled back when the records program "
                                  "next opens the file.");
        // Lock and read-only failures during opening are reported as a file that cannot be opened,
        // with words about both causes. Any other error is rethrown as it is.
        if (e.number() == kLocked || e.number() == kReadOnly)
            fail(kCannotOpen, "The database file " + path.string() +
                                  " is locked by another user or cannot be read.");
        throw;
    }
    return c;
}

Connection::~Connection() {
    close();
}

void Connection::close() {
    if (!db_)
        return;
    // Cached statements are finalised before the connection is closed. Bumping the generation
    // afterwards makes every record set and AutoNumber slot treat what it knew as stale.
    for (auto& [sql, entry] : cache_)
        sqlite3_finalize(entry.stmt);
    cache_.clear();
    sqlite3_close_v2(db_); // rolls back an unfinished transaction
    db_ = nullptr;
    // Closing ends any open savepoints, so the BeginTrans count restarts at zero.
    transactionDepth = 0;
    ++generation_;
}

void Connection::dropIdleStatements() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A statement on loan is kept, because a Statement object still holds its handle. Only
        // free ones are finalised and erased.
        if (*it->second.inUse) {
            ++it;
        } else {
            sqlite3_finalize(it->second.stmt);
            it = cache_.erase(it);
        }
    }
}

Statement Connection::prepare(const std::string& sql, std::string_view context) {
    if (!db_)
        fail(kObjectClosed, "The database is closed.");
    auto it = cache_.find(sql);
    if (it != cache_.end()) {
        // The same SQL already on loan, for example a nested query, gets an uncached statement
        // that is finalised when it goes out of scope.
        if (*it->second.inUse)
            return Statement(db_, sql);
        *it->second.inUse = true;
        return Statement(db_, it->second.stmt, it->second.inUse.get());
    }
    constexpr std::size_t kCacheLimit = 256;
    // Once the cache holds 256 entries, idle statements are dropped before a new one is added.
    // Loaned ones stay, so the cache can still grow past the limit.
    if (cache_.size() >= kCacheLimit)
        dropIdleStatements();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        failSqlite(db_, rc, context.empty() ? std::string_view(sql) : context);
    }
    // The flag is held through unique_ptr, so its address stays fixed while the unordered_map
    // rehashes. Loaned Statements point at that flag.
    Cached entry{stmt, std::make_unique<bool>(true)};
    bool* flag = entry.inUse.get();
    cache_.emplace(sql, std::move(entry));
    return Statement(db_, stmt, flag);
}

// exec has no statement cache and no placeholders.
void Connection::exec(const std::string& sql) {
    if (!db_)
        fail(kObjectClosed, "The database is closed.");
    execSql(db_, sql);
}

Connection::AutoNumbers& Connection::autoNumbers(const TableInfo& table) {
    return autoNumbers_[runtime::lcase(table.name)];
}

std::int64_t Connection::dataVersion() {
    Statement s = prepare("PRAGMA data_version");
    return s.step() ? s.columnInt64(0) : -1;
}

std::int32_t Connection::reserveAutoNumber(const TableInfo& table, AutoNumbers& numbers) {
    const std::int64_t version = dataVersion();
    // The stored highest number is read again after this connection's own write, after another
    // connection's commit, or when the data version is unknown.
    if (numbers.generation != generation_ || numbers.dataVersion != version ||
        numbers.dataVersion < 0) {
        // The highest number is the larger of the table's sqlite_sequence entry and its highest
        // rowid. A table never given an AUTOINCREMENT row has no sequence row, and its highest
        // rowid alone counts.
        std::int64_t highest = 0;
        {
            Statement s = prepare("SELECT seq FROM sqlite_sequence WHERE name = ?1");
            s.bindText(1, table.name);
            if (s.step())
                highest = s.columnInt64(0);
        }
        {
            Statement s = prepare("SELECT max(rowid) FROM " + quoteName(table.name));
            if (s.step())
                highest = std::max(highest, s.columnInt64(0));
        }
        numbers.stored = highest;
        numbers.generation = generation_;
        numbers.dataVersion = version;
    }
    // Numbers already reserved by this connection but not yet stored are skipped. With stored 10
    // and reserved 12, the next number is 13.
    const std::int64_t next = std::max(numbers.stored, numbers.reserved) + 1;
    // AutoNumbers are 32-bit, so past 2147483647 the table refuses any more, even though SQLite
    // rowids go further.
    if (next > std::numeric_limits<std::int32_t>::max())
        fail(kNumericOverflow, "Table " + table.name + " has used up its AutoNumbers.");
    numbers.reserved = next;
    return static_cast<std::int32_t>(next);
}

void Connection::autoNumberStored(AutoNumbers& numbers, std::int64_t key,
                                  std::uint64_t generationBefore) {
    // When the slot's knowledge was not current just before this write, nothing is updated, and
    // the next reservation reads the table again.
    if (numbers.generation != generationBefore)
        return;
    // The slot's knowledge was current before the write, so raising stored to the new key keeps it
    // exact. Moving it to the current generation spares the next reservation a read of the table.
    numbers.stored = std::max(numbers.stored, key);
    numbers.generation = generation_;
}

} // namespace dao
