// The page decoder read against SQLite itself: every row of a table SQLite wrote, each kind of
// value, long texts spread over overflow pages, is decoded from the file's pages as SQLite reads
// it; the freelist is the one SQLite counts; and a page damaged in any of its lengths, offsets or
// overflow page numbers gives nothing for that cell, never a crash or an endless walk.
#include "platform/dao/indexed_values.h"
#include "platform/dao/page_cells.h"
#include "tests/platform/dao/damaged_pages.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace dao::pages;

namespace {

class PageCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("trelmor-page-cells-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "cells.db";
    }
    void TearDown() override { fs::remove_all(folder); }

    void run(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    std::string bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The rows of table `t` as SQLite reads them, each value as the decoder should see it.
    std::map<std::int64_t, std::vector<CellValue>> rowsBySqlite(const std::string& t) const {
        std::map<std::int64_t, std::vector<CellValue>> rows;
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT rowid, * FROM " + t).c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<CellValue> values;
            for (int c = 1; c < sqlite3_column_count(s); ++c)
                values.push_back(dao::columnValue(s, c));
            rows[sqlite3_column_int64(s, 0)] = std::move(values);
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        return rows;
    }

    struct Decoded {
        std::map<std::int64_t, std::vector<CellValue>> rows;
        int undecoded = 0; // cells whose payload or record could not be read
    };

    // Every cell of every leaf page of table `t`, decoded from `image`, the file's bytes.
    Decoded decodeLeaves(const std::string& t, const std::string& image) const {
        const FileHeader header = *fileHeader(image);
        const auto count = static_cast<std::uint32_t>(image.size() / header.pageSize);
        const PageSource read = [&](std::uint32_t n) -> std::optional<std::string> {
            if (n < 1 || n > count)
                return std::nullopt;
            return image.substr(std::size_t{n - 1} * header.pageSize, header.pageSize);
        };
        Decoded out;
        for (const testsupport::Leaf& leaf : testsupport::leavesOf(file, t)) {
            const std::string page = *read(static_cast<std::uint32_t>(leaf.page));
            const auto ph = pageHeader(page, static_cast<std::uint32_t>(leaf.page));
            EXPECT_TRUE(ph && ph->type == kTableLeaf);
            if (!ph)
                continue;
            for (std::size_t i = 0; i < ph->cells; ++i) {
                const auto offset = cellOffset(page, *ph, i);
                const auto cell = offset ? leafCell(page, *offset, header, count, read)
                                         : std::optional<LeafCell>{};
                const auto values = cell ? record(cell->payload) : std::nullopt;
                if (values)
                    out.rows[cell->key] = *values;
                else
                    ++out.undecoded;
            }
        }
        return out;
    }

    fs::path folder, file;
};

std::uint32_t get32(const std::string& image, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(image[at + static_cast<std::size_t>(i)]);
    return v;
}

void put32(std::string& image, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        image[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
}

} // namespace

TEST_F(PageCellsTest, DecodesEveryRowAsSqliteReadsIt) {
    run("CREATE TABLE t (id INTEGER PRIMARY KEY, a, b, c TEXT, d BLOB, e REAL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO t SELECT i, CASE i % 9 WHEN 0 THEN NULL WHEN 1 THEN 0 WHEN 2 THEN 1 "
        "WHEN 3 THEN -i WHEN 4 THEN i * 1000 WHEN 5 THEN -i * 100000000 WHEN 6 THEN "
        "i * 1000000000000 WHEN 7 THEN 9223372036854775807 ELSE -9223372036854775808 END, "
        "i / 7.0, 'text ' || i, x'00ff10', CASE WHEN i % 50 = 0 THEN NULL ELSE -i * 0.5 END "
        "FROM n;"
        // Texts of many pages, and one that fills a page's local part exactly.
        "UPDATE t SET c = replace(hex(zeroblob(3000 + id * 37)), '00', 'x') || id WHERE id % 40 = "
        "0;"
        "UPDATE t SET d = zeroblob(20000) WHERE id = 7;"
        "UPDATE t SET c = 'é€😀' WHERE id = 9;");
    const auto expected = rowsBySqlite("t");
    const Decoded decoded = decodeLeaves("t", bytes());
    EXPECT_EQ(decoded.undecoded, 0);
    ASSERT_EQ(decoded.rows.size(), expected.size());
    for (const auto& [key, values] : expected) {
        ASSERT_TRUE(decoded.rows.count(key)) << key;
        // The key column is stored as a null: the row key stands in for it.
        std::vector<CellValue> withKey = decoded.rows.at(key);
        ASSERT_EQ(withKey.size(), values.size()) << key;
        EXPECT_EQ(withKey[0].type, CellValue::Type::Null);
        withKey[0] = values[0];
        // A whole number in a REAL column is stored as an integer; SQLite reads it as a real.
        if (CellValue& e = withKey.back(); e.type == CellValue::Type::Integer) {
            e.type = CellValue::Type::Real;
            e.real = static_cast<double>(e.integer);
            e.integer = 0;
        }
        EXPECT_EQ(withKey, values) << key;
    }
}

TEST_F(PageCellsTest, ReadsTheFreelistSqliteKeeps) {
    run("CREATE TABLE t (id INTEGER PRIMARY KEY, c TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO t SELECT i, replace(hex(zeroblob(200)), '00', 'y') FROM n;"
        "DELETE FROM t WHERE id > 200;");
    const int free = testsupport::firstNumber(file, "PRAGMA freelist_count");
    ASSERT_GT(free, 100);
    const std::string image = bytes();
    const FileHeader header = *fileHeader(image);
    const auto count = static_cast<std::uint32_t>(image.size() / header.pageSize);
    const PageSource read = [&](std::uint32_t n) -> std::optional<std::string> {
        return image.substr(std::size_t{n - 1} * header.pageSize, header.pageSize);
    };
    const auto pages = freelistPages(header, count, read);
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(free));
    for (const testsupport::Leaf& leaf : testsupport::leavesOf(file, "t"))
        EXPECT_EQ(pages.count(static_cast<std::uint32_t>(leaf.page)), 0u) << leaf.page;

