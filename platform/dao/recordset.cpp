// Opening record sets, moving through them and reading their fields; the Recordset and Field
// handles. Editing is in recordset_edit.cpp.
#include "platform/dao/recordset.h"

#include "platform/dao/dialect.h"
#include "platform/dao/errors.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/select_shape.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <sqlite3.h>

namespace dao {

namespace {

// The texts that read the values of a block of rows by key: `head` selects the columns and
// names the table, then "rowid IN (...)" with as many parameters as the block holds, or a
// range of keys for a block whose keys lie close together.
void setValuesSql(RecordsetImpl& rs, const std::string& head) {
    // Placeholders are numbered; rows = 3 gives " WHERE rowid IN (?1, ?2, ?3)". fetchBlock binds
    // null to any slot it does not fill.
    auto text = [&](int rows) {
        std::string s = head + " WHERE rowid IN (";
        for (int i = 1; i <= rows; ++i)
            s += (i > 1 ? ", ?" : "?") + std::to_string(i);
        return s + ")";
    };
    // The two fixed-size texts are built once per set, so a fetch never has to build a text.
    rs.valuesSql_ = text(RecordsetImpl::kBlock);
    rs.valuesSqlLarge_ = text(RecordsetImpl::kLargeBlock);
    // Used by fetchBlock when the wanted keys lie close together.
    rs.valuesSqlRange_ = head + " WHERE rowid BETWEEN ?1 AND ?2";
}

std::string columnList(const TableInfo& t) {
    std::string s;
    for (const auto& c : t.columns)
        s += (s.empty() ? "" : ", ") + quoteName(c.name);
    return s;
}

// The index's columns sort first and rowid breaks ties, so the order is total. Without an index,
// rows come in rowid order.
std::string orderBy(const TableInfo& t, const IndexInfo* index) {
    std::string s = " ORDER BY ";
    if (index)
        for (int p : index->columns)
            s += quoteName(t.columns[p].name) + ", ";
    return s + "rowid";
}

Value shown(const RecordsetImpl::FieldInfo& f, const Value& stored) {
    // A Date column read as text is turned into its display text by storedDateToText; every other
    // value is given as stored.
    if (f.hasDef && f.def.type == FieldType::Date)
        if (auto s = std::get_if<std::string>(&stored))
            return storedDateToText(*s);
    return stored;
}

// The SELECT a dynaset or forward-only set runs: its text translated from the program's
// dialect, or every row of the table it names, by the columns the catalogue declares (as a
// table-type set reads them), so a table whose columns differ from its declaration is refused.
std::string selectText(Connection& c, std::string_view text) {
    // Text that looks like a SELECT is translated from the dialect; any other text is taken as a
    // table's name.
    if (looksLikeSelect(text))
        return translateSql(text);
    const TableInfo* t = c.catalogue().findTable(text);
    if (!t)
        fail(kNoSuchTable, "There is no table named " + std::string(text) + ".");
    return "SELECT " + columnList(*t) + " FROM " + quoteName(t->name);
}

// Where a statement's columns come from: the table of the last column read from a table, and
// whether every such column is of that one table.
struct Sources {
    const TableInfo* base = nullptr;
    bool oneTable = true;
};

// Binds `params` to the statement (refusing a count that does not fit before anything runs)
// and describes its columns as the set's fields, each with its column's definition when it is
// read from a table.
Sources describeFields(RecordsetImpl& rs, Statement& s, std::span<const Value> params) {
    // A statement that returns no columns cannot give rows, so it is refused before any parameter
    // is bound.
    if (s.columnCount() == 0)
        fail(kSyntaxError, "The SQL text of a record set must select rows.");
    s.bindAll(params);
    Sources sources;
    for (int i = 0; i < s.columnCount(); ++i) {
        RecordsetImpl::FieldInfo f;
        f.name = sqlite3_column_name(s.handle(), i);
        // SQLite gives no table or origin name for a column computed from an expression, so such a
        // field gets no definition.
        const char* table = sqlite3_column_table_name(s.handle(), i);
        const char* origin = sqlite3_column_origin_name(s.handle(), i);
        const TableInfo* t = table ? rs.conn_->catalogue().findTable(table) : nullptr;
        if (t && origin) {
            // Once two different tables have supplied columns, oneTable stays false; base ends as
            // the last table seen.
            if (sources.base && sources.base != t)
                sources.oneTable = false;
            sources.base = t;
            f.baseColumn = t->columnPosition(origin);
            if (f.baseColumn >= 0) {
                f.def = t->columns[f.baseColumn];
                f.hasDef = true;
            }
        }
        rs.fields_.push_back(std::move(f));
    }
    return sources;
}

} // namespace

// ---- opening ----

std::shared_ptr<RecordsetImpl> RecordsetImpl::openTable(std::shared_ptr<Connection> c,
                                                        std::string_view name) {
    const TableInfo* t = c->catalogue().findTable(name);
    if (!t)
        fail(kNoSuchTable, "There is no table named " + std::string(name) + ".");
    auto rs = std::make_shared<RecordsetImpl>();
    rs->conn_ = std::move(c);
    rs->kind_ = Kind::Table;
    rs->name_ = std::string(name);
    rs->table_ = t;
    for (std::size_t i = 0; i < t->columns.size(); ++i)
        rs->fields_.push_back({t->columns[i].name, t->columns[i], true, static_cast<int>(i)});
    // rowid is selected first, so statement column i + 1 holds field i, which is how fetchBlock
    // reads a row.
    setValuesSql(*rs, "SELECT rowid, " + columnList(*t) + " FROM " + quoteName(t->name));
    rs->keySql_ = "SELECT rowid FROM " + quoteName(t->name) + orderBy(*t, nullptr);
    // The first row is current; its key alone is read now, the rest on the first move.
    Statement first = rs->conn_->prepare(rs->keySql_ + " LIMIT 1");
    if (first.step()) {
        rs->posStale_ = true;
        rs->seekKey_ = first.columnInt64(0);
    } else {
        rs->keysBuilt_ = true;
        rs->keysGen_ = rs->conn_->generation();
    }
    return rs;
}

std::shared_ptr<RecordsetImpl> RecordsetImpl::openDynaset(std::shared_ptr<Connection> c,
                                                          std::string_view text,
                                                          std::span<const Value> params,
                                                          bool snapshot) {
    auto rs = std::make_shared<RecordsetImpl>();
    rs->conn_ = std::move(c);
    // The stored name keeps at most 256 characters of the text.
    rs->name_ = std::string(text.substr(0, 256)); // with its placeholders, as written
    rs->params_.assign(params.begin(), params.end());
    const std::string sql = selectText(*rs->conn_, text);
    SelectShape shape = analyseSelect(sql);
    Sources sources;
    {
        // The scoped statement is only used to bind and describe the columns. It is finished
        // before loadKeys prepares its own.
        Statement full = rs->conn_->prepare(sql);
        sources = describeFields(*rs, full, params);
    }
    const TableInfo* base = sources.oneTable ? sources.base : nullptr;
    // A keyset needs a single-table SELECT whose table-read columns all come from one table, and
    // no snapshot request. Anything else is read whole into memory.
    bool keyset = shape.singleTable && !snapshot && base;
    if (keyset) {
        rs->kind_ = Kind::Keyset;
        rs->table_ = base;
        std::string tail = shape.rest.empty() ? "" : " " + shape.rest;
        // The key query keeps the SELECT's FROM clause and its rest, so keys follow its filter and
        // order. Values are later fetched by rowid.
        rs->keySql_ = "SELECT rowid FROM " + shape.fromClause + tail;
        setValuesSql(*rs, "SELECT rowid, " + shape.selectList + " FROM " + shape.fromClause);
        try {
            rs->loadKeys();
        } catch (const runtime::Error&) {
            // The dialect's texts have no ORDER BY or alias that the key query could lose; should
            // it fail all the same, the set is read whole instead.
            keyset = false;
        }
    }
    if (!keyset) {
        rs->kind_ = Kind::Snapshot;
        rs->table_ = nullptr;
        // Snapshot values are copies, not tied to a table's columns, so no field keeps a base
        // column.
        for (auto& f : rs->fields_)
            f.baseColumn = -1;
        rs->snapshotSql_ = sql;
        rs->loadKeys();
    }
    // The first row is current, or -1 (before the start) when there are none.
    rs->pos_ = rs->keys_.empty() ? -1 : 0;
    return rs;
}

std::shared_ptr<RecordsetImpl> RecordsetImpl::openForward(std::shared_ptr<Connection> c,
                                                          std::string_view text,
                                                          std::span<const Value> params) {
    auto rs = std::make_shared<RecordsetImpl>();
    rs->conn_ = std::move(c);
    rs->name_ = std::string(text.substr(0, 256));
    rs->kind_ = Kind::Forward;
    rs->keysBuilt_ = true;
    // Keys count as loaded at the current generation, so nothing ever loads them; rows come only
    // from forward_.
    rs->keysGen_ = rs->cacheGen_ = rs->conn_->generation();
    // A statement of its own, not the cache's: it may stay under way while the program works.
    // A table named alone is read in the order of its rows, as a table-type set reads it.
    const std::string sql =
        selectText(*rs->conn_, text) + (looksLikeSelect(text) ? "" : " ORDER BY rowid");
    // Constructed on the connection's handle directly rather than through conn_->prepare.
    rs->forward_.emplace(rs->conn_->handle(), sql);
    describeFields(*rs, *rs->forward_, params);
    // Forward-only fields have no base column, so Field::value in edit mode reads them as empty.
    for (auto& f : rs->fields_)
        f.baseColumn = -1;
    // The set steps onto its first row at once. An empty result ends the statement, so eof is true
    // straight away.
    rs->stepForward();
    return rs;
}

void RecordsetImpl::stepForward() {
    if (!forward_)
        fail(kNoCurrentRecord, "There is no row after the end of the record set.");
    bool row = false;
    try {
        row = forward_->step();
    } catch (const runtime::Error&) {
        // The statement is ended before the error is passed on, so the set then reads as at its
        // end.
        endForward();
        throw;
    }
    if (row)
        ++forwardRows_;
    else
        endForward();
}

void RecordsetImpl::endForward() {
    forward_.reset();
}

void RecordsetImpl::loadKeys() {
    keys_.clear();
    rows_.clear();
    dropCache();
    // Snapshot keys are each row's index in rows_, so a bookmark of a snapshot names a row
    // position.
    if (kind_ == Kind::Snapshot) {
        Statement s = conn_->prepare(snapshotSql_);
        s.bindAll(params_);
        while (s.step()) {
            std::vector<Value> row;
            row.reserve(fields_.size());
            for (std::size_t i = 0; i < fields_.size(); ++i)
                row.push_back(
                    s.column(static_cast<int>(i), fields_[i].hasDef ? &fields_[i].def : nullptr));
            keys_.push_back(static_cast<std::int64_t>(rows_.size()));
            rows_.push_back(std::move(row));
        }
    } else {
        // A table set with an index takes its keys in the index's order; otherwise keySql_ gives
        // the order.
        std::string sql =
            kind_ == Kind::Table && index_
                ? "SELECT rowid FROM " + quoteName(table_->name) + orderBy(*table_, index_)
                : keySql_;
        Statement s = conn_->prepare(sql);
        s.bindAll(params_);
        while (s.step())
            keys_.push_back(s.columnInt64(0));
    }
    keysBuilt_ = true;
    // Recording the generation lets later calls see that writes on the connection have made these
    // keys out of date.
    keysGen_ = conn_->generation();
    // dropCache has already emptied the cache, so it is current as of the same generation.
    cacheGen_ = keysGen_;
}

// ---- state ----

void RecordsetImpl::check() const {
    checkInvariants();
    if (closed_)
        fail(kObjectClosed, "The record set is closed.");
    if (!conn_->isOpen())
        fail(kObjectClosed, "The record set's database has been closed.");
}

void RecordsetImpl::requireScrollable() const {
    if (kind_ == Kind::Forward)
        fail(kNotSupported, "A forward-only record set moves only to its next row.");
}

void RecordsetImpl::ensureKeys() {
    // Only table-type sets reload keys on a move; keyset and snapshot sets keep theirs until
    // Requery.
    if (kind_ != Kind::Table)
        return;
    if (keysBuilt_ && keysGen_ == conn_->generation() && !posStale_)
        return;
    // The current row is remembered by key so it can be found again after a reload. A stale
    // position uses seekKey_.
    std::optional<std::int64_t> current;
    if (posStale_)
        current = seekKey_;
    else if (!deleted_ && !lost_ && pos_ >= 0 && pos_ < size())
        current = keys_[pos_];
    // This is captured before the reload, so a position past the last row stays past the new last
    // row.
    bool atEnd = !posStale_ && keysBuilt_ && pos_ >= size();
    if (!keysBuilt_ || keysGen_ != conn_->generation())
        loadKeys();
    posStale_ = false;
    if (current) {
        auto it = std::find(keys_.begin(), keys_.end(), *current);
        if (it != keys_.end()) {
            pos_ = static_cast<long>(it - keys_.begin());
            deleted_ = false;
        } else {
            // When the current row has gone, the position is kept in range and deleted_ is set.
            // moveNext then lands on the row that took its place, since it does not add one to
            // pos_.
            pos_ = std::clamp(pos_, 0L, size());
            deleted_ = true;
        }
    } else if (atEnd) {
        pos_ = size();
    } else {
        // The position is only held to the new row count, whether or not it names a deleted row.
        pos_ = std::min(pos_, size()); // within the rows now there, deleted row or not
    }
}

std::optional<std::int64_t> RecordsetImpl::currentKey() const {
    // A deleted or lost row, or a position before the start or past the end, has no key.
    if (lost_ || deleted_)
        return std::nullopt;
    if (posStale_)
        return seekKey_;
    if (pos_ >= 0 && pos_ < size())
        return keys_[pos_];
    return std::nullopt;
}

std::int64_t RecordsetImpl::requireCurrentKey() const {
    if (deleted_)
        fail(kRecordDeleted, "The current row has been deleted.");
    auto k = currentKey();
    if (!k)
        fail(kNoCurrentRecord, "There is no current row.");
    return *k;
}

void RecordsetImpl::freshenCache() {
    if (cacheGen_ != conn_->generation()) {
        dropCache();
        cacheGen_ = conn_->generation();
    }
}

void RecordsetImpl::limitCache() {
    if (cache_.size() >= kCacheRows)
        dropCache(); // rows visited long ago are read again if they are visited again
}

void RecordsetImpl::dropCache() {
    cache_.clear();
    missing_.clear();
    ++cacheEpoch_;
}

void RecordsetImpl::fetchBlock(long index, int direction) {
    freshenCache();
    // A walk that carries on where the last block ended is read in larger blocks: fewer
    // statements for the same rows.
    bool walking = direction == nextFetchDirection_ && index == nextFetchIndex_;
    int limit = walking ? kLargeBlock : kBlock;
    std::int64_t wanted[kLargeBlock];
    int count = 0;
    // A table set whose position is not yet located passes -1 from currentValues, and only its
    // seek key is read.
    if (posStale_ && index < 0) {
        wanted[count++] = seekKey_;
    } else {
        long i = index;
        // Keys already cached or known to be missing are skipped. The loop stops at limit keys and
        // leaves i at the first key it did not examine.
        for (; i >= 0 && i < size() && count < limit; i += direction)
            if (!cache_.count(keys_[i]) && !missing_.count(keys_[i]))
                wanted[count++] = keys_[i];
        nextFetchIndex_ = i;
        nextFetchDirection_ = direction;
    }
    if (count == 0)
        return;
    // A full cache is emptied before new rows go in, so it never grows without bound.
    limitCache();
    // Keys that lie close together (a table walked in the order of its rows) are read as one
    // range: one pass along the table instead of a lookup per key. The few rows of the range
    // that were not wanted are current values all the same.
    const auto [low, high] = std::minmax_element(wanted, wanted + count);
    // Keys 100 to 119 (count 20) span 19 < 40 and are read as one range. Keys 1 and 50 (count 2)
    // span 49, which is not below 4, so they use the IN list.
    const bool dense = *high - *low < 2 * static_cast<std::int64_t>(count);
    Statement s = conn_->prepare(dense ? valuesSqlRange_ : walking ? valuesSqlLarge_ : valuesSql_);
    if (dense) {
        s.bindInt64(1, *low);
        s.bindInt64(2, *high);
    } else {
        // Slots past count are bound null, and rowid IN (NULL) matches no row.
        for (int i = 0; i < limit; ++i) {
            if (i < count)
                s.bindInt64(i + 1, wanted[i]);
            else
                s.bindNull(i + 1);
        }
    }
    while (s.step()) {
        // Column 0 is the rowid. A range can bring rows that were not wanted, and they are cached
        // too.
        std::vector<Value>& row = cache_[s.columnInt64(0)];
        row.clear();
        row.reserve(fields_.size());
        for (std::size_t i = 0; i < fields_.size(); ++i)
            row.push_back(
                s.column(static_cast<int>(i + 1), fields_[i].hasDef ? &fields_[i].def : nullptr));
    }
    // A wanted key with no row is recorded as missing, so it is not asked for again until the
    // cache is dropped.
    for (int i = 0; i < count; ++i)
        if (!cache_.count(wanted[i]))
            missing_.insert(wanted[i]);
}

bool RecordsetImpl::rowExists(long index, int direction) {
    // Only keyset sets whose keys predate the current generation are checked. Table sets reload in
    // ensureKeys, and snapshots hold their own copies.
    if (kind_ != Kind::Keyset || keysGen_ == conn_->generation())
        return true;
    freshenCache();
    std::int64_t k = keys_[index];
    if (!cache_.count(k) && !missing_.count(k))
        fetchBlock(index, direction);
    return cache_.count(k) != 0;
}

void RecordsetImpl::land(long target, int direction) {
    deleted_ = false;
    lost_ = false;
    posStale_ = false;
    // Rows deleted elsewhere since the keys were read leave the set when a move reaches them.
    while (target >= 0 && target < size() && !rowExists(target, direction)) {
        keys_.erase(keys_.begin() + target);
        if (direction < 0)
            --target;
    }
    // -1 means before the start and size() past the end.
    pos_ = std::clamp(target, -1L, size());
}

const std::vector<Value>& RecordsetImpl::currentValues() {
    std::int64_t k = requireCurrentKey();
    if (kind_ == Kind::Snapshot)
        return rows_[static_cast<std::size_t>(k)];
    freshenCache();
    // Fields of one row are read one after another: remember where that row is.
    if (lastRow_ && lastRowKey_ == k && lastRowEpoch_ == cacheEpoch_)
        return *lastRow_;
    auto it = cache_.find(k);
    if (it == cache_.end()) {
        // The block is read forward from the current row, or by seek key when the position is not
        // yet located.
        fetchBlock(posStale_ ? -1 : pos_, 1);
        it = cache_.find(k);
        // The key is still listed but its row no longer exists.
        if (it == cache_.end())
            fail(kRecordDeleted, "The current row has been deleted.");
    }
    lastRow_ = &it->second;
    lastRowKey_ = k;
    lastRowEpoch_ = cacheEpoch_;
    return it->second;
}

// ---- Recordset handle ----

RecordsetImpl& Recordset::impl() const {
    // Every handle call goes through check, which refuses a closed set or a closed database.
    if (!impl_)
        throw runtime::Error(runtime::kObjectNotSet, "The record set variable refers to no set.");
    impl_->check();
    return *impl_;
}

std::string Recordset::name() const {
    return impl().name_;
}

RecordsetType Recordset::type() const {
    switch (impl().kind_) {
    case RecordsetImpl::Kind::Table:
        return dbOpenTable;
    case RecordsetImpl::Kind::Forward:
        return dbOpenForwardOnly;
    default:
        // Keyset and snapshot sets both report themselves as dynasets.
        return dbOpenDynaset;
    }
}

int Recordset::fieldCount() const {
    return static_cast<int>(impl().fields_.size());
}

Field Recordset::fields(int position) const {
    auto& r = impl();
    if (position < 0 || position >= static_cast<int>(r.fields_.size()))
        fail(kItemNotFound,
             "The record set has no field at position " + std::to_string(position) + ".");
    return Field(impl_, position);
}

void Recordset::setIndex(std::string_view indexName) {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.setIndex(indexName);
}

std::string Recordset::index() const {
    auto& r = impl();
    return r.index_ ? r.index_->def.name : std::string();
}

void Recordset::seek(std::string_view comparison, const std::vector<Value>& key) {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.seek(comparison, key);
}

bool Recordset::noMatch() const {
    return impl().noMatch_;
}

bool Recordset::bof() const {
    auto& r = impl();
    if (r.kind_ == RecordsetImpl::Kind::Forward)
        return r.forwardRows_ == 0;
    // A stale or lost position still stands on a row by key, so it is neither before the start nor
    // past the end.
    if (r.posStale_ || r.lost_)
        return false;
    return r.keys_.empty() || r.pos_ < 0;
}

bool Recordset::eof() const {
    auto& r = impl();
    if (r.kind_ == RecordsetImpl::Kind::Forward)
        return !r.forward_;
    if (r.posStale_ || r.lost_)
        return false;
    return r.keys_.empty() || r.pos_ >= r.size();
}

long Recordset::recordCount() const {
    auto& r = impl();
    if (r.kind_ == RecordsetImpl::Kind::Forward)
        return r.forwardRows_;
    // Other sets count their keys (a keyset as loaded, less rows dropped by moves). A table set
    // with out-of-date keys counts by a query instead of reloading.
    if (r.kind_ != RecordsetImpl::Kind::Table ||
        (r.keysBuilt_ && r.keysGen_ == r.conn_->generation()))
        return r.size();
    Statement s = r.conn_->prepare("SELECT count(*) FROM " + quoteName(r.table_->name));
    s.step();
    return static_cast<long>(s.columnInt64(0));
}

long Recordset::absolutePosition() const {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    // A forward-only set past its end answers -1; one still on a row is refused as not scrollable.
    if (r.kind_ == RecordsetImpl::Kind::Forward && !r.forward_)
        return -1;
    r.requireScrollable();
    // With no current row nothing is loaded. The second test is needed because a reload can find
    // the current row deleted.
    if (!r.currentKey())
        return -1;
    r.ensureKeys();
    return r.currentKey() ? r.pos_ : -1;
}

Bookmark Recordset::bookmark() const {
    auto& r = impl();
    r.requireScrollable();
    return Bookmark{r.requireCurrentKey()};
}

void Recordset::setBookmark(const Bookmark& b) {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.requireScrollable();
    r.cancelPending();
    r.ensureKeys();
    auto it = std::find(r.keys_.begin(), r.keys_.end(), b.key);
    if (it == r.keys_.end())
        fail(kInvalidBookmark, "The bookmark names no row of this record set.");
    r.land(static_cast<long>(it - r.keys_.begin()), 1);
    // land may drop the bookmarked row if it has gone and then stand on another row, which this
    // detects.
    if (r.pos_ >= r.size() || r.keys_[r.pos_] != b.key)
        fail(kRecordDeleted, "The row of the bookmark has been deleted.");
}

Bookmark Recordset::lastModified() const {
    auto& r = impl();
    if (!r.lastModified_)
        fail(kNoCurrentRecord, "No row has been added or changed through this record set.");
    return Bookmark{*r.lastModified_};
}

void Recordset::moveFirst() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.requireScrollable();
    r.cancelPending();
    r.ensureKeys();
    if (r.keys_.empty())
        fail(kNoCurrentRecord, "The record set has no rows.");
    r.land(0, 1);
}

