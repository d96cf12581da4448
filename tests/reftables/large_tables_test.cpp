// The reference-table window over large files: the last table of the "&Tables" menu holding
// 5,000 rows (opened, listed, moved through, shown from the grid and one row updated), reference
// rows that 10,000 cases use (the delete refused, the file untouched, a free neighbour still
// deleted), and a row used by the case the main window shows (the window cannot be opened over
// the case; once the case is closed the delete is refused and the case opens again intact; a
// row ticked on an unsaved new case is deleted and leaves the case's list).
// The rows are written in one transaction before the program starts.
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "logon/case_picker.h"
#include "tests/hostile/file_rows.h"
#include "tests/reftables/tables_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace reftables::testing {
namespace {

using Expected = TablesProgram::Expected;
const Expected kInUseRefusal{kDeleteInUseText, kInUseTitle, controls::vbCritical};

// "WITH RECURSIVE n(i) ..." counting 1 to `rows`, for an INSERT ... SELECT over n.
std::string numbers(int rows) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(rows) + ") ";
}

std::vector<std::string> keysOf(TablesProgram& t, const std::string& table) {
    std::vector<std::string> keys;
    for (const Texts& row : t.query("SELECT rowid FROM \"" + table + "\" ORDER BY rowid"))
        keys.push_back(row[0]);
    return keys;
}

TEST_F(TablesTest, TheLastTableOfTheMenuWithFiveThousandRowsListsMovesShowsAndUpdatesOneRow) {
    const TableRules& last = allTables()[19];
    ASSERT_EQ(last.name, "TblWindType");
    ASSERT_EQ(last.menu, &core::FrmMain::MnuWindType);
    sql("BEGIN; " + numbers(5000) +
        "INSERT INTO TblWindType (\"Wind Type\") SELECT printf('Wind %04d', i) FROM n; COMMIT;");
    const std::vector<std::string> keys = keysOf(*this, "TblWindType");
    ASSERT_EQ(keys.size(), 5000u);
    const std::string total = std::string(kCountPrefix) + "5000";
    startAsAdministrator();

    inWindow(main().*(last.menu), [&](core::FrmTables& w) {
        EXPECT_EQ(w.TxtTable(0).text(), keys.front());
        EXPECT_EQ(w.TxtTable(1).text(), "Wind 0001");
        EXPECT_EQ(w.TxtRecCount.text(), total);

        click(w, kList);
        controls::Grid& grid = w.MSFlexGrid1;
        ASSERT_TRUE(grid.visible());
        ASSERT_EQ(grid.rows(), 5001);
        EXPECT_EQ(grid.textMatrix(0, 1), "Wind Type");
        EXPECT_EQ(grid.textMatrix(1, 0), keys.front());
        EXPECT_EQ(grid.textMatrix(1, 1), "Wind 0001");
        EXPECT_EQ(grid.textMatrix(5000, 0), keys.back());
        EXPECT_EQ(grid.textMatrix(5000, 1), "Wind 5000");

        // A double-click on a grid row shows that row.
        user.pickCell(grid, 2500, 0, true);
        EXPECT_FALSE(grid.visible());
        EXPECT_EQ(w.TxtTable(0).text(), keys[2499]);
        EXPECT_EQ(w.TxtTable(1).text(), "Wind 2500");

        // The move-last button reaches the last row; a move past it stays there.
        click(w, kLast);
        EXPECT_EQ(w.TxtTable(0).text(), keys.back());
        EXPECT_EQ(w.TxtTable(1).text(), "Wind 5000");
        EXPECT_EQ(w.TxtRecCount.text(), total);
        click(w, kNext, {{kEndText, kEndTitle}});
        EXPECT_EQ(w.TxtTable(1).text(), "Wind 5000");

        // An update of a row in the middle stores that row and no other.
        const std::vector<Texts> before = query("SELECT * FROM TblWindType ORDER BY rowid");
        show(w, std::stoi(keys[2499]));
        retype(w.TxtTable(1), "Gale Force");
        click(w, kUpdate, {kRecordUpdated});
        std::vector<Texts> expected = before;
        expected[2499][1] = "Gale Force";
        EXPECT_EQ(query("SELECT * FROM TblWindType ORDER BY rowid"), expected);
        EXPECT_EQ(w.TxtTable(0).text(), keys[2499]);
        EXPECT_EQ(w.TxtRecCount.text(), total);
    });
}

