// Repair of a database file with damaged pages, reached through the Utilities menu as the
// administrator reaches it, on a generated file of a unit's cases. Every row the engine can
// still read is kept, in every table, with its AutoNumber counter (a row whose key was damaged
// costs that row alone); the damaged file is kept beside the database; the message says which
// rows were lost, or that the counters could not be read and were set from the kept copies and
// the rows, or that the repair succeeded; the next exit keeps the repaired file, not the
// damaged one, as its copy.
#include "core/frm_main.h"
#include "tests/app/database_files_support.h"
#include "tests/app/repair_support.h"
#include "tests/app/start_up_sequence_support.h"
#include "tests/app/table_rows.h"
#include "tests/platform/dao/damaged_pages.h"
#include "tools/database_generator.h"

using namespace testsupport;

namespace {

struct Damage {
    const char* name; // a table or an index
    bool lastLeaf;    // the last leaf, else the one in the middle
};

struct RepairCase {
    const char* what;
    std::vector<Damage> damages;
    bool rowsLost;
};

} // namespace

TEST(RepairDamage, KeepsEveryReadableRowAndSaysWhatWasLost) {
    const RepairCase cases[] = {
        {"a leaf in the middle of the cases and of the narratives, the last one of the "
         "locations, an index of the cases",
         {{"TblGeneralInfo", false},
          {"TblLocationInfo", true},
          {"tblNarrativeInfo", false},
          {"TblGeneralInfo/CAD Number", false}},
         true},
        {"an index alone", {{"TblActivityInfo/Report ID", false}}, false},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture f(false);
        tools::generateDatabase(f.databaseFile(), {.cases = 200, .referenceRows = 20, .seed = 3});
        const TableRows before = tableRowsOf(f.databaseFile());
        std::map<std::string, long> lost; // by table
        for (const Damage& d : c.damages) {
            const bool table = before.count(d.name) != 0;
            const std::vector<Leaf> leaves = leavesOf(f.databaseFile(), d.name);
            ASSERT_GE(leaves.size(), table ? 2u : 1u) << d.name; // a table's root stays whole
            const Leaf leaf = d.lastLeaf ? leaves.back() : leaves[leaves.size() / 2];
            zeroPage(f.databaseFile(), leaf.page);
            if (table)
                lost[d.name] = leaf.cells;
        }
        const std::string damaged = bytesOf(f.databaseFile());
        core::FrmMain& main = f.start();
        main.MnuUtilities.setEnabled(true); // what the administrator's log-on does

        const fs::path kept = f.folder / "TRELDAMAGED.MDB";
        if (c.rowsLost) {
            f.host.expectMessage(
                "The database was repaired, but rows that could not be read were lost:\n"
                "TblGeneralInfo: " +
                    std::to_string(lost["TblGeneralInfo"]) +
                    " rows\n"
                    "TblLocationInfo: " +
                    std::to_string(lost["TblLocationInfo"]) +
                    " rows\n"
                    "tblNarrativeInfo: " +
                    std::to_string(lost["tblNarrativeInfo"]) +
                    " rows\n"
                    "The damaged file was kept as " +
                    kept.string() + ".",
                "REPAIR LOST ROWS", controls::vbExclamation);
        } else {
            f.host.expectMessage("Database was successfully REPAIRED.", "REPAIR SUCCESSFUL",
                                 controls::vbInformation);
        }
        f.user->chooseMenu(main.MnuRepair);
        ASSERT_TRUE(f.program->startUp.Db.isOpen());
        EXPECT_TRUE(samePages(kept, damaged));

        // Every row read before the damage is there, unchanged, but those of the pages lost.
        const TableRows after = tableRowsOf(f.databaseFile());
        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
        for (const auto& [table, rows] : before) {
            if (table == "sqlite_sequence")
                continue;
            SCOPED_TRACE(table);
            const auto found = after.find(table);
            ASSERT_NE(found, after.end());
            EXPECT_EQ(found->second.size() + static_cast<std::size_t>(lost[table]), rows.size());
            for (const auto& [rowid, text] : found->second)
                EXPECT_EQ(rows.at(rowid), text) << rowid;
        }
        // No AutoNumber goes back: the next case takes a number never used before.
        EXPECT_EQ(valuesOf(after.at("sqlite_sequence")), valuesOf(before.at("sqlite_sequence")));

        // The exit keeps the repaired file as its copy; the program starts on it again.
        try {
            f.user->closeWindow(main);
        } catch (const core::ProgramEnd&) {
        }
        EXPECT_EQ(tableRowsOf(f.file("TRELTEMPBK.MDB")).at("TblGeneralInfo"),
                  after.at("TblGeneralInfo"));
        EXPECT_TRUE(samePages(kept, damaged));
        f.host.verify();
        f.program.reset(); // the program has ended
        StartFixture next(f.folder);
        EXPECT_NO_THROW(next.start());
        next.host.verify();
    }
}

