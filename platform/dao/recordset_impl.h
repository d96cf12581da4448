// The state behind a Recordset handle: its rows as a list of row keys (the keyset), the
// current position, a cache of row values refreshed after any write, and the pending row of
// AddNew/Edit; or, for a forward-only set, the one statement it steps. Shared by the navigation
// (recordset.cpp) and the editing (recordset_edit.cpp).
#pragma once

#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/recordset.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dao {

class RecordsetImpl {
public:
    enum class Kind {
        Table,    // a whole table in the order of its current index; sees every change
        Keyset,   // a dynaset over one table: its keys fixed at open, values read on demand
        Snapshot, // a dynaset that is no keyset (joins, grouping): values read at open, read-only
        Forward   // one statement stepped once, values read from its current row, read-only
    };

    static std::shared_ptr<RecordsetImpl> openTable(std::shared_ptr<Connection> c,
                                                    std::string_view name);
    static std::shared_ptr<RecordsetImpl> openDynaset(std::shared_ptr<Connection> c,
                                                      std::string_view text,
                                                      std::span<const Value> params,
                                                      bool snapshot = false);
    static std::shared_ptr<RecordsetImpl> openForward(std::shared_ptr<Connection> c,
                                                      std::string_view text,
                                                      std::span<const Value> params);

    struct FieldInfo {
        std::string name;
        ColumnDef def;
        bool hasDef = false; // false: a computed column, read as SQLite hands it over
        int baseColumn = -1; // position in the base table; -1 for a computed column
    };

    void check() const; // 3420 when closed or when its database has been closed

    // The state's invariants, checked where TRELMOR_CHECK_INVARIANTS is defined (debug and
    // sanitizer builds): a broken one ends the program with a message. Else it does nothing.
#ifdef TRELMOR_CHECK_INVARIANTS
    void checkInvariants() const;
#else
    void checkInvariants() const {}
#endif

    // Navigation (recordset.cpp).
    void ensureKeys();
    std::optional<std::int64_t> currentKey() const;
    std::int64_t requireCurrentKey() const; // 3021 / 3167
    void land(long target, int direction);
    const std::vector<Value>& currentValues();
    bool rowExists(long index, int direction);
    void fetchBlock(long index, int direction);
    void freshenCache();
    void dropCache();
    void limitCache(); // before adding rows: keeps the cache from growing without end
    void loadKeys();
    void cancelPending() {
        mode_ = EditMode::None;
        pending_.clear();
    }
    long size() const {
        return static_cast<long>(keys_.size());
    }

    // Editing (recordset_edit.cpp).
    void addNew();
    void edit();
    void setValue(int field, const Value& v);
    void update();
    void deleteRecord();
    void seek(std::string_view comparison, const std::vector<Value>& key);
    void setIndex(std::string_view name);
    void requireWritable() const;
    void requireScrollable() const; // 3251 for a forward-only set
    // Forward-only: steps to the next row; at the end the statement lets go of the file.
    void stepForward();
    void endForward();
    void noteOwnWrite(std::int64_t key, bool keysStillValid);

    std::shared_ptr<Connection> conn_;
    bool closed_ = false;
    Kind kind_ = Kind::Table;
    std::string name_;
    const TableInfo* table_ = nullptr; // the table rows are written to; null when read-only
    std::vector<FieldInfo> fields_;

    std::vector<std::int64_t> keys_; // row keys (Snapshot: positions in rows_)
    bool keysBuilt_ = false;
    std::uint64_t keysGen_ = 0; // generation at which every key was known to exist
    long pos_ = -1;             // -1 before the first row, size() after the last
    bool deleted_ = false;      // the current row was deleted; pos_ is the row after it
    bool lost_ = false;         // no current row after a Seek that found nothing
    bool posStale_ = false;     // Table: current row is seekKey_, its position not yet known
    std::int64_t seekKey_ = 0;

    std::unordered_map<std::int64_t, std::vector<Value>> cache_;
    std::unordered_set<std::int64_t> missing_; // keys found deleted at cacheGen_
    std::uint64_t cacheGen_ = 0;
    std::uint64_t cacheEpoch_ = 0;                // bumped whenever rows leave cache_
    const std::vector<Value>* lastRow_ = nullptr; // the row currentValues() found last
    std::int64_t lastRowKey_ = 0;
    std::uint64_t lastRowEpoch_ = 0;
    std::vector<std::vector<Value>> rows_; // Snapshot values

    std::optional<Statement> forward_; // Forward: the statement while it has rows left
    long forwardRows_ = 0;             // Forward: the rows reached so far

    std::vector<Value> params_;  // the values bound to the placeholders of the set's text
    std::string keySql_;         // the row keys in the set's order
    std::string valuesSql_;      // the values of up to kBlock rows by key
    std::string valuesSqlLarge_; // the same for up to kLargeBlock rows
    std::string valuesSqlRange_; // the values of the rows whose keys lie in a range
    long nextFetchIndex_ = -2;   // where a walk goes on after the last block read
    int nextFetchDirection_ = 0;
    std::string snapshotSql_;
    const IndexInfo* index_ = nullptr;
    struct SeekText {
        const IndexInfo* index = nullptr;
        std::string comparison;
        std::size_t keys = 0;
        std::string sql;
    } seekText_; // the query of the last Seek, reused while index, comparison and keys match
    bool noMatch_ = false;

    // Written once per set: the INSERT and UPDATE texts of its table, and where the
    // connection keeps the table's AutoNumbers.
    std::string insertSql_;
    std::string updateSql_;
    Connection::AutoNumbers* autoNumbers_ = nullptr;

    EditMode mode_ = EditMode::None;
    std::vector<Value> pending_; // stored values of every column of table_; empty when None
    std::int64_t editKey_ = 0;
    std::optional<std::int64_t> lastModified_;

    static constexpr int kBlock = 64;
    static constexpr int kLargeBlock = 256;
    static constexpr std::size_t kCacheRows = 4096;
};

// Checks a set's invariants when an operation that changes its state ends, by returning or by
// an error (RecordsetImpl::check checks them when it begins). Nothing where they are not checked.
class InvariantsOnExit {
public:
    explicit InvariantsOnExit(const RecordsetImpl& rs) : rs_(rs) {}
    InvariantsOnExit(const InvariantsOnExit&) = delete;
    InvariantsOnExit& operator=(const InvariantsOnExit&) = delete;
    ~InvariantsOnExit() { rs_.checkInvariants(); }

private:
    const RecordsetImpl& rs_;
};

} // namespace dao
