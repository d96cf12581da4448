// Repair, reached through the Utilities menu as the administrator reaches it, of rows SQLite's
// own reads no longer find: a row whose key was damaged into that of another row, on its page or
// on an earlier one, costs that row alone, and the message counts it, in a table with indexes and
// in one without; rows on leaf pages that a zeroed interior page no longer leads to are all kept,
// and rows deleted before the damage stay deleted.
#include "core/frm_main.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"
#include "tests/app/table_rows.h"
#include "tests/platform/dao/damaged_pages.h"
#include "tools/database_generator.h"

using namespace testsupport;

namespace {

// Chooses Utilities > Repair Database as the administrator, expecting `message`; the program is
// up again after it.
void repairExpecting(StartFixture& f, const std::string& message, const char* title,
                     controls::MsgBoxStyle icon) {
    core::FrmMain& main = f.start();
    main.MnuUtilities.setEnabled(true); // what the administrator's log-on does
    f.host.expectMessage(message, title, icon);
    f.user->chooseMenu(main.MnuRepair);
    ASSERT_TRUE(f.program->startUp.Db.isOpen());
    f.host.verify();
}

} // namespace

// The key of the middle row of a middle leaf page rewritten as the key of a sound row: one in
// the middle of the page before, or the row's neighbour on either side. The sound row keeps its
// key and values, the damaged one is named lost, and every other row of the page is kept.
TEST(RepairLostCells, AKeyDamagedIntoAnotherRowsCostsThatRowAlone) {
    enum class NewKey { EarlierPage, PreviousRow, NextRow };
    struct Case {
        const char* what;
        const char* table;
        NewKey key;
    };
    const Case cases[] = {
        {"a key of the page before, a table without indexes", "TblOfficer", NewKey::EarlierPage},
        {"a key of the page before, a table with indexes", "TblGeneralInfo", NewKey::EarlierPage},
        {"the previous row's key", "TblOfficer", NewKey::PreviousRow},
        {"the next row's key", "TblOfficer", NewKey::NextRow},
        {"the previous row's key, a table with indexes", "TblGeneralInfo", NewKey::PreviousRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ": " + c.what);
        StartFixture f(false);
        tools::generateDatabase(f.databaseFile(),
                                {.cases = 2000, .referenceRows = 3000, .seed = 5});
        const TableRows before = tableRowsOf(f.databaseFile());
        const std::vector<Leaf> leaves = leavesOf(f.databaseFile(), c.table);
        ASSERT_GE(leaves.size(), 3u);
        const std::size_t middle = leaves.size() / 2;
        const Leaf leaf = leaves[middle];
        const int cell = leaf.cells / 2;
        const std::optional<std::int64_t> damagedKey =
            setKeyOfCell(f.databaseFile(), leaf.page, cell, 16000);
        ASSERT_TRUE(damagedKey.has_value());
        // The generated keys follow each other without a gap.
        const std::int64_t newKey = c.key == NewKey::EarlierPage
                                        ? *damagedKey - cell - leaves[middle - 1].cells / 2
                                    : c.key == NewKey::PreviousRow ? *damagedKey - 1
                                                                   : *damagedKey + 1;
        ASSERT_TRUE(before.at(c.table).count(newKey)) << newKey;
        ASSERT_TRUE(setKeyOfCell(f.databaseFile(), leaf.page, cell, newKey));
        ASSERT_NE(integrityOf(f.databaseFile()), "ok");

        repairExpecting(f,
                        "The database was repaired, but rows that could not be read were lost:\n" +
                            std::string(c.table) + ": 1 row\nThe damaged file was kept as " +
                            (f.folder / "TRELDAMAGED.MDB").string() + ".",
                        "REPAIR LOST ROWS", controls::vbExclamation);
        const TableRows after = tableRowsOf(f.databaseFile());
        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
        expectRowsKept(before, after, c.table, *damagedKey);
    }
}

// A zeroed interior page that is not its table's first: the narratives on the leaf pages it led
// to are all found again and kept, the message says the repair succeeded; narratives deleted
// before the damage, whose pages the file keeps for reuse, stay deleted.
TEST(RepairLostCells, KeepsTheRowsOfLeafPagesNothingLeadsToAnyMore) {
    struct Case {
        const char* what;
        int deleteAbove; // the cases kept before the damage; 0: all
    };
    const Case cases[] = {
        {"every case", 0},
        {"the last cases deleted before the damage", 17000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture f(false);
        tools::generateDatabase(f.databaseFile(), {.cases = 20000, .referenceRows = 20, .seed = 5});
        if (c.deleteAbove > 0) {
            deleteCasesAbove(f.databaseFile(), c.deleteAbove);
            ASSERT_GT(firstNumber(f.databaseFile(), "PRAGMA freelist_count"), 50);
        }
        const TableRows before = tableRowsOf(f.databaseFile());
        const std::vector<int> interior =
            innerInteriorPagesOf(f.databaseFile(), "tblNarrativeInfo");
        ASSERT_GE(interior.size(), 2u);
        zeroPage(f.databaseFile(), interior.back()); // the last keys, those deleted among them
        ASSERT_NE(integrityOf(f.databaseFile()), "ok");

        repairExpecting(f, "Database was successfully REPAIRED.", "REPAIR SUCCESSFUL",
                        controls::vbInformation);
        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
        expectRowsKept(before, tableRowsOf(f.databaseFile()));
    }
}
