// The readable rows of a damaged table: see row_salvage.h. An interior page of a table's b-tree
// holds, for each child page, the largest row key under it; the keys between two neighbours
// belong to one child, so each leaf page owns one range of keys. A range whose page cannot be
// read fails its query alone, and the next range is read as if nothing had happened. A keyed
// read trusts the keys on the page to find its way; where it gives fewer rows than the page
// holds cells, the page's cells are decoded from the file instead (page_cells.h). Either way a
// row whose key lies outside its page's range, or breaks the order of its neighbours' keys, was
// damaged, and is passed over; of two rows under one key, the one the table's indexes hold with
// its values (indexed_values.h), or else the one whose place the neighbouring keys leave room
// for, keeps it.
#include "platform/dao/row_salvage.h"

#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/indexed_values.h"
#include "platform/dao/page_cells.h"
#include "platform/dao/sqlite_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace dao {

namespace {

using pages::CellValue;

constexpr std::int64_t kFirstKey = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastKey = std::numeric_limits<std::int64_t>::max();
// Deeper than any b-tree of a file SQLite can write: a deeper walk is a loop in damaged pages.
constexpr int kMaxDepth = 40;

struct KeyRange {
    std::int64_t first, last; // both included
    std::uint32_t page = 0;   // its leaf page; 0 when no one leaf page is known
    std::size_t rows = 0;     // the cells its leaf page holds
};

// The file's pages as they are on disk.
class PageFile {
public:
    PageFile(sqlite3* db, const fs::path& file) : in_(file, std::ios::binary) {
        const auto size = firstInteger(db, "PRAGMA page_size").value_or(0);
        const auto count = firstInteger(db, "PRAGMA page_count").value_or(0);
        if (size < 512 || count < 1 || count > std::numeric_limits<std::uint32_t>::max())
            return;
        pageCount_ = static_cast<std::uint32_t>(count);
        header_.pageSize = header_.usableSize = static_cast<std::uint32_t>(size);
        if (const auto first = page(1); first) {
            if (const auto read = pages::fileHeader(*first); read && read->pageSize == size)
                header_ = *read;
        }
    }

    std::optional<std::string> page(std::uint32_t number) {
        if (number < 1 || number > pageCount_ || !in_)
            return std::nullopt;
        std::string page(header_.pageSize, '\0');
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(number - 1) * header_.pageSize);
        if (!in_.read(page.data(), header_.pageSize))
            return std::nullopt;
        return page;
    }
    pages::PageSource source() {
        return [this](std::uint32_t n) { return page(n); };
    }
    const pages::FileHeader& header() const { return header_; }
    std::uint32_t pageCount() const { return pageCount_; }
    bool isPage(std::uint32_t n) const { return n >= 1 && n <= pageCount_; }

    // The interior page `number` of a table: its children, the rightmost last with the largest
    // key; nothing when it is a leaf or cannot be read as an interior page.
    std::optional<std::vector<pages::Child>> interior(std::uint32_t number) {
        const std::optional<std::string> read = page(number);
        const auto h = read ? pages::pageHeader(*read, number) : std::nullopt;
        if (!h || h->type != pages::kTableInterior || !isPage(h->rightmost))
            return std::nullopt;
        std::vector<pages::Child> children;
        for (std::size_t i = 0; i < h->cells; ++i) {
            const auto offset = pages::cellOffset(*read, *h, i);
            const auto child = offset ? pages::interiorCell(*read, *offset) : std::nullopt;
            if (!child || !isPage(child->page))
                return std::nullopt;
            children.push_back(*child);
        }
        children.push_back({h->rightmost, kLastKey});
        return children;
    }

    // The number of cells on the leaf page `number` of a table, or nothing when it is none.
    std::optional<std::size_t> leafCells(std::uint32_t number) {
        const std::optional<std::string> read = page(number);
        const auto h = read ? pages::pageHeader(*read, number) : std::nullopt;
        if (!h || h->type != pages::kTableLeaf)
            return std::nullopt;
        return h->cells;
    }

private:
    std::ifstream in_;
    pages::FileHeader header_;
    std::uint32_t pageCount_ = 0;
};

