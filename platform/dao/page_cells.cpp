// The pages of an SQLite file decoded by hand: see page_cells.h. The file format numbers every
// length and position; a damaged page can make any of them say anything, so each is checked
// against the page, the usable part of a page or the file before it is followed.
#include "platform/dao/page_cells.h"

#include <bit>
#include <cstring>

namespace dao::pages {

namespace {

// SQLite refuses a value longer than this by default; a longer payload is damage.
constexpr std::uint64_t kLongestPayload = 1'000'000'000;

// The cast through unsigned char stops a byte above 0x7F from being sign-extended into the result.
std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Big-endian, as the file format stores every fixed-width integer; this does no bounds check, so
// the caller must know that at + 1 lies inside bytes.
std::uint32_t be16(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

// Also unchecked: the caller must know that at + 3 lies inside bytes.
std::uint32_t be32(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 |
           byteAt(bytes, at + 3);
}

// A big-endian two's-complement integer of `width` bytes (1 to 8).
std::int64_t signedBigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    // A set top bit seeds v with all ones so the result is sign-extended: width 1 on byte 0xFF
    // gives all ones, which is -1. With width 8 the seed is shifted out entirely.
    std::uint64_t v = byteAt(bytes, at) & 0x80 ? ~std::uint64_t{0} : 0;
    for (std::size_t i = 0; i < width; ++i)
        v = v << 8 | byteAt(bytes, at + i);
    return static_cast<std::int64_t>(v);
}

} // namespace

std::optional<FileHeader> fileHeader(std::string_view firstBytes) {
    // The header needs its full 100 bytes, and the 16-byte magic text includes its trailing null
    // character.
    if (firstBytes.size() < 100 ||
        firstBytes.substr(0, 16) != std::string_view("SQLite format 3\0", 16))
        return std::nullopt;
    FileHeader h;
    // A stored 1 stands for 65536, which 16 bits cannot hold. Every size that is below 512 or is
    // not a power of two is refused.
    h.pageSize = be16(firstBytes, 16) == 1 ? 65536 : be16(firstBytes, 16);
    if (h.pageSize < 512 || !std::has_single_bit(h.pageSize))
        return std::nullopt;
    const std::uint32_t reserved = byteAt(firstBytes, 20);
    // reserved is a single byte and pageSize is at least 512, so this cannot wrap. For example,
    // 4096 with 32 reserved gives 4064.
    h.usableSize = h.pageSize - reserved;
    if (h.usableSize < 480)
        return std::nullopt;
    h.firstFreelistTrunk = be32(firstBytes, 32);
    h.freelistCount = be32(firstBytes, 36);
    h.textEncoding = be32(firstBytes, 56);
    // An unknown encoding is read as UTF-8 instead of refusing the whole file.
    if (h.textEncoding < 1 || h.textEncoding > 3)
        h.textEncoding = 1;
    return h;
}

std::optional<PageHeader> pageHeader(std::string_view page, std::uint32_t number) {
    PageHeader h;
    // On page 1 the 100-byte file header comes first.
    h.start = number == 1 ? 100 : 0;
    // 12 bytes is the longest page header, so every fixed field read below is in range whatever
    // the type turns out to be.
    if (page.size() < h.start + 12)
        return std::nullopt;
    h.type = static_cast<unsigned char>(page[h.start]);
    std::size_t size = 8;
    // Interior types have a 12-byte header with the right-most child at offset 8. Leaf types have
    // an 8-byte header. Any other type byte is not a b-tree page.
    switch (h.type) {
    case 0x02:
    case kTableInterior:
        size = 12;
        h.rightmost = be32(page, h.start + 8);
        break;
    case 0x0A:
    case kTableLeaf:
        break;
    default:
        return std::nullopt;
    }
    // The cell count sits at offset 3. The 2-byte pointer per cell must fit after the header: a
    // leaf at page 2 with 10 cells needs 8 + 20 = 28 bytes.
    h.cells = be16(page, h.start + 3);
    if (h.start + size + 2 * h.cells > page.size())
        return std::nullopt;
    return h;
}

std::optional<std::size_t> cellOffset(std::string_view page, const PageHeader& header,
                                      std::size_t i) {
    if (i >= header.cells)
        return std::nullopt;
    const std::size_t pointers =
        header.start + (header.type == kTableInterior || header.type == 0x02 ? 12 : 8);
    const std::size_t offset = be16(page, pointers + 2 * i);
    // A cell may begin only past the pointer array and inside the page, so a damaged pointer
    // cannot lead back into the header.
    if (offset < pointers + 2 * header.cells || offset >= page.size())
        return std::nullopt;
    return offset;
}

std::optional<std::pair<std::uint64_t, std::size_t>> varint(std::string_view bytes,
                                                            std::size_t at) {
    // The first eight bytes give 7 bits each while their top bit is set; a ninth byte gives all 8
    // of its bits. For example, 0x81 0x00 reads as 128 taking 2 bytes.
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        if (at + i >= bytes.size())
            return std::nullopt;
        const std::uint32_t b = byteAt(bytes, at + i);
        if (i == 8)
            return std::pair{v << 8 | b, std::size_t{9}};
        v = v << 7 | (b & 0x7F);
        if ((b & 0x80) == 0)
            return std::pair{v, i + 1};
    }
    return std::nullopt;
}