// A reference table, a row of it and the case table whose column names it.
struct UsedRow {
    const char* kind;
    const char* table;
    Row row;   // the row's values, columns 1, 2, ...
    Row other; // a free neighbour
    const char* caseTable;
    const char* caseColumn;
};

void PrintTo(const UsedRow& u, std::ostream* os) {
    *os << u.kind;
}

const UsedRow kUsedRows[] = {
    {"Activity",
     "TblActivity",
     {std::string("PAT"), std::string("Patrol")},
     {std::string("TRK"), std::string("Tracking")},
     "TblActivityInfo",
     "Activity ID"},
    {"Agency",
     "TblAgency",
     {std::string("Sheriff"), std::string("TX0002")},
     {std::string("Marshal"), std::string("TX0003")},
     "TblAgencyInfo",
     "Agency ID"},
    {"Drug",
     "TblDrugs",
     {std::string("Heroin"), 12.5, std::string("Gram")},
     {std::string("Cocaine"), 40.0, std::string("Gram")},
     "TblDrugInfo",
     "Name"},
};

class TenThousandCases : public TablesTest, public ::testing::WithParamInterface<UsedRow> {};

TEST_P(TenThousandCases, TheAdministratorsDeleteIsRefusedAndAFreeNeighbourStillGoes) {
    const UsedRow& u = GetParam();
    const std::int32_t used = addRows(u.table, {u.row})[0];
    const std::int32_t free = addRows(u.table, {u.other})[0];
    sql("BEGIN; " + numbers(10000) +
        "INSERT INTO TblGeneralInfo (\"CAD Number\", Date, \"Start Time\", \"End Time\", "
        "\"Canine ID\") SELECT printf('C-%05d', i), '01/15/2020', '0600', '1100', " +
        std::to_string(rex) + " FROM n; INSERT INTO \"" + u.caseTable + "\" (\"Report ID\", \"" +
        u.caseColumn + "\") SELECT \"Record ID\", " + std::to_string(used) +
        " FROM TblGeneralInfo; COMMIT;");
    ASSERT_EQ(count(u.caseTable, "\"" + std::string(u.caseColumn) + "\" = " + std::to_string(used)),
              10000);
    startAsAdministrator();

    const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
    ASSERT_EQ(before.at("tblgeneralinfo").size(), 10000u);
    inWindow(u.table, [&](core::FrmTables& w) {
        show(w, used);
        click(w, kDelete, {kConfirmYes, kInUseRefusal});
        EXPECT_EQ(w.TxtTable(0).text(), std::to_string(used));
        EXPECT_EQ(hostile::rowsOfFile(fx.databaseFile()), before);

        show(w, free);
        click(w, kDelete, {kConfirmYes});
    });
    const hostile::FileRows after = hostile::rowsOfFile(fx.databaseFile());
    std::string lower = u.table;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(hostile::changedTables(before, after), std::vector<std::string>{lower});
    EXPECT_EQ(hostile::rowsLost(before, after), 1);
    EXPECT_EQ(count(u.table, "rowid = " + std::to_string(used)), 1);
    EXPECT_EQ(count(u.table, "rowid = " + std::to_string(free)), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, TenThousandCases, ::testing::ValuesIn(kUsedRows),
                         [](const auto& info) { return std::string(info.param.kind); });

// Whether the main window's activity list ticks the entry of this activity.
bool ticked(core::FrmMain& main, std::int32_t activity) {
    const controls::ListBox& list = main.List1(1);
    for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == activity)
            return list.selected(i);
    return false;
}