void Recordset::moveLast() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.requireScrollable();
    r.cancelPending();
    r.ensureKeys();
    if (r.keys_.empty())
        fail(kNoCurrentRecord, "The record set has no rows.");
    r.land(r.size() - 1, -1);
}

void Recordset::moveNext() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    if (r.kind_ == RecordsetImpl::Kind::Forward) {
        r.stepForward();
        return;
    }
    r.cancelPending();
    r.ensureKeys();
    if (r.keys_.empty() || r.lost_ || r.pos_ >= r.size())
        fail(kNoCurrentRecord, "There is no row after the end of the record set.");
    // After a deletion, pos_ already names the following row, so moving there does not skip one.
    r.land(r.deleted_ ? r.pos_ : r.pos_ + 1, 1);
}

void Recordset::movePrevious() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.requireScrollable();
    r.cancelPending();
    r.ensureKeys();
    if (r.keys_.empty() || r.lost_ || r.pos_ < 0)
        fail(kNoCurrentRecord, "There is no row before the start of the record set.");
    // From the first row this lands at -1, before the start.
    r.land(r.pos_ - 1, -1);
}

void Recordset::move(long rows) {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.requireScrollable();
    r.cancelPending();
    // The first test refuses a set with no current row before any reload. The second catches a row
    // that the reload found deleted.
    r.requireCurrentKey();
    r.ensureKeys();
    r.requireCurrentKey();
    // An overshoot is clamped by land to before the start or past the end.
    r.land(r.pos_ + rows, rows >= 0 ? 1 : -1);
}