// The key ranges of the leaf pages under `page`, in key order, and every page the walk reached.
// A page that is no sound interior page stands for its whole range, which is then read, or not,
// as one; so does a page reached a second time, which damaged pages point to again and again.
void leafRanges(PageFile& file, std::uint32_t page, KeyRange range, int depth,
                std::vector<KeyRange>& out, std::unordered_set<std::uint32_t>& reached) {
    if (!reached.insert(page).second) {
        out.push_back({range.first, range.last});
        return;
    }
    const auto children = depth < kMaxDepth ? file.interior(page) : std::nullopt;
    if (!children) {
        const auto cells = file.leafCells(page);
        out.push_back({range.first, range.last, cells ? page : 0, cells.value_or(0)});
        return;
    }
    std::int64_t first = range.first;
    for (std::size_t i = 0; i < children->size(); ++i) {
        const pages::Child& child = (*children)[i];
        const bool rightmost = i + 1 == children->size();
        const std::int64_t last = rightmost ? range.last : child.key;
        if (last < first || last > range.last) { // keys out of order: not an interior page
            out.push_back({first, range.last});
            return;
        }
        leafRanges(file, child.page, {first, last}, depth + 1, out, reached);
        if (last == kLastKey)
            return;
        first = last + 1;
    }
}

// A table's columns as a record of it must hold them: how many, which one is the row key's
// alias (stored as a null), and what each one's affinity lets it hold.
struct TableShape {
    enum class Affinity { Integer, Real, Numeric, Text, Blob };
    std::vector<Affinity> columns;
    int keyColumn = -1;

    static TableShape of(sqlite3* db, const std::string& table) {
        TableShape shape;
        PreparedStatement s(db, "SELECT type, pk FROM pragma_table_info(?1)");
        if (!s.stmt)
            return shape;
        sqlite3_bind_text(s.stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        int keys = 0;
        while (sqlite3_step(s.stmt) == SQLITE_ROW) {
            const auto* raw = sqlite3_column_text(s.stmt, 0);
            std::string type = raw ? reinterpret_cast<const char*>(raw) : "";
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            const bool integer = type.find("INT") != std::string::npos;
            if (sqlite3_column_int(s.stmt, 1) > 0) {
                ++keys;
                if (type == "INTEGER")
                    shape.keyColumn = static_cast<int>(shape.columns.size());
            }
            auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
            shape.columns.push_back(integer                                     ? Affinity::Integer
                                    : has("CHAR") || has("CLOB") || has("TEXT") ? Affinity::Text
                                    : has("BLOB") || type.empty()               ? Affinity::Blob
                                    : has("REAL") || has("FLOA") || has("DOUB")
                                        ? Affinity::Real
                                        : Affinity::Numeric);
        }
        if (keys != 1)
            shape.keyColumn = -1;
        return shape;
    }

    // Whether the values can be a row of the table as SQLite stores it: one value per column,
    // the key's alias null and, `byType`, numbers in numeric columns and texts in text columns
    // (as the program writes them; SQLite would keep a text that reads as no number in a numeric
    // column).
    bool fits(const std::vector<CellValue>& values, bool byType) const {
        if (values.size() != columns.size())
            return false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const CellValue::Type t = values[i].type;
            if (static_cast<int>(i) == keyColumn) {
                if (t != CellValue::Type::Null)
                    return false;
                continue;
            }
            if (!byType)
                continue;
            const bool number = t == CellValue::Type::Integer || t == CellValue::Type::Real;
            switch (columns[i]) {
            case Affinity::Integer:
            case Affinity::Real:
            case Affinity::Numeric:
                if (!number && t != CellValue::Type::Null)
                    return false;
                break;
            case Affinity::Text:
                if (number)
                    return false;
                break;
            case Affinity::Blob:
                break;
            }
        }
        return true;
    }

    bool operator==(const TableShape&) const = default;
};

// One row read, its values held until it is known to stand in its place.
struct ReadRow {
    std::int64_t key;
    std::vector<CellValue> values;
};

