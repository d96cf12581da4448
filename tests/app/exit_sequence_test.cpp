// The exit sequence: the case's record sets and the database closed, the file compacted in
// place without a word, the temporary file keeping a copy of it as it was, the windows released
// and the program ended, once.
#include "app/exit_sequence.h"
#include "casestore/case_store_state.h"
#include "core/procedure.h"
#include "platform/dao/live_database.h"
#include "tests/app/database_files_support.h"

using namespace testsupport;
using core::ProgramEnd;

namespace {

// The nineteen section tables, in the order of the store's record sets.
const char* const kSectionTables[] = {"TblGeneralInfo",
                                      "TblActivityInfo",
                                      "TblAgencyInfo",
                                      "TblLocationInfo",
                                      "TblVehicleInfo",
                                      "TblSuspectInfo",
                                      "TblDrugInfo",
                                      "TblParaphernaliaInfo",
                                      "TblCurrencyInfo",
                                      "tblNarrativeInfo",
                                      "TblConfiscatedInfo",
                                      "TblLightingConditionsInfo",
                                      "TblGeneralConditionsInfo",
                                      "TblDirectionsInfo",
                                      "TblAreaTypeInfo",
                                      "TblTemperatureInfo",
                                      "TblTerrainInfo",
                                      "TblWindTypeInfo",
                                      "TblMissingPersonInfo"};

// Opens the nineteen as the case loader leaves them; returns copies of the handles.
std::vector<dao::Recordset> openCase(core::Program& program) {
    std::vector<dao::Recordset> copies;
    auto& sets = casestore::state(program).Rs;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        sets[i] = program.startUp.Db.openRecordset(kSectionTables[i], dao::dbOpenTable);
        copies.push_back(sets[i]);
    }
    casestore::state(program).CaseRecordsetsOpen = true;
    return copies;
}

bool exits(core::Program& program) {
    try {
        app::MnuExit_Click(program);
    } catch (const ProgramEnd&) {
        return true;
    }
    return false;
}

} // namespace

TEST(ExitSequence, ClosesTheCaseKeepsACopyInTheTemporaryFileCompactsAndEnds) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 4);
    addCases(f.databaseFile(), 50, 20, 3000);
    {
        dao::Database db = dao::Workspace{}.openDatabase(f.databaseFile());
        db.execute("DELETE * FROM tblNarrativeInfo WHERE [Report ID] > 4");
        db.close();
    }
    std::ofstream(f.file("TRELTEMPBK.mdb")) << "left by an earlier exit";
    const std::string before = bytesOf(f.databaseFile());
    const Contents contents = contentsOf(f.databaseFile());
    controls::Form main(f.program->screen(), "FrmMain");
    f.program->setMainWindow(&main);
    f.open();
    const std::vector<dao::Recordset> caseSets = openCase(*f.program);
    f.program->startUp.Rs = f.program->startUp.Db.openRecordset("TblColors", dao::dbOpenTable);

    EXPECT_TRUE(exits(*f.program));

    for (const dao::Recordset& rs : caseSets)
        EXPECT_FALSE(rs.isOpen());
    for (const dao::Recordset& rs : casestore::state(*f.program).Rs)
        EXPECT_TRUE(rs.isNothing());
    EXPECT_TRUE(f.program->startUp.Rs.isNothing());
    EXPECT_TRUE(casestore::state(*f.program).CaseRecordsetsOpen);
    EXPECT_TRUE(f.program->startUp.Db.isNothing());
    EXPECT_EQ(f.program->mainWindow(), nullptr);
    EXPECT_TRUE(f.host.messages().empty());
    EXPECT_EQ(entriesOf(f.folder),
              (std::set<std::string>{db::kDatabaseFileName, "TRELTEMPBK.MDB"}));
    EXPECT_TRUE(samePages(f.file("TRELTEMPBK.MDB"), before));
    EXPECT_LT(fs::file_size(f.databaseFile()), before.size());
    EXPECT_EQ(contentsOf(f.databaseFile()), contents);
    f.host.verify();
}