    // A trunk page that names itself as the next ends the walk, and a count beyond the page
    // lists nothing.
    std::string looped = image;
    put32(looped, (header.firstFreelistTrunk - 1) * header.pageSize, header.firstFreelistTrunk);
    EXPECT_LE(freelistPages(header, count,
                            [&](std::uint32_t n) -> std::optional<std::string> {
                                return looped.substr(std::size_t{n - 1} * header.pageSize,
                                                     header.pageSize);
                            })
                  .size(),
              pages.size());
    std::string overlong = image;
    put32(overlong, (header.firstFreelistTrunk - 1) * header.pageSize + 4, 0xFFFFFFFF);
    EXPECT_EQ(freelistPages(header, count,
                            [&](std::uint32_t n) -> std::optional<std::string> {
                                return overlong.substr(std::size_t{n - 1} * header.pageSize,
                                                       header.pageSize);
                            })
                  .size(),
              1u);
}

// Each way a cell's bytes can be damaged costs that cell alone: the page's other cells still
// decode as SQLite wrote them.
TEST_F(PageCellsTest, ADamagedCellGivesNothingAndTheOthersStillDecode) {
    run("CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER, c TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
        "INSERT INTO t SELECT i, i, CASE WHEN i = 30 THEN replace(hex(zeroblob(9000)), '00', 'z') "
        "ELSE "
        "'row ' || i END FROM n;");
    const std::string sound = bytes();
    const FileHeader header = *fileHeader(sound);
    const std::vector<testsupport::Leaf> leaves = testsupport::leavesOf(file, "t");
    ASSERT_GE(leaves.size(), 1u);
    // The page holding row 30, its cell, and where that cell begins in the file.
    std::size_t pageStart = 0, cellAt = 0;
    for (const testsupport::Leaf& leaf : leaves) {
        const std::size_t start = std::size_t(leaf.page - 1) * header.pageSize;
        const std::string page = sound.substr(start, header.pageSize);
        const auto ph = *pageHeader(page, static_cast<std::uint32_t>(leaf.page));
        for (std::size_t i = 0; i < ph.cells; ++i) {
            const std::size_t offset = *cellOffset(page, ph, i);
            const auto key = varint(page, offset + varint(page, offset)->second);
            if (key && key->first == 30) {
                pageStart = start;
                cellAt = offset;
            }
        }
    }
    ASSERT_GT(cellAt, 0u);
    const std::size_t sizeLength = varint(sound, pageStart + cellAt)->second;
    const std::size_t payloadAt = pageStart + cellAt + sizeLength + 1; // key 30: one byte
    const std::uint64_t total = varint(sound, pageStart + cellAt)->first;
    const std::uint64_t u = header.usableSize;
    const std::uint64_t least = (u - 12) * 32 / 255 - 23;
    const std::uint64_t k = least + (total - least) % (u - 4);
    const std::size_t local = k <= u - 35 ? k : least;
    const std::size_t firstOverflowAt = payloadAt + local;
    const std::uint32_t firstOverflow = get32(sound, firstOverflowAt);
    ASSERT_GE(firstOverflow, 2u);
    const std::size_t overflowStart = std::size_t(firstOverflow - 1) * header.pageSize;
    const auto pageCount = static_cast<std::uint32_t>(sound.size() / header.pageSize);

    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"the payload size far beyond the file",
         [&](std::string& f) {
             for (std::size_t i = 0; i < sizeLength; ++i)
                 f[pageStart + cellAt + i] = '\xFF';
         }},
        {"the first overflow page beyond the file",
         [&](std::string& f) { put32(f, firstOverflowAt, pageCount + 5); }},
        {"the first overflow page number zero",
         [&](std::string& f) { put32(f, firstOverflowAt, 0); }},
        {"an overflow page that names itself as the next",
         [&](std::string& f) { put32(f, overflowStart, firstOverflow); }},
        {"an overflow chain that ends early", [&](std::string& f) { put32(f, overflowStart, 0); }},
        {"a record header longer than the payload",
         [&](std::string& f) {
             f[payloadAt] = '\xFF';
             f[payloadAt + 1] = '\x7F';
         }},
        {"a reserved serial type", [&](std::string& f) { f[payloadAt + 2] = '\x0A'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = sound;
        c.damage(damaged);
        const Decoded decoded = decodeLeaves("t", damaged);
        EXPECT_EQ(decoded.undecoded, 1);
        EXPECT_EQ(decoded.rows.count(30), 0u);
        EXPECT_EQ(decoded.rows.size(), 59u);
    }

    // Cell pointers into the page header or past the page, and a cell count beyond the page.
    const std::string page = sound.substr(pageStart, header.pageSize);
    const std::uint32_t number = static_cast<std::uint32_t>(pageStart / header.pageSize + 1);
    PageHeader ph = *pageHeader(page, number);
    std::string pointed = page;
    pointed[ph.start + 8] = '\0';
    pointed[ph.start + 9] = '\x02';
    EXPECT_FALSE(cellOffset(pointed, ph, 0));
    pointed[ph.start + 8] = '\xFF';
    pointed[ph.start + 9] = '\xFF';
    EXPECT_EQ(cellOffset(pointed, ph, 0).has_value(), header.pageSize > 0xFFFF);
    std::string counted = page;
    counted[ph.start + 3] = '\xFF';
    counted[ph.start + 4] = '\xFF';
    EXPECT_FALSE(pageHeader(counted, number));
    EXPECT_FALSE(pageHeader(std::string(header.pageSize, '\0'), number));
    EXPECT_FALSE(varint(std::string(5, '\x80'), 0));
}

