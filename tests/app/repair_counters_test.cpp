// The record counters a repair sets when it cannot take the damaged file's own, reached through
// the Utilities menu on a generated unit's file whose last five cases were deleted: never below
// the highest case a copy kept beside the database holds, even when that copy's own counters are
// lost too, and never at the last number an AutoNumber (a long integer) holds, after which no
// case could be added. The kept copies are only read. The next case a handler adds takes the
// number after the counter.
#include "tests/app/repair_support.h"
#include "tests/platform/dao/damaged_pages.h"

#include <limits>

using namespace testsupport;

namespace {

constexpr int kCases = 2000;
constexpr int kLastKept = kCases - 5; // the cases after it were deleted
constexpr std::int64_t kLastAutoNumber = std::numeric_limits<std::int32_t>::max();

constexpr const char* kCasesCounter =
    "SELECT seq FROM sqlite_sequence WHERE name = 'TblGeneralInfo'";

void setCasesCounter(const fs::path& file, std::int64_t value) {
    runSql(file, ("UPDATE sqlite_sequence SET seq = " + std::to_string(value) +
                  " WHERE name = 'TblGeneralInfo'")
                     .c_str());
}

enum class Damage {
    CountersLost,  // the file's page of counters overwritten with zeros
    RowKeyDamaged, // one activity row's key rewritten out of order; the counters are read
};

struct Case {
    const char* what;
    const char* keptAs;       // a copy of the file from before the last cases were deleted, or none
    bool keptCountersLost;    // the copy's own page of counters zeroed too
    std::int64_t keptCounter; // when not 0, the copy's cases counter
    std::int64_t fileCounter; // when not 0, the damaged file's cases counter
    Damage damage;
    int counter; // what the cases' counter must be after the repair
};

} // namespace

TEST(RepairCounters, StayAboveEveryKeptCaseAndBelowTheLastAutoNumber) {
    const Case cases[] = {
        {"the copy the last exit kept, its counters lost too", "TRELTEMPBK.MDB", true, 0, 0,
         Damage::CountersLost, kCases},
        {"the last backup, its counters lost too", "TRELBACKUP.MDB", true, 0, 0,
         Damage::CountersLost, kCases},
        {"the copy the last exit kept, its counter at the last AutoNumber", "TRELTEMPBK.MDB", false,
         kLastAutoNumber, 0, Damage::CountersLost, kCases},
        {"the file's own counter at the last AutoNumber", nullptr, false, 0, kLastAutoNumber,
         Damage::RowKeyDamaged, kLastKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture f(false);
        tools::generateDatabase(f.databaseFile(),
                                {.cases = kCases, .referenceRows = 20, .seed = 11});
        const fs::path kept = c.keptAs ? f.file(c.keptAs) : fs::path{};
        if (c.keptAs) {
            fs::copy_file(f.databaseFile(), kept);
            if (c.keptCounter != 0)
                setCasesCounter(kept, c.keptCounter);
            if (c.keptCountersLost)
                zeroPage(kept, rootPageOf(kept, "sqlite_sequence"));
        }
        deleteCasesAbove(f.databaseFile(), kLastKept);
        if (c.fileCounter != 0)
            setCasesCounter(f.databaseFile(), c.fileCounter);
        if (c.damage == Damage::CountersLost) {
            zeroPage(f.databaseFile(), rootPageOf(f.databaseFile(), "sqlite_sequence"));
        } else {
            const std::vector<Leaf> leaves = leavesOf(f.databaseFile(), "TblActivityInfo");
            ASSERT_GE(leaves.size(), 2u);
            ASSERT_TRUE(setKeyOfCell(f.databaseFile(), leaves[leaves.size() / 2].page, 0, 16000));
        }
        ASSERT_NE(integrityOf(f.databaseFile()), "ok");
        const std::string keptBefore = c.keptAs ? bytesOf(kept) : "";

        core::FrmMain& main = f.start();
        main.MnuUtilities.setEnabled(true); // what the administrator's log-on does
        const std::string guessed =
            "new records are numbered after the highest number found in the rows read and in the "
            "copies kept beside the database, so the number of a record deleted since the last "
            "copy may be given again.\nThe damaged file was kept as " +
            f.file("TRELDAMAGED.MDB").string() + ".";
        if (c.damage == Damage::CountersLost)
            f.host.expectMessage(
                "The database was repaired, but its record counters could not be read: " + guessed,
                "REPAIR LOST COUNTERS", controls::vbExclamation);
        else
            f.host.expectMessage("The database was repaired, but rows that could not be read "
                                 "were lost:\nTblActivityInfo: 1 row\nIts record counters could "
                                 "not be read either: " +
                                     guessed,
                                 "REPAIR LOST ROWS", controls::vbExclamation);
        f.user->chooseMenu(main.MnuRepair);
        ASSERT_TRUE(f.program->startUp.Db.isOpen());
        f.host.verify();

        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
        EXPECT_EQ(firstNumber(f.databaseFile(), kCasesCounter), c.counter);
        if (c.keptAs) {
            EXPECT_TRUE(bytesOf(kept) == keptBefore); // only read
        }

        // The next case takes the number after the counter, one never given before where a
        // copy shows it.
        expectNextCaseNumbered(f, main, c.counter + 1);
    }
}