// However the end comes (the menu, the main window's close box, an "END" answer), the sequence
// runs once: a second start of it ends at once and touches no file.
TEST(ExitSequence, RunsOnceHoweverTheEndComes) {
    enum Route { Menu, CloseBox, CriticalAnswer };
    for (Route route : {Menu, CloseBox, CriticalAnswer}) {
        SCOPED_TRACE(route);
        DatabaseFolder f;
        addCases(f.databaseFile(), 1, 3);
        const std::string before = bytesOf(f.databaseFile());
        controls::Form main(f.program->screen(), "FrmMain");
        int runs = 0;
        showMainWindowThatExits(*f.program, main, runs);
        f.open();
        bool ended = false;
        try {
            if (route == Menu) {
                ++runs;
                app::MnuExit_Click(*f.program);
            } else if (route == CloseBox) {
                main.unload(controls::vbFormControlMenu);
            } else {
                expectCritical(f.host, 3044, "Engine says no", "Some_Routine");
                core::Procedure p(*f.program, "Some_Routine", core::Tail::Standard);
                p.step([] { throw runtime::Error(3044, "Engine says no"); });
            }
        } catch (const ProgramEnd&) {
            ended = true;
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(runs, 1);
        const std::string afterFirst = bytesOf(f.databaseFile());
        const std::string keptFirst = bytesOf(f.file("TRELTEMPBK.MDB"));
        EXPECT_TRUE(samePages(f.file("TRELTEMPBK.MDB"), before));

        EXPECT_TRUE(exits(*f.program)); // once running, an end ends without running it again
        EXPECT_EQ(bytesOf(f.file("TRELTEMPBK.MDB")), keptFirst);
        EXPECT_EQ(bytesOf(f.databaseFile()), afterFirst);
        EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 3));
        f.host.verify();
    }
}

// A critical failure inside the sequence shows its message once and still ends with the windows
// released and the database closed.
TEST(ExitSequence, AnEndAnswerInsideEndsWithoutRunningItAgain) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 2);
    controls::Form main(f.program->screen(), "FrmMain");
    f.program->setMainWindow(&main);
    main.show();
    f.open();
    app::DatabaseFileSteps steps;
    steps.compact = [](dao::LiveDatabase&) { throw runtime::Error(3043, "The disk failed"); };
    expectCritical(f.host, 3043, "The disk failed", "MnuExit_Click");
    EXPECT_THROW(app::MnuExit_Click(*f.program, steps), ProgramEnd);
    EXPECT_EQ(f.program->mainWindow(), nullptr);
    EXPECT_TRUE(main.loaded()); // released, not unloaded: no closing handler runs
    EXPECT_FALSE(f.program->startUp.Db.isOpen());
    EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
    f.host.verify();
}

TEST(ExitSequence, WithoutADatabaseFileEndsSilently) {
    DatabaseFolder f(false);
    EXPECT_TRUE(exits(*f.program));
    EXPECT_TRUE(f.host.messages().empty());
    EXPECT_TRUE(entriesOf(f.folder).empty());
    f.host.verify();
}

// A copy refused at start releases what it holds but leaves the files of the running copy alone.
TEST(ExitSequence, RefusedCopyLeavesTheFilesAlone) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 2);
    std::ofstream(f.file("TRELTEMPBK.mdb")) << "the running copy's";
    const std::string before = bytesOf(f.databaseFile());
    controls::Form main(f.program->screen(), "FrmMain");
    f.program->setMainWindow(&main);
    f.open();
    const std::vector<dao::Recordset> caseSets = openCase(*f.program);
    EXPECT_THROW(app::endRefusedCopy(*f.program), ProgramEnd);
    EXPECT_FALSE(caseSets.front().isOpen());
    EXPECT_TRUE(f.program->startUp.Db.isNothing());
    EXPECT_EQ(f.program->mainWindow(), nullptr);
    EXPECT_EQ(bytesOf(f.databaseFile()), before);
    EXPECT_EQ(bytesOf(f.file("TRELTEMPBK.mdb")), "the running copy's");
    EXPECT_EQ(entriesOf(f.folder),
              (std::set<std::string>{db::kDatabaseFileName, "TRELTEMPBK.mdb"}));
    f.host.verify();
}
