// DbInit: the database file opened in a new workspace, a second call replacing the connection,
// a missing or damaged file, or one whose changes cannot be written, ending the program through
// the critical message; FieldType's names;
// the scratch files of a run that died removed at the next start.
#include "app/exit_sequence.h"
#include "app/frm_main_start_up.h"
#include "platform/dao/errors.h"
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

// The database file is a link to a file the user may write, in a folder the user may not write:
// no journal can be made there, so no save could be written. The start is refused as for a
// read-only program folder, naming the file the link leads to, and nothing is changed.
TEST(DbInit, AFileInAFolderThatCannotBeWrittenEndsTheProgram) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 3);
    const fs::path elsewhere = f.folder.parent_path() / (f.folder.filename().string() + "-ro");
    fs::create_directories(elsewhere);
    const fs::path real = elsewhere / "real.mdb";
    fs::rename(f.databaseFile(), real);
    fs::create_symlink(real, f.databaseFile());
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(elsewhere.c_str(), kNobody, kNoGroup), 0);
        ASSERT_EQ(::chown(real.c_str(), kNobody, kNoGroup), 0);
    }
    fs::permissions(elsewhere, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string before = bytesOf(real);
    const std::set<std::string> entries = entriesOf(f.folder);

    const int result = runUnprivileged(f.folder, [&] {
        expectCritical(f.host, dao::kCannotOpen,
                       "The folder of the database file " + real.string() + " is read-only.",
                       "Module1-DbInit");
        controls::Form main(f.program->screen(), "FrmMain");
        int exits = 0;
        showMainWindowThatExits(*f.program, main, exits);
        bool ended = false;
        try {
            f.open();
        } catch (const ProgramEnd&) {
            ended = true;
        }
        return ended && exits == 1 && f.program->startUp.Db.isNothing() ? verified(f.host) : 3;
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(bytesOf(real) == before);
    EXPECT_EQ(entriesOf(f.folder), entries);
    EXPECT_EQ(entriesOf(elsewhere), std::set<std::string>{"real.mdb"});
    fs::permissions(elsewhere, fs::perms::owner_all);
    fs::remove_all(elsewhere);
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
