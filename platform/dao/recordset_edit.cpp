// Changing rows through a record set: AddNew/Edit/Update/CancelUpdate/Delete, with the
// column rules the original engine enforced (required values, empty text, lengths), and the
// index-based Seek of table-type sets.
#include "platform/dao/errors.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/refusals.h"
#include "platform/dao/value_convert.h"

#include <optional>
#include <sqlite3.h>

namespace dao {

// A set can be written only when it has a base table. Each editing entry point calls this before
// touching the pending row, so a refused call leaves the edit mode as it was.
void RecordsetImpl::requireWritable() const {
    if (!table_)
        fail(kReadOnly,
             "This record set cannot be updated: it is a snapshot or not based on one table.");
}

void RecordsetImpl::addNew() {
    check();
    requireWritable();
    // Reserved before the pending row changes: a refusal leaves the set as it was.
    std::optional<std::int32_t> autoNumber;
    if (table_->autoNumberColumn >= 0) {
        // The connection's AutoNumber bookkeeping for this table is looked up once and kept,
        // because update() hands it back after the insert.
        if (!autoNumbers_)
            autoNumbers_ = &conn_->autoNumbers(*table_);
        autoNumber = conn_->reserveAutoNumber(*table_, *autoNumbers_);
    }
    // Any earlier pending row is replaced. Every column starts Null, so update() refuses a
    // required column the caller never assigned.
    pending_.assign(table_->columns.size(), Value{});
    if (autoNumber)
        pending_[table_->autoNumberColumn] = *autoNumber;
    mode_ = EditMode::Add;
}

// The current row is read afresh from the table by rowid rather than from the cache, so the
// pending values are what is stored now.
void RecordsetImpl::edit() {
    check();
    requireWritable();
    std::int64_t key = requireCurrentKey();
    std::string cols;
    for (const auto& c : table_->columns)
        cols += (cols.empty() ? "" : ", ") + quoteName(c.name);
    Statement s =
        conn_->prepare("SELECT " + cols + " FROM " + quoteName(table_->name) + " WHERE rowid = ?1");
    s.bindInt64(1, key);
    // The key no longer names a row. The edit mode and the pending row stay as they were.
    if (!s.step())
        fail(kRecordDeleted, "The current row has been deleted.");
    pending_.resize(table_->columns.size());
    for (std::size_t i = 0; i < table_->columns.size(); ++i)
        pending_[i] = s.column(static_cast<int>(i), &table_->columns[i]);
    editKey_ = key;
    mode_ = EditMode::InProgress;
}

// The value is converted to the column's stored form here, so a bad value fails at assignment and
// not at Update. A computed field (baseColumn -1) and an AutoNumber column are refused.
void RecordsetImpl::setValue(int field, const Value& v) {
    if (mode_ == EditMode::None)
        fail(kUpdateWithoutEdit, "A field can be assigned only after AddNew or Edit.");
    const auto& f = fields_[field];
    if (f.baseColumn < 0 || table_->columns[f.baseColumn].autoNumber)
        fail(kFieldNotUpdatable, "Field [" + f.name + "] cannot be assigned.");
    pending_[f.baseColumn] = toStored(table_->columns[f.baseColumn], v);
}

// Bumps the connection's generation. If this set's keys or cache were current just before, they
// are moved to the new generation, so the set's own write does not force a full reload. If they
// were already behind, they stay behind. Only the written row's cached values are dropped, and
// cacheEpoch_ moves so lastRow_ is no longer trusted.
void RecordsetImpl::noteOwnWrite(std::int64_t key, bool keysStillValid) {
    std::uint64_t before = conn_->generation();
    conn_->noteChange();
    if (keysStillValid && keysGen_ == before)
        keysGen_ = conn_->generation();
    if (cacheGen_ == before) {
        cacheGen_ = conn_->generation();
        cache_.erase(key);
        missing_.erase(key);
        ++cacheEpoch_;
    }
}

// Every column is checked before anything is written. On a refusal nothing changes and the edit
// stays open for the caller to correct.
void RecordsetImpl::update() {
    check();
    if (mode_ == EditMode::None)
        fail(kUpdateWithoutEdit, "Update without AddNew or Edit.");
    const auto& cols = table_->columns;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].autoNumber)
            continue;
        const Value& v = pending_[i];
        if (isNull(v) && cols[i].required)
            fail(kRequiredMissing, requiredMissingText(cols[i].name));
        // Only Text and Memo columns without allowZeroLength refuse "". Null passes here unless
        // the column is required.
        auto s = std::get_if<std::string>(&v);
        if (s && s->empty() && !cols[i].allowZeroLength &&
            (cols[i].type == FieldType::Text || cols[i].type == FieldType::Memo))
            fail(kZeroLengthRefused, emptyTextRefusedText(cols[i].name));
    }
    std::int64_t key = 0;
    if (mode_ == EditMode::Add) {
        // Written once per set. AutoNumber columns are included, because pending_ already holds
        // the reserved number. With three columns this gives "(a, b, c) VALUES (?1, ?2, ?3)".
        if (insertSql_.empty()) {
            std::string names, marks;
            for (std::size_t i = 0; i < cols.size(); ++i) {
                names += (i ? ", " : "") + quoteName(cols[i].name);
                marks += (i ? ", ?" : "?") + std::to_string(i + 1);
            }
            insertSql_ = "INSERT INTO " + quoteName(table_->name) + " (" + names + ") VALUES (" +
                         marks + ")";
        }
        Statement s = conn_->prepare(insertSql_);
        for (std::size_t i = 0; i < cols.size(); ++i)
            s.bind(static_cast<int>(i + 1), pending_[i]);
        s.run();
        key = sqlite3_last_insert_rowid(conn_->handle());
        // Taken after the insert but before noteOwnWrite moves the generation on; it is passed to
        // autoNumberStored.
        const std::uint64_t before = conn_->generation();
        // A row added to a dynaset comes after every row it already holds.
        noteOwnWrite(key, kind_ == Kind::Keyset);
        if (autoNumbers_)
            conn_->autoNumberStored(*autoNumbers_, key, before);
        if (kind_ == Kind::Keyset) {
            // At EOF pos_ equals size(), and it is raised so it still equals size() after the
            // push. When the current row was deleted, pos_ stays, and the new row becomes the row
            // after it.
            if (pos_ >= size() && !deleted_)
                ++pos_; // stays after the last row
            keys_.push_back(key);
        }
    } else {
        int n = 0;
        // AutoNumber columns are left out and the remaining placeholders are numbered in turn,
        // with rowid last: id (auto), a, b gives "SET a = ?1, b = ?2 WHERE rowid = ?3".
        if (updateSql_.empty()) {
            std::string sets;
            for (std::size_t i = 0; i < cols.size(); ++i)
                if (!cols[i].autoNumber) {
                    ++n;
                    sets +=
                        (n > 1 ? ", " : "") + quoteName(cols[i].name) + " = ?" + std::to_string(n);
                }
            updateSql_ = "UPDATE " + quoteName(table_->name) + " SET " + sets + " WHERE rowid = ?" +
                         std::to_string(n + 1);
        }
        Statement s = conn_->prepare(updateSql_);
        // Counted again in the same order, so the bind numbers match the text even when it was
        // built by an earlier call.
        n = 0;
        for (std::size_t i = 0; i < cols.size(); ++i)
            if (!cols[i].autoNumber)
                s.bind(++n, pending_[i]);
        s.bindInt64(n + 1, editKey_);
        s.run();
        key = editKey_;
        // No row changed, so it was deleted elsewhere. The generation still moves, and the edit
        // stays open.
        if (sqlite3_changes(conn_->handle()) == 0) {
            conn_->noteChange();
            fail(kRecordDeleted, "The row being edited has been deleted.");
        }
        noteOwnWrite(key, kind_ == Kind::Keyset);
    }
    // Recorded only after a successful write; cancelPending then ends AddNew/Edit.
    lastModified_ = key;
    cancelPending();
}