// One row's key on a leaf page rewritten, so that where its page is read in order the row
// stands out of order: as a number higher than any, on a page in the middle or on the last,
// or as the key of a row two places on. The other rows of its page are still read, each under
// its own key, and only that row is lost, wherever it stands on its page.
TEST(RepairDamage, LosesOnlyTheRowWhoseKeyIsOutOfOrder) {
    enum class Cell { First, Middle };
    enum class NewKey { AboveAll, TwoOn };
    struct Case {
        const char* what;
        const char* table;
        bool lastLeaf; // else the one in the middle
        Cell cell;
        NewKey key;
    };
    const Case cases[] = {
        {"above all, first on a middle page", "TblGeneralInfo", false, Cell::First,
         NewKey::AboveAll},
        {"above all, in the middle of a middle page", "TblGeneralInfo", false, Cell::Middle,
         NewKey::AboveAll},
        {"above all, first on a middle page", "TblActivityInfo", false, Cell::First,
         NewKey::AboveAll},
        {"above all, in the middle of the last page", "TblGeneralInfo", true, Cell::Middle,
         NewKey::AboveAll},
        {"two on, in the middle of a middle page", "TblGeneralInfo", false, Cell::Middle,
         NewKey::TwoOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ": " + c.what);
        StartFixture f(false);
        tools::generateDatabase(f.databaseFile(), {.cases = 1000, .referenceRows = 20, .seed = 5});
        const TableRows before = tableRowsOf(f.databaseFile());
        const std::vector<Leaf> leaves = leavesOf(f.databaseFile(), c.table);
        ASSERT_GE(leaves.size(), 3u);
        const Leaf leaf = c.lastLeaf ? leaves.back() : leaves[leaves.size() / 2];
        const int cell = c.cell == Cell::First ? 0 : leaf.cells / 2;
        const std::optional<std::int64_t> damagedKey =
            setKeyOfCell(f.databaseFile(), leaf.page, cell, 16000);
        ASSERT_TRUE(damagedKey.has_value());
        if (c.key == NewKey::TwoOn) { // the generated keys follow each other without a gap
            ASSERT_TRUE(setKeyOfCell(f.databaseFile(), leaf.page, cell, *damagedKey + 2));
        }
        ASSERT_NE(integrityOf(f.databaseFile()), "ok");
        core::FrmMain& main = f.start();
        main.MnuUtilities.setEnabled(true); // what the administrator's log-on does

        const fs::path kept = f.folder / "TRELDAMAGED.MDB";
        f.host.expectMessage("The database was repaired, but rows that could not be read were "
                             "lost:\n" +
                                 std::string(c.table) + ": 1 row\nThe damaged file was kept as " +
                                 kept.string() + ".",
                             "REPAIR LOST ROWS", controls::vbExclamation);
        f.user->chooseMenu(main.MnuRepair);
        ASSERT_TRUE(f.program->startUp.Db.isOpen());
        f.host.verify();

        const TableRows after = tableRowsOf(f.databaseFile());
        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
        expectRowsKept(before, after, c.table, *damagedKey); // no counter raised to it
    }
}

