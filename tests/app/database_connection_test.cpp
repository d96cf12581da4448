// DbInit: the database file opened in a new workspace, a second call replacing the connection,
// a missing or damaged file ending the program through the critical message; FieldType's names;
// the scratch files of a run that died removed at the next start.
#include "app/exit_sequence.h"
#include "app/frm_main_start_up.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"

using namespace testsupport;
using core::ProgramEnd;

TEST(DbInit, OpensTheDatabaseFileAndASecondCallReplacesTheConnection) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 2);
    core::Program& program = *f.program;
    f.open();
    ASSERT_TRUE(program.startUp.Db.isOpen());
    EXPECT_EQ(program.startUp.Db.name(), f.databaseFile());
    program.startUp.Rs = program.startUp.Db.openRecordset("TblColors", dao::dbOpenTable);
    const dao::Database first = program.startUp.Db;

    f.open();
    EXPECT_TRUE(program.startUp.Rs.isOpen()); // handed back untouched, on the first connection
    EXPECT_EQ(program.startUp.Rs.name(), "TblColors");
    dao::Database(first).close(); // the first connection is no longer the program's
    EXPECT_FALSE(program.startUp.Rs.isOpen());
    ASSERT_TRUE(program.startUp.Db.isOpen());
    EXPECT_EQ(program.startUp.Db.openRecordset("TblGeneralInfo").recordCount(), 2);
    EXPECT_TRUE(f.host.messages().empty());
    f.host.verify();
}

// A missing or damaged file at start: the critical message names "Module1-DbInit", the main
// window closes and the exit sequence ends the program; no file is created or renamed.
TEST(DbInit, AFileThatCannotBeOpenedEndsTheProgram) {
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing);
        DatabaseFolder f(false);
        const UnopenableDatabase spoilt(f.folder, missing);
        ASSERT_NE(spoilt.failure.number, 0);
        // One message: the exit sequence leaves alone a file this run never opened.
        expectCritical(f.host, spoilt.failure, "Module1-DbInit");
        controls::Form main(f.program->screen(), "FrmMain");
        int exits = 0;
        showMainWindowThatExits(*f.program, main, exits);
        EXPECT_THROW(f.open(), ProgramEnd);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(f.program->mainWindow(), nullptr);
        spoilt.expectUntouched();
        f.host.verify();
    }
}

TEST(FieldType, NamesTheEnginesColumnTypes) {
    const struct {
        std::int16_t code;
        const char* name;
    } cases[] = {{1, "dbBoolean"},
                 {2, "dbByte"},
                 {3, "dbInteger"},
                 {4, "dbLong"},
                 {5, "dbCurrency"},
                 {6, "dbSingle"},
                 {7, "dbDouble"},
                 {8, "dbDate"},
                 {9, ""},
                 {10, "dbText"},
                 {11, "dbLongBinary"},
                 {12, "dbMemo"},
                 {13, ""},
                 {15, "dbGUID"},
                 {0, ""},
                 {-1, ""},
                 {16, ""},
                 {32767, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(app::FieldType(c.code * 3, c.code), c.name) << c.code;
}

// At start, before the database is opened, the scratch files a run that died left are removed
// (plain files only); a copy refused because another one runs leaves them, as they may be the
// running copy's, in the middle of its work.
TEST(StartUpCleanup, ScratchFilesOfADeadRunGoAtTheNextStartButNotAtARefusedCopysStart) {
    StartFixture first;
    for (const char* name :
         {"TRELCOMPACT.tmp", "TRELCOMPACT.tmp-journal", "trelcompact.tmp.compacting-4242",
          "TRELREPAIR.tmp.repairing-17", "TRELASIDE.tmp"})
        std::ofstream(first.folder / name) << "left by a run that died";
    fs::create_directory(first.folder / "TRELCOMPACT.tmp.d");
    first.start();
    EXPECT_EQ(entriesOf(first.folder),
              (std::set<std::string>{db::kDatabaseFileName, "TRELCOMPACT.tmp.d"}));

    std::ofstream(first.folder / "TRELCOMPACT.tmp") << "the running copy's";
    {
        StartFixture second(first.folder);
        second.host.expectMessage(app::kAlreadyRunningText, app::kAlreadyRunningTitle,
                                  controls::vbInformation);
        EXPECT_THROW(second.start(), ProgramEnd);
        second.host.verify();
    }
    EXPECT_EQ(bytesOf(first.folder / "TRELCOMPACT.tmp"), "the running copy's");
    first.host.verify();
}