// The rows of the table leaf page `number`, decoded from the file in the page's order; the cells
// that could not be decoded, or hold no row of the table's shape (`byType`: see fits), are
// counted in `undecoded`. Nothing when the page is no table leaf.
std::optional<std::vector<ReadRow>> decodeLeaf(PageFile& file, std::uint32_t number,
                                               const TableShape& shape, bool byType,
                                               std::size_t& undecoded) {
    const std::optional<std::string> page = file.page(number);
    const auto h = page ? pages::pageHeader(*page, number) : std::nullopt;
    if (!h || h->type != pages::kTableLeaf)
        return std::nullopt;
    const pages::PageSource read = file.source();
    std::vector<ReadRow> rows;
    for (std::size_t i = 0; i < h->cells; ++i) {
        const auto offset = pages::cellOffset(*page, *h, i);
        const auto cell =
            offset ? pages::leafCell(*page, *offset, file.header(), file.pageCount(), read)
                   : std::nullopt;
        auto values = cell ? pages::record(cell->payload) : std::nullopt;
        if (!values || !shape.fits(*values, byType)) {
            ++undecoded;
            continue;
        }
        rows.push_back({cell->key, std::move(*values)});
    }
    return rows;
}

class TableCopy {
public:
    TableCopy(sqlite3* from, sqlite3* to, const std::string& table, PageFile& file,
              const TableShape& shape, IndexedValues& indexed)
        : read_(from, "SELECT rowid, * FROM " + quoteName(table) +
                          " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid"),
          firstKey_(from, "SELECT rowid FROM " + quoteName(table) +
                              " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid LIMIT 1"),
          to_(to), file_(file), shape_(shape), indexed_(indexed) {
        if (!read_.stmt || !firstKey_.stmt)
            return;
        const int columns = sqlite3_column_count(read_.stmt) - 1;
        std::string marks;
        for (int i = 1; i <= columns; ++i)
            marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
        write_.emplace(to, "INSERT OR IGNORE INTO " + quoteName(table) + " VALUES (" + marks + ")");
        const auto encoding = file.header().textEncoding;
        encoding_ = encoding == 2 ? SQLITE_UTF16LE : encoding == 3 ? SQLITE_UTF16BE : SQLITE_UTF8;
    }

    bool readable() const { return write_.has_value(); }

    // Copies the readable rows of the range. False when its rows could not all be read and
    // its leaf page's cells are not known either.
    bool copy(const KeyRange& range) {
        std::vector<ReadRow> rows;
        std::size_t unreadable = 0;
        const bool whole = readRange(range, rows, unreadable);
        int encoding = SQLITE_UTF8; // the texts SQLite reads; the page's own when decoded
        if (range.page != 0 && rows.size() + unreadable < range.rows) {
            std::size_t undecoded = 0;
            if (auto decoded = decodeLeaf(file_, range.page, shape_, false, undecoded)) {
                rows = std::move(*decoded);
                encoding = encoding_;
            }
        }
        const std::size_t saved = writeInPlace(range, rows, encoding);
        if (range.page != 0)
            lostOnLeaves += range.rows - std::min(range.rows, saved);
        return whole || range.page != 0;
    }

    // Copies the rows of a leaf page no interior page leads to any more; the rows whose keys
    // were saved already are passed over.
    void rescue(const std::vector<ReadRow>& rows) {
        for (const ReadRow& row : rows)
            write(row, encoding_);
    }

