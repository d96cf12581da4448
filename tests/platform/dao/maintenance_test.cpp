// Checking and repair of closed files: rows, indexes and AutoNumber counters survive, damage is
// rebuilt or reported, never hidden, and a check leaves the file as it was.
#include "dao_fixture.h"
#include "platform/dao/maintenance.h"
#include "tests/platform/dao/damaged_pages.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <vector>

using namespace daotest;
using dao::Value;

namespace {

int pageOfIndex(const fs::path& file, const std::string& name, int* pageSize) {
    *pageSize = testsupport::firstNumber(file, "PRAGMA page_size");
    return testsupport::rootPageOf(file, name);
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

void scribble(const fs::path& file, std::streamoff at, std::size_t n) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    std::string junk(n, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(n));
}

} // namespace

TEST_F(DaoTest, RepairLeavesASoundFileAloneAndRebuildsADamagedIndex) {
    for (int i = 1; i <= 300; ++i)
        addCase("R-" + std::to_string(i), i % 5);
    db.close();
    const fs::path repaired = folder.path / "repaired.mdb";
    const std::string sound = bytesOf(file);
    EXPECT_FALSE(dao::repairDatabase(file, repaired).damaged);
    EXPECT_FALSE(fs::exists(repaired));
    EXPECT_EQ(bytesOf(file), sound);

    int pageSize = 0;
    int page = pageOfIndex(file, "tblCase/CAD Number", &pageSize);
    ASSERT_GT(page, 1);
    scribble(file, static_cast<std::streamoff>(page - 1) * pageSize + 8, 64);
    const std::string damaged = bytesOf(file);
    const dao::RepairReport report = dao::repairDatabase(file, repaired);
    EXPECT_TRUE(report.damaged);
    EXPECT_TRUE(report.lost.empty()); // an index holds no row of its own
    EXPECT_EQ(bytesOf(file), damaged);

    db = dao::Workspace().openDatabase(repaired);
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    EXPECT_EQ(rs.recordCount(), 300);
    rs.setIndex("CAD Number");
    rs.seek("=", "r-150");
    EXPECT_FALSE(rs.noMatch());
}

// A leaf page of a table lost: the rows on either side are kept. The rows lost are counted
// from the keys an index still holds; a table without an index says that it lost rows, not how
// many.
TEST_F(DaoTest, RepairKeepsTheRowsAroundADamagedPageAndCountsThoseLost) {
    for (int i = 1; i <= 300; ++i)
        addCase("L-" + std::to_string(i), i % 5);
    db.close();
    runSql(file, "CREATE TABLE tblNotes (note TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                 "SELECT i + 1 FROM n WHERE i < 300) INSERT INTO tblNotes SELECT printf('%0100d', "
                 "i) FROM n");
    std::vector<testsupport::Leaf> middle; // never the last
    for (const char* table : {"tblCase", "tblNotes"}) {
        const std::vector<testsupport::Leaf> leaves = testsupport::leavesOf(file, table);
        ASSERT_GE(leaves.size(), 2u) << table;
        middle.push_back(leaves[(leaves.size() - 1) / 2]);
        testsupport::zeroPage(file, middle.back().page);
    }

    const fs::path repaired = folder.path / "repaired.mdb";
    const dao::RepairReport report = dao::repairDatabase(file, repaired);
    EXPECT_TRUE(report.damaged);
    ASSERT_EQ(report.lost.size(), 2u);
    EXPECT_EQ(report.lost[0].table, "tblCase");
    EXPECT_EQ(report.lost[0].rows, middle[0].cells);
    EXPECT_TRUE(report.lost[0].exact);
    EXPECT_EQ(report.lost[1].table, "tblNotes");
    EXPECT_EQ(report.lost[1].rows, 0);
    EXPECT_FALSE(report.lost[1].exact);

    db = dao::Workspace().openDatabase(repaired);
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    EXPECT_EQ(rs.recordCount(), 300 - middle[0].cells);
    rs.moveLast();
    EXPECT_EQ(std::get<std::string>(rs.fields(1).value()), "L-300");
    EXPECT_EQ(addCase("L-new", 1), 301); // the AutoNumber goes on from where it was
    db.close();
    sqlite3* raw = nullptr;
    sqlite3_open(repaired.c_str(), &raw);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*), min(note), max(note) FROM tblNotes", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 300 - middle[1].cells);
    EXPECT_EQ(std::stoi(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))), 1);
    EXPECT_EQ(std::stoi(reinterpret_cast<const char*>(sqlite3_column_text(s, 2))), 300);
    sqlite3_finalize(s);
    sqlite3_close(raw);
}

