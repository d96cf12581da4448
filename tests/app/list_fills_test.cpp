// Populate and PopulateCombo as the reference-table window calls them when it closes: the
// control refilled from the table open in LookupRs, LookupRs closed, the officers' combo by
// their names; and a failure reported under the fill's own routine name.
#include "app/list_fills.h"
#include "core/program_end.h"
#include "tests/app/start_up_support.h"

using namespace testsupport;

namespace {

void openLookup(StartUpFixture& f, const char* table) {
    core::StartUpState& s = f.program().startUp;
    if (s.Db.isNothing())
        s.Db = dao::Workspace{}.openDatabase(f.fx.databaseFile());
    s.LookupRs = s.Db.openRecordset(table, dao::dbOpenTable);
}

} // namespace

TEST(ListFills, RefillReplacesTheEntriesAndClosesTheScratchSet) {
    StartUpFixture f;
    f.addRows("TblTerrain", {{"Sand"}, {"Rock"}});
    openLookup(f, "TblTerrain");
    app::Populate(f.form, 7);
    f.addRows("TblTerrain", {{"Marsh"}});
    openLookup(f, "TblTerrain");
    app::Populate(f.form, 7);

    EXPECT_EQ(entriesOf(f.form.List1(7)),
              (std::vector<Entry>{{"Marsh", 3}, {"Rock", 2}, {"Sand", 1}}));
    EXPECT_FALSE(f.program().startUp.LookupRs.isOpen());

    f.emptyTable("TblTerrain");
    openLookup(f, "TblTerrain");
    app::Populate(f.form, 7);
    EXPECT_EQ(f.form.List1(7).listCount(), 0);
    EXPECT_FALSE(f.program().startUp.LookupRs.isOpen());
    EXPECT_TRUE(f.host().messages().empty());
}

// Column 4, the officer's name, for the arresting officer's combo only; column 1 elsewhere.
TEST(ListFills, PopulateComboShowsOfficersByNameInTheArrestingOfficerCombo) {
    StartUpFixture f;
    f.addRows("TblOfficer", {{std::int32_t{7}, "Sgt", "12", "Zed Smith", "PW"}});
    const struct {
        int combo;
        std::vector<Entry> expected;
    } cases[] = {
        {7, {{"N / A", 1}, {"Zed Smith", 2}}},
        {3, {{"1", 1}, {"7", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        openLookup(f, "TblOfficer");
        app::PopulateCombo(f.form, c.combo);
        EXPECT_EQ(entriesOf(f.form.Combo1(c.combo)), c.expected);
        EXPECT_FALSE(f.program().startUp.LookupRs.isOpen());
    }
}

// Nothing open in LookupRs is an error the convention does not know: the critical message
// names the fill, and the program ends.
TEST(ListFills, AFailureIsReportedUnderTheFillsOwnRoutineName) {
    const struct {
        const char* routine;
        void (*fill)(core::FrmMain&, int);
    } cases[] = {{"Populate", app::Populate}, {"PopulateCombo", app::PopulateCombo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        StartUpFixture f;
        f.expectCritical([] { dao::Recordset{}.moveLast(); }, c.routine);
        EXPECT_THROW(c.fill(f.form, 2), core::ProgramEnd);
    }
}