std::optional<Child> interiorCell(std::string_view page, std::size_t offset) {
    // An interior cell is a 4-byte child page number followed by the key varint. The strict test
    // leaves at least one byte for that varint.
    if (offset + 4 >= page.size())
        return std::nullopt;
    const auto key = varint(page, offset + 4);
    if (!key)
        return std::nullopt;
    return Child{be32(page, offset), static_cast<std::int64_t>(key->first)};
}

std::optional<LeafCell> leafCell(std::string_view page, std::size_t offset, const FileHeader& file,
                                 std::uint32_t pageCount, const PageSource& read) {
    // Payload is read only from the usable part, so the reserved bytes at a page's end never count
    // as cell data.
    const std::string_view usable =
        page.substr(0, std::min<std::size_t>(page.size(), file.usableSize));
    const auto size = varint(usable, offset);
    if (!size || size->first > kLongestPayload)
        return std::nullopt;
    const auto key = varint(usable, offset + size->second);
    if (!key)
        return std::nullopt;
    const std::size_t start = offset + size->second + key->second;
    // How much of the payload the page holds, as SQLite decides it for a table's leaf.
    const std::uint64_t total = size->first;
    const std::uint64_t u = file.usableSize;
    // Worked for u = 4096: most is 4061 and least is 4084*32/255 - 23 = 489. A 5000-byte payload
    // gives k = 489 + 4511 % 4092 = 908, so 908 bytes stay on the page and 4092 go to one overflow
    // page.
    const std::uint64_t most = u - 35;
    const std::uint64_t least = (u - 12) * 32 / 255 - 23;
    std::uint64_t local = total;
    if (total > most) {
        const std::uint64_t k = least + (total - least) % (u - 4);
        local = k <= most ? k : least;
    }
    const bool overflows = local < total;
    // This bound keeps a damaged size from reserving or walking more than pageCount overflow pages
    // could supply.
    if (total - local > std::uint64_t{pageCount} * (u - 4)) // more than the file could hold
        return std::nullopt;
    // The local bytes and, when there is overflow, the 4-byte first overflow page number must end
    // inside the usable part.
    if (start + local + (overflows ? 4 : 0) > usable.size())
        return std::nullopt;
    LeafCell cell{
        static_cast<std::int64_t>(key->first), std::string(usable.substr(start, local)), {}};
    if (!overflows)
        return cell;
    // Each overflow page holds the next one's number, then up to u - 4 bytes of payload.
    std::uint32_t next = be32(usable, start + local);
    std::unordered_set<std::uint32_t> visited;
    cell.payload.reserve(total);
    while (cell.payload.size() < total) {
        // Page numbers 0 and 1, numbers past the file, and a page seen before all end the read, so
        // a looping chain stops instead of running forever.
        if (next < 2 || next > pageCount || !visited.insert(next).second)
            return std::nullopt;
        const std::optional<std::string> overflow = read(next);
        // An overflow page shorter than u is refused, so the 4-byte link and up to u - 4 payload
        // bytes read from it are in range.
        if (!overflow || overflow->size() < u)
            return std::nullopt;
        cell.overflow.push_back(next);
        // Every page but the last gives u - 4 bytes; the last gives only what remains, and its
        // link is read but never followed.
        const std::size_t take = std::min<std::uint64_t>(total - cell.payload.size(), u - 4);
        cell.payload.append(*overflow, 4, take);
        next = be32(*overflow, 0);
    }
    return cell;
}