TEST_F(TablesTest, ARowUsedByTheCaseShownCannotBeDeletedAndTheCaseStaysIntact) {
    const std::int32_t patrol =
        addRows("TblActivity", {{std::string("PAT"), std::string("Patrol")}})[0];
    const std::int32_t report = addCase("C-1", rex);
    addRows("TblActivityInfo", {{report, patrol}});
    startAsHandler();
    auto openCase = [&] {
        user.chooseMenu(main().MnuUpdateCase);
        user.pick(main().Combo1(core::kCaseList), "C-1");
        user.click(main().Command2(0));
        ASSERT_TRUE(casestore::state(program()).CaseLoaded);
        EXPECT_EQ(main().Text1(0).text(), "C-1");
        EXPECT_TRUE(ticked(main(), patrol));
    };
    openCase();
    const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
    ASSERT_EQ(before.at("tblactivityinfo").size(), 1u);

    // While the case is shown "&Tables" is off: choosing the activity table opens nothing.
    EXPECT_FALSE(main().MnuTables.enabled());
    user.chooseMenu(main().MnuActivity);
    const core::FrmTables* window = program().existingFrmTables();
    EXPECT_TRUE(window == nullptr || !window->visible());
    EXPECT_TRUE(casestore::state(program()).CaseLoaded);
    EXPECT_EQ(main().Text1(0).text(), "C-1");
    EXPECT_TRUE(ticked(main(), patrol));

    // The case closed, the window opens and refuses the delete: the case still uses the row.
    user.click(main().CmdRecords(7));
    EXPECT_TRUE(main().MnuTables.enabled());
    inWindow("TblActivity", [&](core::FrmTables& w) {
        show(w, patrol);
        click(w, kDelete, {kConfirmYes, kInUseRefusal});
        EXPECT_EQ(w.TxtTable(0).text(), std::to_string(patrol));
    });
    EXPECT_EQ(hostile::rowsOfFile(fx.databaseFile()), before);
    openCase();
    EXPECT_EQ(hostile::rowsOfFile(fx.databaseFile()), before);
}

// A handler's new case is entered on the main tab with "&Tables" on: an activity ticked on the
// unsaved case is in no case row of the file, so its delete goes through; closing the window
// rebuilds the main window's activity list without it, so the case can no longer name it.
TEST_F(TablesTest, ARowTickedOnAnUnsavedCaseIsDeletedAndLeavesTheCasesList) {
    const std::int32_t patrol =
        addRows("TblActivity", {{std::string("PAT"), std::string("Patrol")}})[0];
    const std::int32_t tracking =
        addRows("TblActivity", {{std::string("TRK"), std::string("Tracking")}})[0];
    startAsHandler();
    ASSERT_EQ(main().CmdRecords(0).caption(), kSaveCaption);
    ASSERT_EQ(main().List1(1).listCount(), 2);
    user.tick(main().List1(1), 0, true);
    ASSERT_TRUE(ticked(main(), patrol));
    ASSERT_TRUE(main().MnuTables.enabled());
    inWindow("TblActivity", [&](core::FrmTables& w) {
        show(w, patrol);
        click(w, kDelete, {kConfirmYes});
        EXPECT_EQ(w.TxtTable(0).text(), std::to_string(tracking));
    });
    EXPECT_EQ(count("TblActivity", "rowid = " + std::to_string(patrol)), 0);
    EXPECT_EQ(count("TblActivityInfo"), 0);
    const controls::ListBox& list = main().List1(1);
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.itemData(0), tracking);
    EXPECT_FALSE(list.selected(0));
    EXPECT_EQ(main().CmdRecords(0).caption(), kSaveCaption);
}

} // namespace
} // namespace reftables::testing