// A row whose key was damaged into a higher one, in the middle of a leaf page of a table
// without an index: one no row has, or that of a row of a later page. The rows after it on the
// page are kept, and it is counted lost, alone.
TEST_F(DaoTest, RepairPassesOverARowWhoseKeyIsOutOfOrder) {
    db.close();
    runSql(file, "CREATE TABLE tblNotes (note TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                 "SELECT i + 1 FROM n WHERE i < 600) INSERT INTO tblNotes SELECT printf('%0100d', "
                 "i) FROM n");
    const std::vector<testsupport::Leaf> leaves = testsupport::leavesOf(file, "tblNotes");
    ASSERT_GE(leaves.size(), 3u);
    const testsupport::Leaf leaf = leaves[leaves.size() / 2];
    const fs::path sound = folder.path / "sound.mdb";
    fs::copy_file(file, sound);
    for (const std::int64_t newKey : {16000, 590}) {
        SCOPED_TRACE(newKey);
        fs::copy_file(sound, file, fs::copy_options::overwrite_existing);
        const std::optional<std::int64_t> damagedKey =
            testsupport::setKeyOfCell(file, leaf.page, leaf.cells / 2, newKey);
        ASSERT_TRUE(damagedKey.has_value());
        ASSERT_LT(*damagedKey, 590);

        const fs::path repaired = folder.path / "repaired.mdb";
        fs::remove(repaired);
        const dao::RepairReport report = dao::repairDatabase(file, repaired);
        EXPECT_TRUE(report.damaged);
        ASSERT_EQ(report.lost.size(), 1u);
        EXPECT_EQ(report.lost[0].table, "tblNotes");
        EXPECT_EQ(report.lost[0].rows, 1);
        EXPECT_TRUE(report.lost[0].exact);
        EXPECT_EQ(testsupport::integrityOf(repaired), "ok");
        // Every note but the damaged row's, each once.
        EXPECT_EQ(testsupport::firstNumber(repaired, "SELECT count(DISTINCT note) FROM tblNotes"),
                  599);
        EXPECT_EQ(testsupport::firstNumber(repaired, "SELECT count(*) FROM tblNotes"), 599);
        EXPECT_EQ(testsupport::firstNumber(
                      repaired, "SELECT count(*) FROM tblNotes WHERE CAST(note AS INTEGER) = ?1",
                      std::to_string(*damagedKey)),
                  0);
        EXPECT_EQ(
            testsupport::firstNumber(repaired, "SELECT max(CAST(note AS INTEGER)) FROM tblNotes"),
            600);
    }
}

