// Compaction and repair of closed files: rows, indexes and AutoNumber counters survive, an
// existing destination is refused, damage is rebuilt or reported, never hidden.
#include "dao_fixture.h"
#include "platform/dao/maintenance.h"

#include <fstream>
#include <sqlite3.h>

using namespace daotest;
using dao::Value;

namespace {

int pageOfIndex(const fs::path& file, const std::string& name, int* pageSize) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                       "sqlite_master WHERE name = ?1",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    int page = 0;
    if (sqlite3_step(s) == SQLITE_ROW) {
        page = sqlite3_column_int(s, 0);
        *pageSize = sqlite3_column_int(s, 1);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return page;
}

void scribble(const fs::path& file, std::streamoff at, std::size_t n) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    std::string junk(n, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(n));
}

} // namespace

TEST_F(DaoTest, CompactionKeepsRowsAndAutoNumberCounters) {
    for (int i = 1; i <= 50; ++i)
        addCase("K-" + std::to_string(i), i % 3);
    int last = addCase("K-last", 9);
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    rs.moveLast();
    rs.deleteRecord();
    db.close();

    fs::path dst = folder.path / "compacted.mdb";
    dao::compactDatabase(file, dst);
    EXPECT_EQ(errorOf([&] { dao::compactDatabase(file, dst); }), dao::kDatabaseExists);
    EXPECT_EQ(
        errorOf([&] { dao::compactDatabase(folder.path / "none.mdb", folder.path / "x.mdb"); }),
        dao::kFileNotFound);

    db = dao::Workspace().openDatabase(dst);
    EXPECT_EQ(db.openRecordset("tblCase", dao::dbOpenTable).recordCount(), 50);
    EXPECT_GT(addCase("K-new", 1), last);
    EXPECT_EQ(errorOf([&] { addCase("k-7", 1); }), dao::kDuplicateKey); // index kept
    EXPECT_EQ(db.schema().size(), testSchema().size());
}

TEST_F(DaoTest, RepairLeavesASoundFileAloneAndRebuildsADamagedIndex) {
    for (int i = 1; i <= 300; ++i)
        addCase("R-" + std::to_string(i), i % 5);
    db.close();
    EXPECT_NO_THROW(dao::repairDatabase(file));

    int pageSize = 0;
    int page = pageOfIndex(file, "tblCase/CAD Number", &pageSize);
    ASSERT_GT(page, 1);
    scribble(file, static_cast<std::streamoff>(page - 1) * pageSize + 8, 64);
    dao::repairDatabase(file);

    db = dao::Workspace().openDatabase(file);
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    EXPECT_EQ(rs.recordCount(), 300);
    rs.setIndex("CAD Number");
    rs.seek("=", "r-150");
    EXPECT_FALSE(rs.noMatch());
}

TEST(Repair, ReportsWhatItCannotRepair) {
    TempFolder t;
    fs::path text = t.path / "notes.mdb";
    std::ofstream(text) << std::string(2000, 'n');
    EXPECT_EQ(errorOf([&] { dao::repairDatabase(text); }), dao::kNotADatabase);
    EXPECT_EQ(errorOf([&] { dao::repairDatabase(t.path / "none.mdb"); }), dao::kFileNotFound);
    fs::path wrecked = t.path / "wrecked.mdb";
    dao::createDatabase(wrecked, testSchema());
    scribble(wrecked, 100, 3900); // the list of tables itself
    EXPECT_EQ(errorOf([&] { dao::repairDatabase(wrecked); }), dao::kDamagedFile);
    EXPECT_EQ(errorOf([&] { dao::Workspace().openDatabase(wrecked); }), dao::kDamagedFile);
}
