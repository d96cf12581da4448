// The b-tree pages of an SQLite file read byte by byte, as the file format lays them out: a
// page's header and cell pointers, variable-length integers, the cells of a table's leaf page
// with their payloads (overflow chains followed) and the record format that holds a row's values.
// Repair reads damaged files this way where SQLite's own reads give up; every offset, length and
// page number taken from the file is checked, so a damaged page gives nothing rather than a crash
// or an endless walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dao::pages {

inline constexpr unsigned char kTableInterior = 0x05;
inline constexpr unsigned char kTableLeaf = 0x0D;

// What the first 100 bytes of the file say about its pages.
struct FileHeader {
    std::uint32_t pageSize = 0;
    std::uint32_t usableSize = 0; // the page size less the bytes reserved at each page's end
    std::uint32_t firstFreelistTrunk = 0;
    std::uint32_t freelistCount = 0; // the pages the freelist holds, trunks included
    std::uint32_t textEncoding = 1;  // 1 UTF-8, 2 UTF-16le, 3 UTF-16be
};
std::optional<FileHeader> fileHeader(std::string_view firstBytes);

// The header of a b-tree page. Page 1 has the file's header before its own.
struct PageHeader {
    unsigned char type = 0;
    std::size_t start = 0; // where the header begins in the page: 100 on page 1, else 0
    std::size_t cells = 0;
    std::uint32_t rightmost = 0; // interior pages: the child right of every cell
};
// Nothing when the page is no b-tree page or its cell pointers do not fit in it.
std::optional<PageHeader> pageHeader(std::string_view page, std::uint32_t number);

// Where cell `i` begins; nothing when it points outside the page or into its header.
std::optional<std::size_t> cellOffset(std::string_view page, const PageHeader& header,
                                      std::size_t i);

// A variable-length integer at `at`: its value and how many bytes it took.
std::optional<std::pair<std::uint64_t, std::size_t>> varint(std::string_view bytes, std::size_t at);

// One child of an interior page of a table: its page and the largest key under it.
struct Child {
    std::uint32_t page = 0;
    std::int64_t key = 0;
};
std::optional<Child> interiorCell(std::string_view page, std::size_t offset);

// Reads page `number` of the file; nothing when there is no such page or it cannot be read.
using PageSource = std::function<std::optional<std::string>(std::uint32_t number)>;

// One cell of a table's leaf page: the row key and the whole payload. `overflow` lists the
// overflow pages its payload was read from.
struct LeafCell {
    std::int64_t key = 0;
    std::string payload;
    std::vector<std::uint32_t> overflow;
};
// Nothing when the cell's sizes do not fit the page, or its overflow chain is broken, loops,
// leaves the file or ends before the payload does.
std::optional<LeafCell> leafCell(std::string_view page, std::size_t offset, const FileHeader& file,
                                 std::uint32_t pageCount, const PageSource& read);

// A value of a record, as stored: text in the file's encoding, a blob's bytes.
struct CellValue {
    enum class Type { Null, Integer, Real, Text, Blob } type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
    bool operator==(const CellValue&) const = default;
};
// The values of a record; nothing when its header or a value runs past the payload, a serial
// type is one the format reserves, or bytes are left over.
std::optional<std::vector<CellValue>> record(std::string_view payload);

// The pages of the freelist (trunk pages and the pages they list). A trunk chain that loops or
// leaves the file ends the walk there.
std::unordered_set<std::uint32_t> freelistPages(const FileHeader& file, std::uint32_t pageCount,
                                                const PageSource& read);

} // namespace dao::pages
