// The readable rows of a damaged table: see row_salvage.h. An interior page of a table's b-tree
// holds, for each child page, the largest row key under it; the keys between two neighbours
// belong to one child, so each leaf page owns one range of keys. A range whose page cannot be
// read fails its query alone, and the next range is read as if nothing had happened. A read of
// a range ends at the first key above it; when a row's key was damaged into one, the page gives
// fewer rows than it holds, and is then stepped through row by row past the damaged one. A row
// whose key was damaged into another of its own range breaks the order of its page's keys, and
// is passed over.
#include "platform/dao/row_salvage.h"

#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/sqlite_file.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace dao {

namespace {

constexpr std::int64_t kFirstKey = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastKey = std::numeric_limits<std::int64_t>::max();
// Deeper than any b-tree of a file SQLite can write: a deeper walk is a loop in damaged pages.
constexpr int kMaxDepth = 40;

struct KeyRange {
    std::int64_t first, last; // both included
    std::size_t rows = 0;     // the rows its leaf page holds; 0 when no one leaf page is known
};

struct Interior {
    std::vector<std::pair<std::uint32_t, std::int64_t>> children; // page, largest key under it
    std::uint32_t rightmost = 0;                                  // the keys above the last
};

// The file's pages as they are on disk, read only to find the interior pages of a table.
class PageReader {
public:
    PageReader(sqlite3* db, const fs::path& file) : in_(file, std::ios::binary) {
        pageSize_ = firstInteger(db, "PRAGMA page_size").value_or(0);
        pageCount_ = firstInteger(db, "PRAGMA page_count").value_or(0);
    }

    // The interior page `number`, or nothing when it is a leaf or cannot be read as one.
    std::optional<Interior> interior(std::int64_t number) {
        const std::optional<std::string> read = this->page(number);
        if (!read)
            return std::nullopt;
        const std::string& page = *read;
        const std::size_t header = number == 1 ? 100 : 0;     // the file header comes first
        if (static_cast<unsigned char>(page[header]) != 0x05) // an interior page of a table
            return std::nullopt;
        Interior node;
        node.rightmost = be32(page, header + 8);
        if (!isPage(node.rightmost))
            return std::nullopt;
        const std::size_t cells = be16(page, header + 3);
        for (std::size_t i = 0; i < cells; ++i) {
            const std::size_t pointer = header + 12 + 2 * i;
            if (pointer + 2 > page.size())
                return std::nullopt;
            const std::size_t cell = be16(page, pointer);
            std::int64_t key = 0;
            if (cell + 4 >= page.size() || !varint(page, cell + 4, key) ||
                !isPage(be32(page, cell)))
                return std::nullopt;
            node.children.emplace_back(be32(page, cell), key);
        }
        return node;
    }

    // The number of rows on the leaf page `number` of a table, or 0 when it is none.
    std::size_t leafRows(std::int64_t number) {
        const std::optional<std::string> page = this->page(number);
        const std::size_t header = number == 1 ? 100 : 0;
        if (!page || static_cast<unsigned char>((*page)[header]) != 0x0D)
            return 0;
        return be16(*page, header + 3);
    }

private:
    std::optional<std::string> page(std::int64_t number) {
        if (number < 1 || number > pageCount_ || pageSize_ < 512 || !in_)
            return std::nullopt;
        std::string page(static_cast<std::size_t>(pageSize_), '\0');
        in_.clear();
        in_.seekg((number - 1) * pageSize_);
        if (!in_.read(page.data(), pageSize_))
            return std::nullopt;
        return page;
    }
    static std::uint32_t byteAt(const std::string& page, std::size_t at) {
        return static_cast<unsigned char>(page[at]);
    }
    static std::size_t be16(const std::string& page, std::size_t at) {
        return byteAt(page, at) << 8 | byteAt(page, at + 1);
    }
    static std::uint32_t be32(const std::string& page, std::size_t at) {
        return byteAt(page, at) << 24 | byteAt(page, at + 1) << 16 | byteAt(page, at + 2) << 8 |
               byteAt(page, at + 3);
    }
    // SQLite's variable-length integer: seven bits a byte, the ninth byte whole.
    static bool varint(const std::string& page, std::size_t at, std::int64_t& value) {
        std::uint64_t v = 0;
        for (int i = 0; i < 9; ++i, ++at) {
            if (at >= page.size())
                return false;
            const std::uint32_t b = byteAt(page, at);
            if (i == 8) {
                v = v << 8 | b;
                break;
            }
            v = v << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                break;
        }
        value = static_cast<std::int64_t>(v);
        return true;
    }
    bool isPage(std::uint32_t n) const { return n >= 1 && n <= pageCount_; }

