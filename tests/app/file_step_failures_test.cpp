// A failure at each file step of backup, compaction and exit: whatever fails, the program ends
// with every row of the database file and the old backup or temporary file as they were, and no
// scratch file left; a message names the user's files, never a scratch file. Injected failures
// of the engine and the file system, a database file that another process keeps locked, and a
// folder that has become read-only.
#include "app/exit_sequence.h"
#include "app/maintenance.h"
#include "platform/dao/errors.h"
#include "platform/dao/live_database.h"
#include "tests/app/database_files_support.h"

using namespace testsupport;
using app::DatabaseFileSteps;
using core::ProgramEnd;

namespace {

enum class Command { Backup, Compact, Exit };
enum class Fault { Backup, Compaction, Replace, ReplaceOther, InUse, ReadOnly };

const char* routineOf(Command c) {
    switch (c) {
    case Command::Backup:
        return "MnuBackup";
    case Command::Compact:
        return "MnuCompact";
    default:
        return "MnuExit_Click";
    }
}

const char* keepFileOf(Command c) {
    return c == Command::Backup ? "TRELBACKUP.mdb" : "TRELTEMPBK.mdb";
}

void run(Command c, core::Program& program, const DatabaseFileSteps& steps) {
    switch (c) {
    case Command::Backup:
        app::MnuBackup_Click(program, steps);
        break;
    case Command::Compact:
        app::MnuCompact_Click(program, steps);
        break;
    case Command::Exit:
        app::MnuExit_Click(program, steps);
    }
}

struct Injected {
    DatabaseFileSteps steps;
    int number = 0;
    std::string description;
};

// The steps with `fault` injected; the error it raises, as the person sees it: a failure that
// names the scratch file a step works on names the user's file instead.
Injected inject(Fault fault, const DatabaseFolder& f, Command command) {
    Injected i;
    auto error = [&i](int number, std::string text) {
        i.number = number;
        i.description = std::move(text);
        return runtime::Error(number, i.description);
    };
    const std::string kept =
        (f.folder / (command == Command::Backup ? db::kBackupFileName : db::kTempFileName))
            .string();
    switch (fault) {
    case Fault::Backup: {
        error(dao::kDiskError, "The disk is full: " + f.databaseFile().string());
        i.steps.backup = [](dao::LiveDatabase&, const fs::path& to) {
            std::ofstream(to) << "half a file"; // as a failing engine may leave it
            throw runtime::Error(dao::kDiskError, "The disk is full: " + to.string());
        };
        break;
    }
    case Fault::Compaction: {
        auto e = error(dao::kDiskError, "The disk is full");
        i.steps.compact = [e](dao::LiveDatabase&) { throw e; };
        break;
    }
    case Fault::Replace: {
        error(runtime::kPathFileAccess, "Path/File access error: " + kept);
        i.steps.replace = [](const fs::path& from, const fs::path&) {
            throw runtime::Error(runtime::kPathFileAccess,
                                 "Path/File access error: " + from.string());
        };
        break;
    }
    case Fault::ReplaceOther: {
        auto e = error(runtime::kPermissionDenied, "Permission denied");
        i.steps.replace = [e](const fs::path&, const fs::path&) { throw e; };
        break;
    }
    case Fault::InUse:
        error(runtime::kPathFileAccess,
              "The database file " + f.databaseFile().string() + " is in use by another program.");
        break;
    case Fault::ReadOnly:
        error(runtime::kPermissionDenied,
              "The program folder " + f.folder.string() +
                  " is read-only: the database file cannot be rebuilt there.");
        break;
    }
    return i;
}

// What a person sees: the critical message, except at exit for a path or file access error.
void expectMessage(controls::ScriptedHost& host, Command c, const Injected& i) {
    if (c == Command::Exit && i.number == runtime::kPathFileAccess)
        return;
    expectCritical(host, i.number, i.description, routineOf(c));
}

// Runs the command in the fixture's program; true when it ended the program as expected with
// the script of messages met.
bool runAndEnd(DatabaseFolder& f, Command c, const Injected& i) {
    expectMessage(f.host, c, i);
    bool ended = false;
    try {
        run(c, *f.program, i.steps);
    } catch (const ProgramEnd&) {
        ended = true;
    }
    f.host.verify();
    return ended;
}

} // namespace