void RecordsetImpl::deleteRecord() {
    check();
    requireWritable();
    // Any pending AddNew/Edit is dropped. ensureKeys makes keys_ and pos_ valid, for instance
    // after a Seek left the row known only by key.
    cancelPending();
    ensureKeys();
    std::int64_t key = requireCurrentKey();
    Statement s = conn_->prepare("DELETE FROM " + quoteName(table_->name) + " WHERE rowid = ?1");
    s.bindInt64(1, key);
    s.run();
    bool gone = sqlite3_changes(conn_->handle()) == 0;
    noteOwnWrite(key, true);
    // Erasing the key without moving pos_ leaves pos_ on the following row, as deleted_ requires.
    // This happens even when the row was already gone, before the error is raised.
    keys_.erase(keys_.begin() + pos_);
    deleted_ = true;
    if (gone)
        fail(kRecordDeleted, "The current row had already been deleted.");
}

void RecordsetImpl::setIndex(std::string_view name) {
    check();
    if (kind_ != Kind::Table)
        fail(kNotSupported, "Only a table-type record set has an index.");
    const IndexInfo* ix = nullptr;
    // An empty name clears the index instead of failing.
    if (!name.empty()) {
        ix = table_->findIndex(name);
        if (!ix)
            fail(kNoSuchIndex,
                 "Table " + table_->name + " has no index named \"" + std::string(name) + "\".");
    }
    cancelPending();
    // The current row's place in the new order is not known, so it is kept by key alone. Resetting
    // keysBuilt_ rereads the keys in the new order.
    if (auto k = currentKey()) {
        posStale_ = true;
        seekKey_ = *k;
    }
    index_ = ix;
    keysBuilt_ = false; // the order changes with the index
}