    std::ifstream in_;
    std::int64_t pageSize_ = 0;
    std::int64_t pageCount_ = 0;
};

// The key ranges of the leaf pages under `page`, in key order. A page that is no sound interior
// page stands for its whole range, which is then read, or not, as one.
void leafRanges(PageReader& pages, std::int64_t page, KeyRange range, int depth,
                std::vector<KeyRange>& out) {
    const std::optional<Interior> node =
        depth < kMaxDepth ? pages.interior(page) : std::optional<Interior>{};
    if (!node) {
        out.push_back({range.first, range.last, pages.leafRows(page)});
        return;
    }
    std::int64_t first = range.first;
    for (const auto& [child, key] : node->children) {
        if (key < first || key > range.last) { // keys out of order: not an interior page
            out.push_back({first, range.last});
            return;
        }
        leafRanges(pages, child, {first, key}, depth + 1, out);
        if (key == kLastKey)
            return;
        first = key + 1;
    }
    leafRanges(pages, node->rightmost, {first, range.last}, depth + 1, out);
}

// One row read, its values held until it is known to stand in its place.
struct ReadRow {
    std::int64_t key;
    std::vector<std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)>> values;
};

class TableCopy {
public:
    TableCopy(sqlite3* from, sqlite3* to, const std::string& table)
        : read_(from, "SELECT rowid, * FROM " + quoteName(table) +
                          " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid"),
          step_(from,
                "SELECT rowid, * FROM " + quoteName(table) + " WHERE rowid >= ?1 ORDER BY rowid"),
          firstKey_(from, "SELECT rowid FROM " + quoteName(table) +
                              " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid LIMIT 1"),
          to_(to) {
        if (!read_.stmt || !step_.stmt || !firstKey_.stmt)
            return;
        const int columns = sqlite3_column_count(read_.stmt) - 1;
        std::string marks;
        for (int i = 1; i <= columns; ++i)
            marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
        write_.emplace(to, "INSERT OR IGNORE INTO " + quoteName(table) + " VALUES (" + marks + ")");
    }

    bool readable() const { return write_.has_value(); }

    // Copies the readable rows of the range. False when a page of it could not be read.
    bool copy(const KeyRange& range) {
        std::vector<ReadRow> rows;
        std::size_t unreadable = 0;
        const bool whole = readRange(range, rows, unreadable);
        if (whole && rows.size() + unreadable < range.rows) {
            std::vector<ReadRow> stepped;
            if (stepThrough(range, stepped))
                rows = std::move(stepped);
        }
        writeInPlace(range, rows);
        return whole;
    }

    std::unordered_set<std::int64_t> seen;   // every key read, copied or not
    std::unordered_set<std::int64_t> copied; // the keys of the rows copied
    std::int64_t outOfPlace = 0;             // rows met on a page whose key is not theirs

private:
    // The rows of the range in the page's order, up to the first key above it; the keys of
    // those whose values could not be read are counted in `unreadable` and noted as seen.
    bool readRange(const KeyRange& range, std::vector<ReadRow>& rows, std::size_t& unreadable) {
        std::int64_t first = range.first;
        while (true) {
            sqlite3_reset(read_.stmt);
            sqlite3_bind_int64(read_.stmt, 1, first);
            sqlite3_bind_int64(read_.stmt, 2, range.last);
            int rc;
            while ((rc = sqlite3_step(read_.stmt)) == SQLITE_ROW) {
                rows.push_back(held(read_.stmt));
                if (rows.back().key == range.last)
                    return true;
                first = rows.back().key + 1;
            }
            if (rc == SQLITE_DONE)
                return true;
            // A row the page lists but whose values cannot be read (one of its overflow pages
            // is damaged) is lost alone; a page that cannot be read loses the rest.
            sqlite3_reset(firstKey_.stmt);
            sqlite3_bind_int64(firstKey_.stmt, 1, first);
            sqlite3_bind_int64(firstKey_.stmt, 2, range.last);
            rc = sqlite3_step(firstKey_.stmt);
            if (rc == SQLITE_DONE)
                return true;
            if (rc != SQLITE_ROW)
                return false;
            const std::int64_t key = sqlite3_column_int64(firstKey_.stmt, 0);
            seen.insert(key);
            ++unreadable;
            if (key == range.last)
                return true;
            first = key + 1;
        }
    }

