// A second copy of the program in the same folder: its start runs (splash, preparation), then
// its first activation shows "PROGRAM ALEADY RUNNING" and it ends without any of the exit
// sequence's file steps, its own connection and windows released; the running copy and its
// files are untouched. The lock is the program's for its life and no started program keeps it.
#include "app/frm_main_start_up.h"
#include "app/help_command.h"
#include "platform/runtime/folder_lock.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"

#include <sys/stat.h>

using namespace testsupport;
using core::ProgramEnd;

namespace {

void expectRefusal(StartFixture& copy) {
    copy.host.expectMessage(app::kAlreadyRunningText, app::kAlreadyRunningTitle,
                            controls::vbInformation);
    EXPECT_THROW(copy.start(), ProgramEnd);
    EXPECT_TRUE(copy.program->previousInstance());
    // It had opened the database and prepared its main window before it was refused.
    EXPECT_FALSE(copy.host.dbOpenAtDoEvents.empty());
    EXPECT_TRUE(copy.program->startUp.Db.isNothing());
    EXPECT_EQ(copy.program->mainWindow(), nullptr);
    EXPECT_EQ(copy.program->existingFrmMain(), nullptr);
    EXPECT_EQ(copy.program->existingFrmSplash(), nullptr);
    copy.host.verify();
}

// A child process that holds the folder's lock until the holder is destroyed.
class LockHolder : public HoldingChild {
public:
    explicit LockHolder(const std::filesystem::path& folder)
        : HoldingChild([folder](const Report& report) {
              runtime::FolderLock lock(folder);
              report(lock.held());
          }) {}
};

TEST(SingleInstance, ASecondCopyIsRefusedAndLeavesTheRunningCopysFilesAlone) {
    StartFixture first;
    addCases(first.databaseFile(), 1, 5);
    core::FrmMain& main = first.start();
    EXPECT_FALSE(first.program->previousInstance());
    std::ofstream(first.folder / db::kTempFileName) << "left by an earlier exit";
    const std::set<std::string> entries = entriesOf(first.folder);
    const std::string database = bytesOf(first.databaseFile());
    const std::string temporary = bytesOf(first.folder / db::kTempFileName);

    {
        StartFixture second(first.folder);
        expectRefusal(second);
    }

    EXPECT_EQ(entriesOf(first.folder), entries);
    EXPECT_EQ(bytesOf(first.databaseFile()), database);
    EXPECT_EQ(bytesOf(first.folder / db::kTempFileName), temporary);
    // The running copy goes on, and its own exit compacts its file as ever.
    EXPECT_TRUE(first.program->startUp.Db.isOpen());
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(first.program->screen().activeControl(), &main.Combo2);
    EXPECT_THROW(first.user->closeWindow(main), ProgramEnd);
    EXPECT_EQ(contentsOf(first.databaseFile()), casesNumbered(1, 5));
    EXPECT_EQ(contentsOf(first.folder / db::kTempFileName), casesNumbered(1, 5));
    first.host.verify();
}

TEST(SingleInstance, ACopyRunningInAnotherProcessIsSeen) {
    StartFixture f;
    const std::set<std::string> entries = entriesOf(f.folder);
    const std::string database = bytesOf(f.databaseFile());
    LockHolder other(f.folder);
    ASSERT_TRUE(other.holding());
    expectRefusal(f);
    EXPECT_EQ(entriesOf(f.folder), entries);
    EXPECT_EQ(bytesOf(f.databaseFile()), database);
}

// The lock lasts as long as the program object, and a program it started (the help viewer,
// still running) does not keep it: the next copy in the folder starts normally.
TEST(SingleInstance, TheLockEndsWithTheProgramAndNoStartedProgramKeepsIt) {
    StartFixture first;
    {
        const auto viewer = first.folder / "Ppview32.exe";
        std::ofstream(viewer) << "#!/bin/sh\nsleep 3\n";
        ::chmod(viewer.c_str(), 0755);
    }
    first.start();
    app::MnuHelp_Click(*first.program);
    first.program.reset();

    StartFixture next(first.folder);
    next.start(); // no message: the scripted host would refuse an unexpected one
    EXPECT_FALSE(next.program->previousInstance());
    EXPECT_TRUE(next.program->startUp.Db.isOpen());
    next.host.verify();
}

// The lock itself: one holder at a time, in this process as across processes; a folder that
// cannot be asked is not reported as held by another.
TEST(FolderLock, OneHolderAtATime) {
    const auto folder = newTempFolder("lock");
    {
        runtime::FolderLock a(folder);
        EXPECT_TRUE(a.held());
        EXPECT_FALSE(a.refused());
        runtime::FolderLock b(folder);
        EXPECT_FALSE(b.held());
        EXPECT_TRUE(b.refused());
    }
    runtime::FolderLock c(folder);
    EXPECT_TRUE(c.held());
    runtime::FolderLock missing(folder / "none");
    EXPECT_FALSE(missing.held());
    EXPECT_FALSE(missing.refused());
    std::filesystem::remove_all(folder);
}

} // namespace