    std::unordered_set<std::int64_t> seen;   // every key read, copied or not
    std::unordered_set<std::int64_t> copied; // the keys of the rows copied
    std::int64_t lostOnLeaves = 0;           // cells of the leaf pages read, not saved

private:
    // The rows of the range in the page's order, up to the first key above it; the keys of
    // those whose values could not be read are counted in `unreadable` and noted as seen.
    bool readRange(const KeyRange& range, std::vector<ReadRow>& rows, std::size_t& unreadable) {
        std::int64_t first = range.first;
        // Damaged pages can lead a read back to rows it has read: it ends at a key read twice,
        // and starts again, after a page it could not read, only above every key read.
        std::unordered_set<std::int64_t> read;
        while (true) {
            sqlite3_reset(read_.stmt);
            sqlite3_bind_int64(read_.stmt, 1, first);
            sqlite3_bind_int64(read_.stmt, 2, range.last);
            int rc;
            while ((rc = sqlite3_step(read_.stmt)) == SQLITE_ROW) {
                const std::int64_t key = sqlite3_column_int64(read_.stmt, 0);
                if (!read.insert(key).second)
                    return false;
                rows.push_back(held(read_.stmt));
                if (key == range.last)
                    return true;
                first = std::max(first, key + 1);
            }
            if (rc == SQLITE_DONE)
                return true;
            // A row the page lists but whose values cannot be read (one of its overflow pages
            // is damaged) is lost alone; a page that cannot be read loses the rest.
            sqlite3_reset(firstKey_.stmt);
            sqlite3_bind_int64(firstKey_.stmt, 1, first);
            sqlite3_bind_int64(firstKey_.stmt, 2, range.last);
            rc = sqlite3_step(firstKey_.stmt);
            const std::int64_t key = rc == SQLITE_ROW ? sqlite3_column_int64(firstKey_.stmt, 0) : 0;
            sqlite3_reset(firstKey_.stmt);
            if (rc == SQLITE_DONE)
                return true;
            // A key below the one asked for, or more rows unreadable than one page can list, is
            // a seek damaged pages mislead: the read stops there.
            if (rc != SQLITE_ROW || key < first || unreadable >= mostUnreadable(range))
                return false;
            seen.insert(key);
            ++unreadable;
            if (key == range.last)
                return true;
            first = std::max(first, key + 1);
        }
    }

    std::size_t mostUnreadable(const KeyRange& range) const {
        return range.page != 0 ? range.rows : file_.header().pageSize / 4;
    }

    // Writes the rows read that stand in their place: a row whose key lies outside the range,
    // or breaks the order of its neighbours on the page, which stand in order without it, had
    // its key damaged. Their texts are in `encoding`. Returns the rows written.
    std::size_t writeInPlace(const KeyRange& range, const std::vector<ReadRow>& read,
                             int encoding) {
        std::vector<const ReadRow*> rows;
        for (const ReadRow& row : read)
            if (row.key >= range.first && row.key <= range.last)
                rows.push_back(&row);
        // The neighbours' keys; beyond the page, the bounds of its range.
        auto before = [&](std::size_t i) -> std::optional<std::int64_t> {
            if (i > 0)
                return rows[i - 1]->key;
            return range.first > kFirstKey ? std::optional(range.first - 1) : std::nullopt;
        };
        auto after = [&](std::size_t i) -> std::optional<std::int64_t> {
            if (i + 1 < rows.size())
                return rows[i + 1]->key;
            return range.last < kLastKey ? std::optional(range.last + 1) : std::nullopt;
        };
        std::vector<bool> keep(rows.size(), true);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::int64_t key = rows[i]->key;
            const auto b = before(i), a = after(i);
            if (i + 1 < rows.size() && rows[i + 1]->key == key) {
                const auto outer = after(i + 1);
                if ((!b || *b < key) && (!outer || key < *outer)) {
                    keep[i +
                         (soundOfTwo(*rows[i], *rows[i + 1], b, outer, encoding) == 0 ? 1 : 0)] =
                        false;
                    ++i;
                    continue;
                }
            }
            const bool inOrder = (!b || *b < key) && (!a || key < *a);
            if (!inOrder && b && a && *b < *a)
                keep[i] = false;
        }
        std::size_t saved = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            saved += keep[i] && write(*rows[i], encoding) ? 1 : 0;
        return saved;
    }

    // Of two rows under one key, between neighbours `before` and `after`, the one that holds it
    // (0 or 1): the one the indexes hold with its values; else the first, unless the keys leave
    // no room before it and room after the second, whose true key then lies before. The
    // indexes' texts, read by SQLite, compare only with texts in UTF-8.
    std::size_t soundOfTwo(const ReadRow& first, const ReadRow& second,
                           std::optional<std::int64_t> before, std::optional<std::int64_t> after,
                           int encoding) {
        if (encoding == SQLITE_UTF8) {
            const auto one = indexed_.holds(first.key, first.values);
            const auto two = indexed_.holds(second.key, second.values);
            if (one == IndexedValues::Verdict::Held && two == IndexedValues::Verdict::NotHeld)
                return 0;
            if (two == IndexedValues::Verdict::Held && one == IndexedValues::Verdict::NotHeld)
                return 1;
        }
        const bool roomBefore = !before || *before < first.key - 1;
        const bool roomAfter = !after || *after > first.key + 1;
        return roomBefore && !roomAfter ? 1 : 0;
    }

    ReadRow held(sqlite3_stmt* from) const {
        ReadRow row{sqlite3_column_int64(from, 0), {}};
        const int columns = sqlite3_column_count(from);
        row.values.reserve(static_cast<std::size_t>(columns - 1));
        for (int i = 1; i < columns; ++i)
            row.values.push_back(columnValue(from, i));
        return row;
    }

    // True when the row, its texts in `encoding`, was written; a key written already is passed
    // over.
    bool write(const ReadRow& row, int encoding) {
        if (!seen.insert(row.key).second)
            return false;
        write_->reset();
        sqlite3_stmt* s = write_->handle();
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            const CellValue& v = row.values[i];
            switch (v.type) {
            case CellValue::Type::Null:
                // The key's alias is stored as a null: the row key stands in for it.
                if (static_cast<int>(i) == shape_.keyColumn)
                    sqlite3_bind_int64(s, at, row.key);
                else
                    sqlite3_bind_null(s, at);
                break;
            case CellValue::Type::Integer:
                sqlite3_bind_int64(s, at, v.integer);
                break;
            case CellValue::Type::Real:
                sqlite3_bind_double(s, at, v.real);
                break;
            case CellValue::Type::Text:
                sqlite3_bind_text64(s, at, v.bytes.data(), v.bytes.size(), SQLITE_STATIC,
                                    static_cast<unsigned char>(encoding));
                break;
            case CellValue::Type::Blob:
                sqlite3_bind_blob64(s, at, v.bytes.data(), v.bytes.size(), SQLITE_STATIC);
                break;
            }
        }
        write_->run();
        if (sqlite3_changes(to_) != 1)
            return false;
        copied.insert(row.key);
        return true;
    }

    PreparedStatement read_;
    PreparedStatement firstKey_;
    sqlite3* to_;
    PageFile& file_;
    const TableShape& shape_;
    IndexedValues& indexed_;
    std::optional<Statement> write_;
    int encoding_ = SQLITE_UTF8; // the file's, for the rows decoded from its pages
};