// The page that holds the AutoNumber counters lost after the last five cases were deleted: the
// counters are set no lower than a copy kept beside the database shows, nor than the rows read;
// the message says they could not be read, never that the repair succeeded.
TEST(RepairDamage, NeverLowersTheRecordCountersAndSaysWhenItCouldNotReadThem) {
    constexpr int kCases = 300;
    struct Case {
        const char* what;
        const char* keptAs; // a copy of the file as it was before the damage, or none
        int counter;        // what the cases' counter must be after the repair
        const char* alsoDamaged = nullptr; // a table one of whose rows' key is damaged too
    };
    const Case cases[] = {
        {"no copy kept", nullptr, kCases - 5},
        {"the copy the last exit kept", "TRELTEMPBK.MDB", kCases},
        {"the last backup, named in other letters", "trelbackup.mdb", kCases},
        {"the copy the last exit kept, a row lost too", "TRELTEMPBK.MDB", kCases,
         "TblActivityInfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture f(false);
        tools::generateDatabase(f.databaseFile(),
                                {.cases = kCases, .referenceRows = 20, .seed = 7});
        deleteCasesAbove(f.databaseFile(), kCases - 5);
        if (c.keptAs != nullptr)
            fs::copy_file(f.databaseFile(), f.file(c.keptAs));
        const TableRows before = tableRowsOf(f.databaseFile());
        ASSERT_EQ(firstNumber(f.databaseFile(),
                              "SELECT seq FROM sqlite_sequence WHERE name = 'TblGeneralInfo'"),
                  kCases);
        zeroPage(f.databaseFile(), rootPageOf(f.databaseFile(), "sqlite_sequence"));
        std::optional<std::int64_t> damagedKey;
        if (c.alsoDamaged != nullptr) {
            const std::vector<Leaf> leaves = leavesOf(f.databaseFile(), c.alsoDamaged);
            ASSERT_GE(leaves.size(), 2u);
            damagedKey = setKeyOfCell(f.databaseFile(), leaves[leaves.size() / 2].page, 0, 16000);
            ASSERT_TRUE(damagedKey.has_value());
        }
        core::FrmMain& main = f.start();
        main.MnuUtilities.setEnabled(true); // what the administrator's log-on does

        const fs::path kept = f.folder / "TRELDAMAGED.MDB";
        const std::string guessed =
            "new records are numbered after the highest number found in the rows read and in the "
            "copies kept beside the database, so the number of a record deleted since the last "
            "copy may be given again.\nThe damaged file was kept as " +
            kept.string() + ".";
        if (c.alsoDamaged == nullptr)
            f.host.expectMessage(
                "The database was repaired, but its record counters could not be read: " + guessed,
                "REPAIR LOST COUNTERS", controls::vbExclamation);
        else
            f.host.expectMessage(
                "The database was repaired, but rows that could not be read "
                "were lost:\n" +
                    std::string(c.alsoDamaged) +
                    ": 1 row\nIts record counters could not be read either: " + guessed,
                "REPAIR LOST ROWS", controls::vbExclamation);
        f.user->chooseMenu(main.MnuRepair);
        ASSERT_TRUE(f.program->startUp.Db.isOpen());
        f.host.verify();

        // Every row is there but the damaged one; the counters are where the copy kept them, or
        // at the last row.
        const TableRows after = tableRowsOf(f.databaseFile());
        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
        for (const auto& [table, rows] : before) {
            if (table == "sqlite_sequence")
                continue;
            std::map<long long, std::string> expected = rows;
            if (damagedKey && table == c.alsoDamaged)
                expected.erase(*damagedKey);
            EXPECT_EQ(after.at(table), expected) << table;
        }
        if (c.keptAs != nullptr) {
            EXPECT_EQ(valuesOf(after.at("sqlite_sequence")),
                      valuesOf(before.at("sqlite_sequence")));
        }
        EXPECT_EQ(firstNumber(f.databaseFile(),
                              "SELECT seq FROM sqlite_sequence WHERE name = 'TblGeneralInfo'"),
                  c.counter);

        // The next case takes the number after the counter.
        expectNextCaseNumbered(f, main, c.counter + 1);
    }
}