std::optional<std::vector<CellValue>> record(std::string_view payload) {
    // A record begins with a varint holding the header's whole length, its own bytes included.
    // Serial types follow it, and then the body.
    const auto headerSize = varint(payload, 0);
    // A header shorter than its own length varint, or longer than the payload, is damage.
    if (!headerSize || headerSize->first < headerSize->second || headerSize->first > payload.size())
        return std::nullopt;
    std::vector<CellValue> values;
    std::size_t at = headerSize->second;
    std::size_t body = headerSize->first;
    while (at < headerSize->first) {
        // Serial types are read only within the header, so a damaged type varint cannot run on
        // into the body.
        const auto serial = varint(payload.substr(0, headerSize->first), at);
        if (!serial)
            return std::nullopt;
        at += serial->second;
        const std::uint64_t type = serial->first;
        CellValue v;
        std::uint64_t width = 0;
        if (type == 0) {
        } else if (type <= 6) {
            // Serial types 1 to 6 are integers of 1, 2, 3, 4, 6 and 8 bytes.
            static constexpr std::size_t kWidths[] = {0, 1, 2, 3, 4, 6, 8};
            width = kWidths[type];
            v.type = CellValue::Type::Integer;
        } else if (type == 7) {
            width = 8;
            v.type = CellValue::Type::Real;
        } else if (type == 8 || type == 9) {
            // Types 8 and 9 are the constants 0 and 1 and take no body bytes.
            v.type = CellValue::Type::Integer;
            v.integer = type == 9 ? 1 : 0;
        } else if (type >= 12) {
            // From 12 up, even types are blobs and odd types are text of (type - 12) / 2 bytes.
            // Type 19 is 3 bytes of text and type 18 a 3-byte blob.
            width = (type - 12) / 2;
            v.type = type % 2 == 0 ? CellValue::Type::Blob : CellValue::Type::Text;
        } else {
            return std::nullopt; // 10 and 11 are reserved
        }
        // body starts at the header length, which is at most the payload size, and only grows by
        // widths checked here, so the subtraction cannot wrap.
        if (width > payload.size() - body)
            return std::nullopt;
        if (v.type == CellValue::Type::Integer && width > 0) {
            v.integer = signedBigEndian(payload, body, width);
        } else if (v.type == CellValue::Type::Real) {
            // The 8 bytes are read as an integer and their bits copied into the double, so no
            // conversion changes the stored value.
            const auto bits = static_cast<std::uint64_t>(signedBigEndian(payload, body, 8));
            std::memcpy(&v.real, &bits, sizeof v.real);
        } else if (v.type == CellValue::Type::Text || v.type == CellValue::Type::Blob) {
            v.bytes = std::string(payload.substr(body, width));
        }
        body += width;
        values.push_back(std::move(v));
    }
    // A record whose values do not use up the payload exactly is refused as damaged.
    if (body != payload.size())
        return std::nullopt;
    return values;
}

std::unordered_set<std::uint32_t> freelistPages(const FileHeader& file, std::uint32_t pageCount,
                                                const PageSource& read) {
    std::unordered_set<std::uint32_t> pages;
    std::uint32_t trunk = file.firstFreelistTrunk;
    // insert returns false for a trunk seen before, which ends a looping chain. Any out-of-range
    // next trunk also ends the walk.
    while (trunk >= 2 && trunk <= pageCount && pages.insert(trunk).second) {
        const std::optional<std::string> page = read(trunk);
        if (!page || page->size() < 8)
            break;
        // A trunk holds the next trunk at offset 0, its leaf count at offset 4, and then 4-byte
        // leaf page numbers. The whole list must fit in the usable part.
        const std::size_t listed = be32(*page, 4);
        if (8 + 4 * listed > std::min<std::size_t>(page->size(), file.usableSize))
            break;
        for (std::size_t i = 0; i < listed; ++i)
            if (const std::uint32_t leaf = be32(*page, 8 + 4 * i); leaf >= 2 && leaf <= pageCount)
                pages.insert(leaf);
        trunk = be32(*page, 0);
    }
    // Whatever was gathered before a break is returned; freelistCount is not compared with it.
    return pages;
}

} // namespace dao::pages