    // The range's leaf page gave fewer rows than it holds: a row whose key was damaged into one
    // above the range ended the read. Its rows are read again in the page's order, as many as
    // it holds; a row whose key lies outside the range is the damaged one, and is passed over,
    // unless it is the first row above the range: the next page's, where the page ended.
    // False when a row could not be read.
    bool stepThrough(const KeyRange& range, std::vector<ReadRow>& rows) {
        sqlite3_reset(step_.stmt);
        sqlite3_bind_int64(step_.stmt, 1, range.first);
        int rc = SQLITE_DONE;
        for (std::size_t n = 0; n < range.rows && (rc = sqlite3_step(step_.stmt)) == SQLITE_ROW;
             ++n) {
            const std::int64_t key = sqlite3_column_int64(step_.stmt, 0);
            if (key >= range.first && key <= range.last) {
                rows.push_back(held(step_.stmt));
                continue;
            }
            if (key > range.last && key == firstKeyAbove(range))
                break;
            ++outOfPlace;
        }
        sqlite3_reset(step_.stmt);
        sqlite3_reset(firstKey_.stmt);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // The first key above the range, where the next page begins; nothing when there is none.
    std::optional<std::int64_t> firstKeyAbove(const KeyRange& range) {
        std::optional<std::int64_t> key;
        if (range.last < kLastKey) {
            sqlite3_reset(firstKey_.stmt);
            sqlite3_bind_int64(firstKey_.stmt, 1, range.last + 1);
            sqlite3_bind_int64(firstKey_.stmt, 2, kLastKey);
            if (sqlite3_step(firstKey_.stmt) == SQLITE_ROW)
                key = sqlite3_column_int64(firstKey_.stmt, 0);
        }
        sqlite3_reset(firstKey_.stmt);
        return key;
    }

    // Writes the rows read, but one whose key breaks the order of its neighbours on the page,
    // which stand in order without it: its key was damaged into another inside the range.
    void writeInPlace(const KeyRange& range, const std::vector<ReadRow>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::int64_t key = rows[i].key;
            // The neighbours' keys; beyond the page, the bounds of its range.
            const bool hasBefore = i > 0 || range.first > kFirstKey;
            const std::int64_t before = i > 0 ? rows[i - 1].key : range.first - (hasBefore ? 1 : 0);
            const bool hasAfter = i + 1 < rows.size() || range.last < kLastKey;
            const std::int64_t after =
                i + 1 < rows.size() ? rows[i + 1].key : range.last + (hasAfter ? 1 : 0);
            const bool inOrder = (!hasBefore || before < key) && (!hasAfter || key < after);
            if (!inOrder && hasBefore && hasAfter && before < after) {
                ++outOfPlace;
                continue;
            }
            write(rows[i]);
        }
    }

    ReadRow held(sqlite3_stmt* from) const {
        ReadRow row{sqlite3_column_int64(from, 0), {}};
        for (int i = 1; i < sqlite3_column_count(from); ++i)
            row.values.emplace_back(sqlite3_value_dup(sqlite3_column_value(from, i)),
                                    sqlite3_value_free);
        return row;
    }

    void write(const ReadRow& row) {
        if (!seen.insert(row.key).second)
            return;
        write_->reset();
        for (std::size_t i = 0; i < row.values.size(); ++i)
            sqlite3_bind_value(write_->handle(), static_cast<int>(i) + 1, row.values[i].get());
        write_->run();
        if (sqlite3_changes(to_) == 1)
            copied.insert(row.key);
    }

    PreparedStatement read_;
    PreparedStatement step_;
    PreparedStatement firstKey_;
    sqlite3* to_;
    std::optional<Statement> write_;
};

// Adds the row keys an index holds to `keys`; true when the whole index was read.
bool keysOfIndex(sqlite3* db, const std::string& table, const std::string& index,
                 std::unordered_set<std::int64_t>& keys) {
    PreparedStatement s(db, "SELECT rowid FROM " + quoteName(table) + " INDEXED BY " +
                                quoteName(index));
    if (!s.stmt)
        return false;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW)
        keys.insert(sqlite3_column_int64(s.stmt, 0));
    return rc == SQLITE_DONE;
}

} // namespace

TableSalvage salvageTable(sqlite3* from, sqlite3* to, const fs::path& file,
                          const std::string& table, std::int64_t rootPage,
                          const std::vector<std::string>& indexes) {
    RowsLost lost{table, 0, true};
    TableCopy copy(from, to, table);
    bool wholeTable = copy.readable();
    if (copy.readable()) {
        PageReader pages(from, file);
        std::vector<KeyRange> ranges;
        leafRanges(pages, rootPage, {kFirstKey, kLastKey}, 0, ranges);
        for (const KeyRange& range : ranges)
            wholeTable = copy.copy(range) && wholeTable;
    }
    bool wholeIndex = false;
    std::unordered_set<std::int64_t> known = copy.seen;
    for (const std::string& index : indexes)
        wholeIndex = keysOfIndex(from, table, index, known) || wholeIndex;
    for (const std::int64_t key : known)
        lost.rows += copy.copied.count(key) == 0 ? 1 : 0;
    // A row out of place has its true key in an index, if one holds it; else only its count.
    std::int64_t refused = 0;
    for (const std::int64_t key : copy.seen)
        refused += copy.copied.count(key) == 0 ? 1 : 0;
    lost.rows = std::max(lost.rows, refused + copy.outOfPlace);
    lost.exact = wholeTable || wholeIndex;
    std::int64_t highest = 0;
    for (const std::int64_t key : known)
        highest = std::max(highest, key);
    return {std::move(lost), highest};
}

} // namespace dao