void Recordset::addNew() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.addNew();
}

void Recordset::edit() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.edit();
}

void Recordset::update() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.update();
}

void Recordset::cancelUpdate() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    if (r.mode_ == EditMode::None)
        fail(kUpdateWithoutEdit, "CancelUpdate without AddNew or Edit.");
    r.cancelPending();
}

void Recordset::deleteRecord() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.deleteRecord();
}
EditMode Recordset::editMode() const {
    return impl().mode_;
}

void Recordset::requery() {
    auto& r = impl();
    InvariantsOnExit atExit(r);
    r.requireScrollable();
    if (r.kind_ == RecordsetImpl::Kind::Table)
        fail(kNotSupported, "A table-type record set cannot be requeried.");
    r.cancelPending();
    // Keys and snapshot rows are read again from scratch, and the first row becomes current.
    r.loadKeys();
    r.deleted_ = r.lost_ = false;
    r.pos_ = r.keys_.empty() ? -1 : 0;
}

void Recordset::close() {
    // close skips impl(), so a set can be closed after its database; a second close does nothing.
    if (!impl_ || impl_->closed_)
        return;
    impl_->closed_ = true;
    impl_->endForward();
    impl_->keys_.clear();
    impl_->dropCache();
    impl_->rows_.clear();
    impl_->cancelPending();
    impl_->checkInvariants();
}