// The page of the AutoNumber counters lost, with the last page of the cases: the repair says it
// could not read them and sets each no lower than the highest key the rows or an index show,
// nor than a kept copy's; a copy that is missing, no database, or holds a counter no AutoNumber
// can hold is passed over.
TEST_F(DaoTest, RepairSetsUnreadableCountersFromKeysAndKeptCopies) {
    for (int i = 1; i <= 300; ++i)
        addCase("K-" + std::to_string(i), i % 5);
    db.close();
    const fs::path higher = folder.path / "higher.mdb";
    const fs::path beyond = folder.path / "beyond.mdb";
    const fs::path notes = folder.path / "notes.mdb";
    for (const auto& [copy, counter] : {std::pair{higher, "310"}, {beyond, "1099511627776"}}) {
        fs::copy_file(file, copy);
        runSql(copy, ("UPDATE sqlite_sequence SET seq = " + std::string(counter) +
                      " WHERE name = 'tblCase'")
                         .c_str());
    }
    std::ofstream(notes) << std::string(2000, 'n');
    testsupport::zeroPage(file, testsupport::leavesOf(file, "tblCase").back().page);
    testsupport::zeroPage(file, testsupport::rootPageOf(file, "sqlite_sequence"));

    struct Case {
        const char* what;
        std::vector<fs::path> copies;
        int counter;
    };
    const fs::path none = folder.path / "none.mdb";
    const Case cases[] = {
        {"no copy", {}, 300},
        {"copies that say nothing", {none, notes, beyond}, 300},
        {"one copy higher", {none, notes, beyond, higher}, 310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path repaired = folder.path / "repaired.mdb";
        fs::remove(repaired);
        const dao::RepairReport report = dao::repairDatabase(file, repaired, c.copies);
        EXPECT_TRUE(report.damaged);
        EXPECT_FALSE(report.countersRead);
        ASSERT_EQ(report.lost.size(), 1u); // the cases of the last page
        EXPECT_EQ(testsupport::integrityOf(repaired), "ok");
        EXPECT_EQ(testsupport::firstNumber(
                      repaired, "SELECT seq FROM sqlite_sequence WHERE name = 'tblCase'"),
                  c.counter);
        EXPECT_LT(testsupport::firstNumber(repaired, "SELECT max(rowid) FROM tblCase"), 300);
    }
    EXPECT_FALSE(fs::exists(none));
}

TEST(Repair, ReportsWhatItCannotRepair) {
    TempFolder t;
    fs::path text = t.path / "notes.mdb";
    std::ofstream(text) << std::string(2000, 'n');
    const fs::path repaired = t.path / "repaired.mdb";
    EXPECT_EQ(errorOf([&] { dao::repairDatabase(text, repaired); }), dao::kNotADatabase);
    EXPECT_EQ(errorOf([&] { dao::repairDatabase(t.path / "none.mdb", repaired); }),
              dao::kFileNotFound);
    fs::path wrecked = t.path / "wrecked.mdb";
    dao::createDatabase(wrecked, testSchema());
    scribble(wrecked, 100, 3900); // the list of tables itself
    EXPECT_EQ(errorOf([&] { dao::repairDatabase(wrecked, repaired); }), dao::kDamagedFile);
    EXPECT_FALSE(fs::exists(repaired));
    EXPECT_EQ(errorOf([&] { dao::Workspace().openDatabase(wrecked); }), dao::kDamagedFile);
}

TEST_F(DaoTest, CheckPassesASoundFileAndReportsEveryKindOfFaultWithoutChangingIt) {
    for (int i = 1; i <= 300; ++i)
        addCase("C-" + std::to_string(i), i % 5);
    db.close();
    int pageSize = 0;
    int indexPage = pageOfIndex(file, "tblCase/CAD Number", &pageSize);
    ASSERT_GT(indexPage, 1);

    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil; // null: the file stays sound
        int expected;
    };
    const std::vector<Case> cases = {
        {"sound", nullptr, 0},
        {"damaged index page",
         [&](const fs::path& f) {
             scribble(f, static_cast<std::streamoff>(indexPage - 1) * pageSize + 8, 64);
         },
         dao::kDamagedFile},
        {"damaged list of tables", [](const fs::path& f) { scribble(f, 100, 3900); },
         dao::kDamagedFile},
        {"catalogued table missing", [](const fs::path& f) { runSql(f, "DROP TABLE tblSection"); },
         dao::kDamagedFile},
        {"catalogued column missing",
         [](const fs::path& f) { runSql(f, "ALTER TABLE tblCase DROP COLUMN Notes"); },
         dao::kDamagedFile},
        {"catalogued index missing",
         [](const fs::path& f) { runSql(f, "DROP INDEX \"tblCase/Canine ID\""); },
         dao::kDamagedFile},
        {"no catalogue", [](const fs::path& f) { runSql(f, "DROP TABLE dao_catalogue_indexes"); },
         dao::kNotADatabase},
        {"not a database",
         [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(2000, 'n'); },
         dao::kNotADatabase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path copy = folder.path / "checked.mdb";
        fs::remove(copy);
        fs::copy_file(file, copy);
        if (c.spoil)
            c.spoil(copy);
        std::string before = bytesOf(copy);
        EXPECT_EQ(errorOf([&] { dao::checkDatabase(copy); }), c.expected);
        EXPECT_EQ(bytesOf(copy), before);
        EXPECT_FALSE(fs::exists(folder.path / "checked.mdb-journal"));
    }
    EXPECT_EQ(errorOf([&] { dao::checkDatabase(folder.path / "none.mdb"); }), dao::kFileNotFound);
}