void RecordsetImpl::seek(std::string_view comparison, const std::vector<Value>& key) {
    check();
    if (kind_ != Kind::Table)
        fail(kNotSupported, "Only a table-type record set can Seek.");
    if (!index_)
        fail(kNoCurrentIndex, "Seek needs an index: set one first.");
    // One to all of the index's columns may be given. With a shorter key, only that leading part
    // of the index is compared.
    if (key.empty() || key.size() > index_->columns.size())
        fail(kInvalidArgument, "Seek was given " + std::to_string(key.size()) +
                                   " key values for an index of " +
                                   std::to_string(index_->columns.size()) + " columns.");
    std::string op(comparison);
    // "<" and "<=" sort descending, so LIMIT 1 finds the nearest row below the key. For index (a,
    // b), key {5} and ">=" the query is WHERE (a) >= (?1) ORDER BY a, b, rowid LIMIT 1.
    bool descending = op == "<" || op == "<=";
    if (op != "=" && op != ">" && op != ">=" && !descending)
        fail(kInvalidArgument, "Seek does not know the comparison \"" + op + "\".");
    std::vector<Value> stored;
    for (std::size_t i = 0; i < key.size(); ++i)
        stored.push_back(
            toStored(table_->columns[index_->columns[i]], key[i], ConvertFor::Criteria));
    // The query text is rebuilt only when the index, comparison or key count changes.
    if (seekText_.index != index_ || seekText_.comparison != op || seekText_.keys != key.size()) {
        std::string lhs, rhs, order;
        for (std::size_t i = 0; i < key.size(); ++i) {
            lhs += (i ? ", " : "") + quoteName(table_->columns[index_->columns[i]].name);
            rhs += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        for (int p : index_->columns)
            order += quoteName(table_->columns[p].name) + (descending ? " DESC, " : ", ");
        order += descending ? "rowid DESC" : "rowid";
        std::string cols;
        for (const auto& c : table_->columns)
            cols += ", " + quoteName(c.name);
        seekText_ = {index_, op, key.size(),
                     "SELECT rowid" + cols + " FROM " + quoteName(table_->name) + " WHERE (" + lhs +
                         ") " + op + " (" + rhs + ") ORDER BY " + order + " LIMIT 1"};
    }
    Statement s = conn_->prepare(seekText_.sql);
    for (std::size_t i = 0; i < stored.size(); ++i)
        s.bind(static_cast<int>(i + 1), stored[i]);
    // Cancelled only after the checks and conversions above succeed, so a refused Seek keeps a
    // pending edit.
    cancelPending();
    deleted_ = false;
    // Nothing found: there is no current row and noMatch_ is set.
    if (!s.step()) {
        noMatch_ = true;
        lost_ = true;
        posStale_ = false;
        return;
    }
    noMatch_ = false;
    lost_ = false;
    posStale_ = true;
    // Column 0 is the rowid, so field i is read from column i + 1. The found row goes straight
    // into the cache, so showing it needs no second read.
    seekKey_ = s.columnInt64(0);
    freshenCache();
    limitCache();
    std::vector<Value>& row = cache_[seekKey_];
    row.clear();
    row.reserve(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        row.push_back(s.column(static_cast<int>(i + 1), &fields_[i].def));
}

} // namespace dao