// Whether `key` lies in one of the ranges, which are in key order.
bool inRanges(const std::vector<KeyRange>& ranges, std::int64_t key) {
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), key,
                         [](std::int64_t k, const KeyRange& r) { return k < r.first; });
    return after != ranges.begin() && key <= std::prev(after)->last;
}

// The leaf pages of `table` that no table's tree leads to any more, with their rows, found by a
// scan of the file. A page is taken for one of the table's when it is a table leaf page that no
// walk of a table's tree reached and the freelist does not hold (a freed page keeps the deleted
// rows it held), every cell on it decodes into a row of the table's shape, in strictly rising
// keys, all inside the ranges the table's walk could not read. Tables of one shape are told apart
// by the table's indexes, which must hold every row under its key with its values; when the
// table has no index to read, the page is taken only when no other table of its shape lost pages
// and the freelist was read whole. An overflow page is no candidate: it begins with the number of
// the next one, which would have to be beyond 0x0D000000 for its first byte to read as a leaf's.
std::vector<std::vector<ReadRow>> orphanLeaves(sqlite3* db, PageFile& file,
                                               const std::string& table, const TableShape& shape,
                                               const std::vector<KeyRange>& unread,
                                               IndexedValues& indexed) {
    std::unordered_set<std::uint32_t> reached;
    bool othersOfShapeLost = false;
    {
        std::vector<KeyRange> catalogue; // the file's list of tables begins on page 1
        leafRanges(file, 1, {kFirstKey, kLastKey}, 0, catalogue, reached);
        PreparedStatement s(db, "SELECT name, rootpage FROM sqlite_master WHERE type = 'table' "
                                "AND rootpage > 0");
        if (!s.stmt)
            return {};
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
            const auto root = sqlite3_column_int64(s.stmt, 1);
            if (!file.isPage(static_cast<std::uint32_t>(root)))
                continue;
            std::vector<KeyRange> ranges;
            leafRanges(file, static_cast<std::uint32_t>(root), {kFirstKey, kLastKey}, 0, ranges,
                       reached);
            const bool lost = std::any_of(ranges.begin(), ranges.end(),
                                          [](const KeyRange& r) { return r.page == 0; });
            if (lost && name != table && TableShape::of(db, name) == shape)
                othersOfShapeLost = true;
        }
        if (rc != SQLITE_DONE)
            return {};
    }
    const pages::PageSource read = file.source();
    const auto free = pages::freelistPages(file.header(), file.pageCount(), read);
    const bool freelistWhole = free.size() == file.header().freelistCount;
    std::vector<std::vector<ReadRow>> found;
    for (std::uint32_t n = 2; n <= file.pageCount(); ++n) {
        if (reached.count(n) || free.count(n))
            continue;
        std::size_t undecoded = 0;
        std::optional<std::vector<ReadRow>> rows = decodeLeaf(file, n, shape, true, undecoded);
        if (!rows || rows->empty() || undecoded > 0)
            continue;
        bool ours = true;
        for (std::size_t i = 0; ours && i < rows->size(); ++i) {
            const ReadRow& row = (*rows)[i];
            ours = (i == 0 || (*rows)[i - 1].key < row.key) && inRanges(unread, row.key);
        }
        if (!ours)
            continue;
        const auto verdict = indexed.holds(rows->front().key, rows->front().values);
        if (verdict == IndexedValues::Verdict::Unknown) {
            if (othersOfShapeLost || !freelistWhole)
                continue;
        } else {
            for (const ReadRow& row : *rows)
                ours = ours && indexed.holds(row.key, row.values) == IndexedValues::Verdict::Held;
            if (!ours)
                continue;
        }
        found.push_back(std::move(*rows));
    }
    return found;
}

} // namespace

