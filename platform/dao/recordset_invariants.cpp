// The record set's invariants, checked on entry to and on leaving each operation where
// TRELMOR_CHECK_INVARIANTS is defined (debug and sanitizer builds; see CMakeLists.txt). The
// state machine has several flags that must agree (position, keys, edit mode, cache); a
// check here names the first operation that leaves them in disagreement, instead of a wrong
// row shown much later.
#include "platform/dao/recordset_impl.h"

#ifdef TRELMOR_CHECK_INVARIANTS

#include <cstdio>
#include <cstdlib>

namespace dao {

namespace {

[[noreturn]] void broken(const RecordsetImpl& rs, const char* condition, int line) {
    std::fprintf(stderr, "%s:%d: record set invariant broken: %s (set \"%s\")\n", __FILE__, line,
                 condition, rs.name_.c_str());
    std::abort();
}

} // namespace

#define DAO_INVARIANT(condition)                                                                   \
    do {                                                                                           \
        if (!(condition))                                                                          \
            broken(*this, #condition, __LINE__);                                                   \
    } while (false)

// Each check is cheap (no walk over the keys or the cache): they run around every operation.
void RecordsetImpl::checkInvariants() const {
    // A closed set holds no rows, no values and no pending row.
    if (closed_) {
        DAO_INVARIANT(keys_.empty() && cache_.empty() && missing_.empty() && rows_.empty());
        DAO_INVARIANT(!forward_);
        DAO_INVARIANT(mode_ == EditMode::None && pending_.empty());
        return;
    }

    // The kind decides what the set stands on: a table, or the values read whole at open.
    const bool readOnly = kind_ == Kind::Snapshot || kind_ == Kind::Forward;
    DAO_INVARIANT(readOnly ? table_ == nullptr : table_ != nullptr);
    // A forward-only set keeps no rows: only its statement, while rows are left.
    if (kind_ == Kind::Forward)
        DAO_INVARIANT(keys_.empty() && cache_.empty() && pos_ == -1);
    else
        DAO_INVARIANT(!forward_ && forwardRows_ == 0);
    DAO_INVARIANT(kind_ == Kind::Snapshot ? rows_.size() == keys_.size() : rows_.empty());
    // Only a table-type set has an index, a Seek result, keys read late, a current row known
    // by its key alone (posStale_) or lost by a Seek that found nothing; only a dynaset has
    // bound values.
    if (kind_ != Kind::Table)
        DAO_INVARIANT(index_ == nullptr && !noMatch_ && keysBuilt_ && !posStale_ && !lost_);
    else
        DAO_INVARIANT(params_.empty());
    DAO_INVARIANT(keysGen_ <= conn_->generation() && cacheGen_ <= conn_->generation());

    // Position: before the first row (-1), on a row, or after the last (size()), so that BOF
    // and EOF are both true exactly when there are no rows, and a row is current whenever
    // neither is. At most one of "deleted", "lost" and "known by key alone" holds; a deleted
    // row leaves the position on the row after it; a lost row follows a failed Seek.
    DAO_INVARIANT(pos_ >= -1 && pos_ <= size());
    DAO_INVARIANT(int(deleted_) + int(lost_) + int(posStale_) <= 1);
    DAO_INVARIANT(!deleted_ || pos_ >= 0);
    DAO_INVARIANT(!lost_ || noMatch_);

    // Edit mode: a pending row exactly while AddNew or Edit is in progress, one value for each
    // column of the table it is written to.
    if (mode_ == EditMode::None)
        DAO_INVARIANT(pending_.empty());
    else
        DAO_INVARIANT(table_ != nullptr && pending_.size() == table_->columns.size());

    // Cache: the row remembered last is the cache's entry for its key, one value per field,
    // as long as no row has left the cache since.
    if (lastRow_ && lastRowEpoch_ == cacheEpoch_) {
        auto it = cache_.find(lastRowKey_);
        DAO_INVARIANT(it != cache_.end() && &it->second == lastRow_);
        DAO_INVARIANT(lastRow_->size() == fields_.size());
    }
}

} // namespace dao

#endif