// Bytes scribbled at random over the pages of a file with long texts: every page decodes into
// what it can, never reading outside the page or the file, and the walk ends. The sanitizer
// build makes a read out of bounds fail here.
TEST_F(PageCellsTest, RandomDamageNeverReadsOutsideThePagesOrLoops) {
    run("PRAGMA page_size = 512; CREATE TABLE t (id INTEGER PRIMARY KEY, n, c);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO t SELECT i, i * 3.5, CASE WHEN i % 7 = 0 THEN "
        "replace(hex(zeroblob(i * 10)), '00', 'q') ELSE 'r' || i END FROM n;"
        "DELETE FROM t WHERE id % 5 = 0;");
    const std::string sound = bytes();
    const FileHeader header = *fileHeader(sound);
    const auto count = static_cast<std::uint32_t>(sound.size() / header.pageSize);
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, seed >> 8; };
    std::size_t decoded = 0;
    for (int round = 0; round < 300; ++round) {
        std::string image = sound;
        for (int i = 0; i < 24; ++i)
            image[100 + next() % (image.size() - 100)] = static_cast<char>(next());
        const PageSource read = [&](std::uint32_t n) -> std::optional<std::string> {
            if (n < 1 || n > count)
                return std::nullopt;
            return image.substr(std::size_t{n - 1} * header.pageSize, header.pageSize);
        };
        freelistPages(header, count, read);
        for (std::uint32_t n = 1; n <= count; ++n) {
            const std::string page = *read(n);
            const auto ph = pageHeader(page, n);
            for (std::size_t i = 0; ph && i < ph->cells; ++i) {
                const auto offset = cellOffset(page, *ph, i);
                if (!offset)
                    continue;
                if (ph->type == kTableInterior)
                    interiorCell(page, *offset);
                if (ph->type != kTableLeaf)
                    continue;
                const auto cell = leafCell(page, *offset, header, count, read);
                decoded += cell && record(cell->payload) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(decoded, 0u); // most cells escape the damage of any one round
}