TableSalvage salvageTable(sqlite3* from, sqlite3* to, const fs::path& file,
                          const std::string& table, std::int64_t rootPage,
                          const std::vector<std::string>& indexes) {
    RowsLost lost{table, 0, true};
    PageFile pages(from, file);
    const TableShape shape = TableShape::of(from, table);
    IndexedValues indexed(from, table, indexes);
    TableCopy copy(from, to, table, pages, shape, indexed);
    std::vector<KeyRange> ranges;
    std::vector<KeyRange> unread; // the ranges no leaf page of which could be read
    bool wholeTable = copy.readable();
    if (copy.readable()) {
        std::unordered_set<std::uint32_t> reached;
        if (pages.isPage(static_cast<std::uint32_t>(rootPage)))
            leafRanges(pages, static_cast<std::uint32_t>(rootPage), {kFirstKey, kLastKey}, 0,
                       ranges, reached);
        else
            ranges.push_back({kFirstKey, kLastKey});
        for (const KeyRange& range : ranges) {
            wholeTable = copy.copy(range) && wholeTable;
            if (range.page == 0)
                unread.push_back(range);
        }
        if (!unread.empty() && shape.columns.size() > 0 && pages.header().textEncoding == 1)
            for (const auto& rows : orphanLeaves(from, pages, table, shape, unread, indexed))
                copy.rescue(rows);
    }
    bool wholeIndex = false;
    std::unordered_set<std::int64_t> known = copy.seen;
    for (const std::string& index : indexes)
        wholeIndex = keysOfIndex(from, table, index, known) || wholeIndex;
    // The cells of the leaf pages read count themselves; the rows of a range whose page could
    // not be read are counted from the keys the indexes hold there.
    lost.rows = copy.lostOnLeaves;
    for (const std::int64_t key : known)
        lost.rows += copy.copied.count(key) == 0 && inRanges(unread, key) ? 1 : 0;
    lost.exact = wholeTable || wholeIndex;
    std::int64_t highest = 0;
    for (const std::int64_t key : known)
        highest = std::max(highest, key);
    return {std::move(lost), highest};
}

} // namespace dao
