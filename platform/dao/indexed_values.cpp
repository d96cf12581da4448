// What a damaged table's indexes hold: see indexed_values.h.
#include "platform/dao/indexed_values.h"

#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/sqlite_file.h"

#include <sqlite3.h>
#include <utility>

namespace dao {

using pages::CellValue;

namespace {

// Two integers compare exactly as 64-bit values, while an integer and a real compare as doubles,
// so Integer 3 equals Real 3.0. Values of any other kind must have the same type and identical
// bytes, so a text and a blob with the same bytes differ.
bool sameValue(const CellValue& a, const CellValue& b) {
    using T = CellValue::Type;
    auto number = [](const CellValue& v) {
        return v.type == T::Integer ? static_cast<double>(v.integer) : v.real;
    };
    const bool aNumber = a.type == T::Integer || a.type == T::Real;
    const bool bNumber = b.type == T::Integer || b.type == T::Real;
    if (aNumber && bNumber)
        return a.type == b.type && a.type == T::Integer ? a.integer == b.integer
                                                        : number(a) == number(b);
    return a.type == b.type && a.bytes == b.bytes;
}

} // namespace

// The value of column `i` of the row `from` stands on, its text in UTF-8.
CellValue columnValue(sqlite3_stmt* from, int i) {
    CellValue v;
    // A NULL column falls to the default case and keeps CellValue's default state.
    switch (sqlite3_column_type(from, i)) {
    case SQLITE_INTEGER:
        v.type = CellValue::Type::Integer;
        v.integer = sqlite3_column_int64(from, i);
        break;
    case SQLITE_FLOAT:
        v.type = CellValue::Type::Real;
        v.real = sqlite3_column_double(from, i);
        break;
    case SQLITE_TEXT:
        v.type = CellValue::Type::Text;
        // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of
        // the UTF-8 text.
        v.bytes.assign(reinterpret_cast<const char*>(sqlite3_column_text(from, i)),
                       static_cast<std::size_t>(sqlite3_column_bytes(from, i)));
        break;
    case SQLITE_BLOB:
        v.type = CellValue::Type::Blob;
        // A zero-length blob may come back as a null pointer, so it is copied only when it has
        // bytes.
        if (const int n = sqlite3_column_bytes(from, i); n > 0)
            v.bytes.assign(static_cast<const char*>(sqlite3_column_blob(from, i)),
                           static_cast<std::size_t>(n));
        break;
    default:
        break;
    }
    return v;
}

// The verdict is Unknown when no index could be read whole. The key must appear in every index
// that was read, and each indexed column must equal the row's value; a single miss gives NotHeld.
IndexedValues::Verdict IndexedValues::holds(std::int64_t key,
                                            const std::vector<CellValue>& values) {
    load();
    if (indexes_.empty())
        return Verdict::Unknown;
    for (const Index& index : indexes_) {
        const auto found = index.byKey.find(key);
        if (found == index.byKey.end())
            return Verdict::NotHeld;
        for (std::size_t i = 0; i < index.columns.size(); ++i) {
            const auto column = static_cast<std::size_t>(index.columns[i]);
            // A column position beyond the given values counts as not held.
            if (column >= values.size() || !sameValue(values[column], found->second[i]))
                return Verdict::NotHeld;
        }
    }
    return Verdict::Held;
}

void IndexedValues::load() {
    if (loaded_)
        return;
    // Set before anything is read, so an index that fails is not retried on later calls.
    loaded_ = true;
    for (const std::string& name : names_) {
        Index index;
        std::string columns;
        {
            // The inner block ends this statement before the row query below is prepared.
            PreparedStatement s(db_, "SELECT cid, name FROM pragma_index_info(?1)");
            if (!s.stmt)
                continue;
            sqlite3_bind_text(s.stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(s.stmt) == SQLITE_ROW) {
                if (sqlite3_column_int(s.stmt, 0) < 0) // the row key, or an expression
                    continue;
                index.columns.push_back(sqlite3_column_int(s.stmt, 0));
                columns +=
                    ", " + quoteName(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1)));
            }
        }
        // With columns a and b, this reads SELECT rowid, "a", "b" FROM "t" INDEXED BY "i".
        PreparedStatement s(db_, "SELECT rowid" + columns + " FROM " + quoteName(table_) +
                                     " INDEXED BY " + quoteName(name));
        if (!s.stmt)
            continue;
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            const auto [entry, first] = index.byKey.try_emplace(sqlite3_column_int64(s.stmt, 0));
            if (!first) // a key held twice: damaged pages lead the read round in a loop
                break;
            std::vector<CellValue>& held = entry->second;
            for (std::size_t i = 0; i < index.columns.size(); ++i)
                held.push_back(columnValue(s.stmt, static_cast<int>(i) + 1));
        }
        // An index is kept only when it was read to its end, so one cut short by an error or a
        // repeated key takes no part in holds().
        if (rc == SQLITE_DONE)
            indexes_.push_back(std::move(index));
    }
}

// Adds the row keys an index holds to `keys`; true when the whole index was read. An index holds
// each key once: a key met twice ends the read, which damaged pages lead round in a loop.
bool keysOfIndex(sqlite3* db, const std::string& table, const std::string& index,
                 std::unordered_set<std::int64_t>& keys) {
    // Keys are added to the caller's set while they are read, so a read that ends early still
    // leaves the keys read before the stop.
    PreparedStatement s(db, "SELECT rowid FROM " + quoteName(table) + " INDEXED BY " +
                                quoteName(index));
    if (!s.stmt)
        return false;
    std::unordered_set<std::int64_t> held;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        const std::int64_t key = sqlite3_column_int64(s.stmt, 0);
        if (!held.insert(key).second)
            return false;
        keys.insert(key);
    }
    return rc == SQLITE_DONE;
}

} // namespace dao
