// Repair of a file whose interior pages were zeroed, in two tables of one shape: the leaf pages
// those pages led to are found by a scan of the file and their rows kept, each in its own table,
// where the tables' indexes tell whose rows they are; where nothing tells the tables apart, no
// row is put into a table it may not belong to and the loss is reported as one of an unknown
// number. Rows deleted before the damage stay deleted; bytes scribbled anywhere never make a
// repair crash or run on.
#include "platform/dao/errors.h"
#include "platform/dao/maintenance.h"
#include "platform/runtime/error.h"
#include "tests/platform/dao/damaged_pages.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

constexpr int kRows = 6000;

void run(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// Each row of the table as "n|m" by its key.
std::map<long long, std::string> rowsOf(const fs::path& file, const std::string& table) {
    std::map<long long, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, ("SELECT id, n || '|' || m FROM " + table).c_str(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        rows[sqlite3_column_int64(s, 0)] = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

} // namespace

TEST(RepairOrphanPages, KeepsEachTablesRowsWhereItCanTellWhoseTheyAre) {
    struct Case {
        const char* what;
        bool indexed;      // each table has an index over n
        bool bothDamaged;  // else only table a
        int deletedAbove;  // rows of a deleted before the damage; 0: none
        bool kept;         // the rows of the pages no longer reached are kept
        bool loop = false; // the page leads back to the table's first instead of being zeroed
    };
    const Case cases[] = {
        {"both damaged, told apart by their indexes", true, true, 0, true},
        {"one damaged, the other of its shape sound, no indexes", false, false, 0, true},
        {"both damaged, nothing to tell them apart", false, true, 0, false},
        {"rows deleted before the damage, no indexes", false, false, kRows * 3 / 4, true},
        {"rows deleted before the damage, with indexes", true, true, kRows * 3 / 4, true},
        {"a page leading back to the table's first", true, false, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder =
            fs::temp_directory_path() / ("trelmor-orphans-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / "t.db", repaired = folder / "repaired.db";
        // Small pages make trees of three levels of a few thousand rows; the tables' rows
        // differ only in their values.
        std::string sql = "PRAGMA page_size = 512;";
        for (const char* t : {"a", "b"}) {
            sql += std::string("CREATE TABLE ") + t +
                   " (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER, m TEXT);";
            if (c.indexed)
                sql += std::string("CREATE INDEX ") + t + "_n ON " + t + " (n);";
            sql += std::string("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k "
                               "WHERE i < ") +
                   std::to_string(kRows) + ") INSERT INTO " + t + " (n, m) SELECT i * " +
                   (std::string(t) == "a" ? "7" : "11") + ", '" + t + "' || i FROM k;";
        }
        if (c.deletedAbove > 0) // their freed pages keep them, as a file need not wipe them
            sql += "PRAGMA secure_delete = OFF; DELETE FROM a WHERE id > " +
                   std::to_string(c.deletedAbove) + ";";
        run(file, sql);
        const auto soundA = rowsOf(file, "a"), soundB = rowsOf(file, "b");
        for (const char* t : {"a", "b"}) {
            if (std::string(t) == "b" && !c.bothDamaged)
                continue;
            const std::vector<int> interior = innerInteriorPagesOf(file, t);
            ASSERT_GE(interior.size(), 2u) << t;
            if (c.loop)
                pointFirstChildAt(file, interior.back(), rootPageOf(file, t));
            else
                zeroPage(file, interior.back()); // the last keys, those deleted among them
        }

        const dao::RepairReport report = dao::repairDatabase(file, repaired);
        EXPECT_TRUE(report.damaged);
        EXPECT_EQ(integrityOf(repaired), "ok");
        const auto a = rowsOf(repaired, "a"), b = rowsOf(repaired, "b");
        if (c.kept) {
            EXPECT_EQ(a, soundA);
            EXPECT_EQ(b, soundB);
            // Without an index nothing counts the rows the zeroed page led to: the loss is
            // one of an unknown number, though none of them was lost.
            for (const dao::RowsLost& lost : report.lost) {
                EXPECT_FALSE(c.indexed) << lost.table;
                EXPECT_EQ(lost.rows, 0) << lost.table;
                EXPECT_FALSE(lost.exact) << lost.table;
            }
        } else {
            // Only rows of their own, fewer than before, and a loss the message cannot count.
            for (const auto& [key, values] : a)
                EXPECT_EQ(soundA.at(key), values) << key;
            for (const auto& [key, values] : b)
                EXPECT_EQ(soundB.at(key), values) << key;
            EXPECT_LT(a.size(), soundA.size());
            ASSERT_EQ(report.lost.size(), 2u);
            EXPECT_FALSE(report.lost[0].exact);
        }
        fs::remove_all(folder);
    }
}

// Bytes scribbled at random over the pages of a file with long texts, its catalogue's first page
// apart: each repair ends, with a sound file or, when SQLite cannot read the list of tables, the
// error that says the file is damaged beyond repair. The sanitizer build makes a read out of
// bounds fail here.
TEST(RepairOrphanPages, RandomDamageEndsInASoundFileOrTheDamagedFileError) {
    const fs::path folder =
        fs::temp_directory_path() / ("trelmor-scribbled-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path sound = folder / "sound.db", file = folder / "t.db";
    const fs::path repaired = folder / "repaired.db";
    run(sound, "PRAGMA page_size = 512; CREATE TABLE a (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "n INTEGER, m TEXT); CREATE INDEX a_n ON a (n);"
               "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 2000) "
               "INSERT INTO a (n, m) SELECT i, CASE WHEN i % 9 = 0 THEN "
               "replace(hex(zeroblob(i)), '00', 'w') ELSE 'v' || i END FROM k;"
               "DELETE FROM a WHERE id % 11 = 0;");
    std::uint32_t seed = 99;
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, seed >> 8; };
    const auto size = static_cast<std::size_t>(fs::file_size(sound));
    int repairedSound = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        fs::copy_file(sound, file, fs::copy_options::overwrite_existing);
        fs::remove(repaired);
        {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            for (int i = 0; i < 40; ++i) {
                f.seekp(static_cast<std::streamoff>(512 + next() % (size - 512)));
                f.put(static_cast<char>(next()));
            }
        }
        try {
            const dao::RepairReport report = dao::repairDatabase(file, repaired);
            if (report.damaged) {
                EXPECT_EQ(integrityOf(repaired), "ok");
                ++repairedSound;
            }
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), dao::kDamagedFile) << e.what();
        }
    }
    EXPECT_GT(repairedSound, 50);
    fs::remove_all(folder);
}