bool Recordset::isOpen() const {
    return impl_ && !impl_->closed_ && impl_->conn_->isOpen();
}

// ---- Field ----

std::string Field::name() const {
    rs_->check();
    return rs_->fields_[index_].name;
}

int Field::size() const {
    rs_->check();
    const auto& f = rs_->fields_[index_];
    return f.hasDef ? fieldSize(f.def) : 0;
}

FieldType Field::type() const {
    rs_->check();
    const auto& f = rs_->fields_[index_];
    return f.hasDef ? f.def.type : FieldType::Text;
}

Value Field::value() const {
    rs_->check();
    InvariantsOnExit atExit(*rs_);
    const auto& f = rs_->fields_[index_];
    if (rs_->mode_ != EditMode::None)
        return f.baseColumn >= 0 ? shown(f, rs_->pending_[f.baseColumn]) : Value{};
    if (rs_->kind_ == RecordsetImpl::Kind::Forward) {
        if (!rs_->forward_)
            fail(kNoCurrentRecord, "There is no current row.");
        // A forward-only field is read from the live statement at the field's position.
        return shown(f, rs_->forward_->column(index_, f.hasDef ? &f.def : nullptr));
    }
    // currentValues holds one value per field in field order, so index_ picks this field's value.
    return shown(f, rs_->currentValues()[index_]);
}

void Field::setValue(const Value& v) {
    rs_->check();
    InvariantsOnExit atExit(*rs_);
    rs_->setValue(index_, v);
}

} // namespace dao