TEST(FileStepFailures, EveryFileStepLeavesEveryFileAsItWas) {
    const struct {
        Fault fault;
        bool oldKeepFile;   // a backup or temporary file from an earlier run
        bool compactedLive; // the failure comes after the compaction in place
    } faults[] = {
        {Fault::Backup, true, false},      {Fault::Backup, false, false},
        {Fault::Compaction, true, false},  {Fault::Compaction, false, false},
        {Fault::Replace, true, true},      {Fault::Replace, false, true},
        {Fault::ReplaceOther, true, true}, {Fault::InUse, true, false},
        {Fault::ReadOnly, true, false},
    };
    for (Command command : {Command::Backup, Command::Compact, Command::Exit}) {
        for (const auto& c : faults) {
            SCOPED_TRACE(::testing::Message()
                         << "command " << routineOf(command) << " fault "
                         << static_cast<int>(c.fault) << " old file " << c.oldKeepFile);
            DatabaseFolder f;
            addCases(f.databaseFile(), 1, 5);
            if (c.oldKeepFile)
                std::ofstream(f.file(keepFileOf(command))) << "from an earlier run";
            const std::string before = bytesOf(f.databaseFile());
            const std::set<std::string> entries = entriesOf(f.folder);
            const Injected injected = inject(c.fault, f, command);

            if (c.fault == Fault::ReadOnly) {
                // The folder turns read-only while the program runs.
                const int result = runUnprivileged(f.folder, [&] {
                    f.open();
                    fs::permissions(f.folder,
                                    fs::perms::owner_write | fs::perms::group_write |
                                        fs::perms::others_write,
                                    fs::perm_options::remove);
                    return runAndEnd(f, command, injected) ? 0 : 1;
                });
                fs::permissions(f.folder, fs::perms::owner_all, fs::perm_options::add);
                EXPECT_EQ(result, 0);
            } else if (c.fault == Fault::InUse) {
                // Another process reads inside a transaction: the compaction cannot take the
                // file.
                DatabaseHolder holder(f.databaseFile(), Hold::Reading, "");
                ASSERT_TRUE(holder.holding());
                f.open();
                EXPECT_TRUE(runAndEnd(f, command, injected));
            } else {
                f.open();
                EXPECT_TRUE(runAndEnd(f, command, injected));
            }

            EXPECT_EQ(entriesOf(f.folder), entries); // no scratch file left, nothing renamed
            if (c.compactedLive) {
                EXPECT_NE(bytesOf(f.databaseFile()), before);
            } else {
                EXPECT_EQ(bytesOf(f.databaseFile()), before);
            }
            if (c.oldKeepFile) {
                EXPECT_EQ(bytesOf(f.file(keepFileOf(command))), "from an earlier run");
            }
            f.program->startUp.Db.close();
            EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 5));
        }
    }
}

// A failed backup ends through the exit sequence, as closing the main window does; with the
// file still held by the other process the exit leaves it alone and says nothing more.
TEST(FileStepFailures, BackupOfAFileInUseEndsThroughTheExitSequence) {
    DatabaseFolder f;
    addCases(f.databaseFile(), 1, 3);
    const std::string before = bytesOf(f.databaseFile());
    controls::Form main(f.program->screen(), "FrmMain");
    int exits = 0;
    showMainWindowThatExits(*f.program, main, exits);
    DatabaseHolder holder(f.databaseFile(), Hold::Reading, "");
    ASSERT_TRUE(holder.holding());
    f.open();
    const Injected injected = inject(Fault::InUse, f, Command::Backup);
    EXPECT_TRUE(runAndEnd(f, Command::Backup, injected));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(f.program->mainWindow(), nullptr);
    EXPECT_FALSE(f.program->startUp.Db.isOpen());
    EXPECT_EQ(entriesOf(f.folder), std::set<std::string>{db::kDatabaseFileName});
    EXPECT_EQ(bytesOf(f.databaseFile()), before);
}
