// The database file in the hands of other users, permissions, links and kills. The program runs
// as an unprivileged user ("nobody" in the group "nogroup" when the tests run as root) in a
// child process, while other processes of another user hold connections to the file; it is
// killed at each step of its work on the file; the file is a link, has its own mode, owner and
// group; a folder, link or special file stands where the kept copy goes. After each case a next
// run of the program starts and exits as that user. Every row committed, by the program or by
// the other process, is in the database file afterwards, which is still the same file with the
// same mode, owner and group; no scratch file is left; what was not the program's is untouched.
#include "app/database_files.h"
#include "app/maintenance.h"
#include "platform/dao/live_database.h"
#include "platform/dao/maintenance.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "tests/app/database_files_support.h"
#include "tests/app/killing_vfs.h"
#include "tests/app/start_up_sequence_support.h"
#include "tests/platform/dao/damaged_pages.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <set>
#include <sys/stat.h>

using namespace testsupport;
using core::ProgramEnd;

namespace {

enum class Command { Exit, Backup, Compact, Repair };
// Where the program is killed: inside a step (at a write of SQLite's) or just after one.
enum class Kill {
    None,
    InBackup,
    AfterBackup,
    InCompaction,
    AfterCompaction,
    AfterReplace,
    AfterRepair,
    InRestore
};
// What stands where the kept copy goes before the program runs.
enum class AtKept { Nothing, Folder, Link, DanglingLink, Fifo };
// What the command shows: nothing, its success, the file in use, or that it kept no copy.
enum class Shown { Nothing, Success, InUse, NotKept };
enum class Size { Smaller, Same, Any }; // the database file after the first run

struct Case {
    const char* what;
    Command command = Command::Exit;
    mode_t mode = 0644;
    bool rootOwned = false; // owned by root, group "nogroup", which the program's user is in
    bool linked = false;    // the database file is a link to a file in another folder
    std::optional<Hold> holder = std::nullopt;
    Kill kill = Kill::None;
    AtKept atKept = AtKept::Nothing;
    const char* atKeptName = nullptr; // its name, in its letter case
    bool leftovers = false;           // scratch files of an earlier run and version in the folder
    Shown shown = Shown::Nothing;
    Size size = Size::Smaller;
};

const char* routineOf(Command c) {
    switch (c) {
    case Command::Backup:
        return "MnuBackup";
    case Command::Compact:
        return "MnuCompact";
    case Command::Repair:
        return "MnuRepair";
    default:
        return "MnuExit_Click";
    }
}

void expectSuccess(controls::ScriptedHost& host, Command c) {
    if (c == Command::Backup)
        host.expectMessage("Database was successfully compacted and backed up.",
                           "COMPACT & BACK UP SUCCESSFUL", controls::vbInformation);
    if (c == Command::Compact)
        host.expectMessage("Database was successfully compacted.", "COMPACT SUCCESSFUL",
                           controls::vbInformation);
    if (c == Command::Repair)
        host.expectMessage("Database was successfully REPAIRED.", "REPAIR SUCCESSFUL",
                           controls::vbInformation);
}

// The messages of a backup or compaction that could keep no copy of the file because `entry`,
// of the kind `kind`, stands under the kept file's name.
void expectNotKept(controls::ScriptedHost& host, Command c, const fs::path& folder,
                   const fs::path& entry, AtKept kind, const fs::path& linkTarget) {
    std::string why = entry.string();
    if (kind == AtKept::Folder)
        why += " is a folder";
    if (kind == AtKept::Link || kind == AtKept::DanglingLink)
        why += " is a symbolic link to " + linkTarget.string();
    if (kind == AtKept::DanglingLink)
        why += ", which does not exist";
    if (c == Command::Backup)
        expectCritical(host, runtime::kPathFileAccess,
                       "The backup file " + (folder / db::kBackupFileName).string() +
                           " was not written: " + why + ".",
                       "MnuBackup");
    if (c == Command::Compact)
        host.expectMessage("The database was compacted, but no copy of it from before the "
                           "compaction was kept: " +
                               why + ".",
                           "NO COPY KEPT", controls::vbExclamation);
}

// The real steps, with a kill just after the one the case names.
app::DatabaseFileSteps killingSteps(Kill kill) {
    app::DatabaseFileSteps s;
    switch (kill) {
    case Kill::AfterBackup:
        s.backup = [](dao::LiveDatabase& db, const fs::path& to) {
            db.backupTo(to);
            std::raise(SIGKILL);
        };
        break;
    case Kill::AfterCompaction:
        s.compact = [](dao::LiveDatabase& db) {
            db.compact();
            std::raise(SIGKILL);
        };
        break;
    case Kill::AfterReplace:
        s.replace = [](const fs::path& from, const fs::path& to) {
            runtime::files::replace(from, to);
            std::raise(SIGKILL);
        };
        break;
    case Kill::AfterRepair:
        s.repair = [](const fs::path& p, const fs::path& repaired,
                      const std::vector<fs::path>& keptCopies) {
            const dao::RepairReport report = dao::repairDatabase(p, repaired, keptCopies);
            std::raise(SIGKILL);
            return report;
        };
        break;
    default:
        break;
    }
    return s;
}

// A kill inside a step: at the third write of SQLite to the file the step writes.
void killInside(Kill kill, Command command) {
    if (kill == Kill::InBackup)
        killAtWrite(command == Command::Repair ? app::kRepairScratchName : app::kCompactScratchName,
                    3);
    if (kill == Kill::InCompaction || kill == Kill::InRestore)
        killAtWrite(db::kDatabaseFileName, 3);
}

// The program's scratch files in the folder (plain files only).
std::set<std::string> scratchFilesIn(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (fs::is_regular_file(e.symlink_status()) &&
            (runtime::startsWithNoCase(name, app::kCompactScratchName) ||
             runtime::startsWithNoCase(name, app::kRepairScratchName) ||
             runtime::startsWithNoCase(name, app::kAsideName)))
            found.insert(name);
    }
    return found;
}

struct FileIdentity {
    ino_t inode;
    mode_t mode;
    uid_t owner;
    gid_t group;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity identityOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return {st.st_ino, static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
}

std::ostream& operator<<(std::ostream& out, const FileIdentity& f) {
    return out << "inode " << f.inode << " mode " << std::oct << f.mode << std::dec << " owner "
               << f.owner << " group " << f.group;
}

// A database file of 70 cases with long narratives, most of which have been deleted, so that
// it has room to compact; written once, copied for each case.
const fs::path& fileWithSlack() {
    static const fs::path file = [] {
        const fs::path folder = newTempFolder("safety-source");
        const fs::path p = folder / db::kDatabaseFileName;
        dao::createDatabase(p, db::trelmorSchema());
        setUpUnit(p);
        addCases(p, 1, 30);
        addCases(p, 100, 40, 3000);
        dao::Database db = dao::Workspace{}.openDatabase(p);
        db.execute("DELETE * FROM tblNarrativeInfo WHERE [Report ID] > 30");
        db.close();
        return p;
    }();
    return file;
}

} // namespace

TEST(DatabaseFileSafety, NoCommittedRowLostAndTheFileKeepsItsPlaceModeOwnerAndLinks) {
    const Case cases[] = {
        // Another user's process holds a connection across the program's work on the file.
        {.what = "exit, another user's idle connection commits after it", .holder = Hold::Idle},
        {.what = "exit inside another user's write transaction, committed after it",
         .holder = Hold::Writing,
         .size = Size::Same},
        {.what = "exit inside another user's read transaction",
         .holder = Hold::Reading,
         .size = Size::Same},
        {.what = "backup, another user's idle connection commits after it",
         .command = Command::Backup,
         .holder = Hold::Idle,
         .shown = Shown::Success},
        {.what = "compaction inside another user's write transaction",
         .command = Command::Compact,
         .holder = Hold::Writing,
         .shown = Shown::InUse,
         .size = Size::Same},
        {.what = "repair inside another user's write transaction",
         .command = Command::Repair,
         .holder = Hold::Writing,
         .shown = Shown::InUse,
         .size = Size::Same},
        {.what = "repair, another user's idle connection commits after it",
         .command = Command::Repair,
         .holder = Hold::Idle,
         .shown = Shown::Success},
        // The file's own permissions, owner and group.
        {.what = "exit, mode 600", .mode = 0600},
        {.what = "exit, mode 660, owned by root, group nogroup", .mode = 0660, .rootOwned = true},
        {.what = "backup, mode 660, owned by root, group nogroup",
         .command = Command::Backup,
         .mode = 0660,
         .rootOwned = true,
         .shown = Shown::Success},
        // A link to the file elsewhere.
        {.what = "exit through a link", .linked = true},
        {.what = "repair through a link",
         .command = Command::Repair,
         .linked = true,
         .shown = Shown::Success},
        // Killed at each step; the next start removes what was left.
        {.what = "exit killed inside the copy", .kill = Kill::InBackup, .size = Size::Same},
        {.what = "exit killed after the copy", .kill = Kill::AfterBackup, .size = Size::Same},
        {.what = "exit killed inside the compaction",
         .kill = Kill::InCompaction,
         .size = Size::Any},
        {.what = "exit killed after the compaction", .kill = Kill::AfterCompaction},
        {.what = "exit killed after the copy took the kept name", .kill = Kill::AfterReplace},
        {.what = "repair killed inside the copy",
         .command = Command::Repair,
         .kill = Kill::InBackup,
         .size = Size::Same},
        {.what = "repair killed after repairing the copy",
         .command = Command::Repair,
         .kill = Kill::AfterRepair,
         .size = Size::Same},
        {.what = "repair killed inside the write back",
         .command = Command::Repair,
         .kill = Kill::InRestore,
         .size = Size::Any},
        {.what = "exit with scratch files of an earlier run and version", .leftovers = true},
        // Not the program's, where the kept copy goes.
        {.what = "exit, a folder named TRELTEMPBK.MDB",
         .atKept = AtKept::Folder,
         .atKeptName = "TRELTEMPBK.MDB"},
        {.what = "exit, a special file named TRELTEMPBK.MDB",
         .atKept = AtKept::Fifo,
         .atKeptName = "TRELTEMPBK.MDB"},
        {.what = "compaction, a link named trelTempBk.mdb",
         .command = Command::Compact,
         .atKept = AtKept::Link,
         .atKeptName = "trelTempBk.mdb",
         .shown = Shown::NotKept},
        {.what = "compaction, a folder named TRELTEMPBK.MDB",
         .command = Command::Compact,
         .atKept = AtKept::Folder,
         .atKeptName = "TRELTEMPBK.MDB",
         .shown = Shown::NotKept},
        {.what = "compaction, a link named TRELTEMPBK.MDB that leads nowhere",
         .command = Command::Compact,
         .atKept = AtKept::DanglingLink,
         .atKeptName = "TRELTEMPBK.MDB",
         .shown = Shown::NotKept},
        // A backup that cannot be written ends the program before the file is compacted; the
        // exit compacts it.
        {.what = "backup, a folder named trelbackup.mdb",
         .command = Command::Backup,
         .atKept = AtKept::Folder,
         .atKeptName = "trelbackup.mdb",
         .shown = Shown::NotKept},
        {.what = "backup, a link named TRELBACKUP.MDB",
         .command = Command::Backup,
         .atKept = AtKept::Link,
         .atKeptName = "TRELBACKUP.MDB",
         .shown = Shown::NotKept},
        {.what = "backup, a link named TRELBACKUP.mdb that leads nowhere",
         .command = Command::Backup,
         .atKept = AtKept::DanglingLink,
         .atKeptName = "TRELBACKUP.mdb",
         .shown = Shown::NotKept},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rootOwned && !root) {
            std::cerr << "[ SKIPPED ] " << c.what << ": giving the file to root needs root\n";
            continue;
        }
        DatabaseFolder f(false);
        const fs::path live = f.databaseFile();
        fs::copy_file(fileWithSlack(), live);
        const fs::path elsewhere =
            f.folder.parent_path() / (f.folder.filename().string() + "-elsewhere");
        fs::create_directories(elsewhere);
        fs::path file = live; // the file itself, which the link names
        if (c.linked) {
            file = elsewhere / "real.mdb";
            fs::rename(live, file);
            fs::create_symlink(file, live);
        }
        if (c.leftovers) {
            fs::copy_file(file, f.file("TRELCOMPACT.tmp.compacting-4242"));
            std::ofstream(f.file("TRELCOMPACT.tmp.compacting-4242-journal")) << "journal";
            std::ofstream(f.file("TRELASIDE.tmp")) << "set aside";
            std::ofstream(f.file("trelrepair.tmp.repairing-17")) << "repairing";
            fs::create_directory(f.file("TRELCOMPACT.tmp.d"));
            std::ofstream(f.file("TRELCOMPACT.tmp.d") / "inside.txt") << "someone's";
        }
        const fs::path atKept = c.atKeptName ? f.file(c.atKeptName) : fs::path();
        const fs::path notOurs = elsewhere / "not-ours.txt";
        std::ofstream(notOurs) << "not the program's";
        const fs::path nowhere = elsewhere / "nowhere.mdb";
        if (c.atKept == AtKept::Folder) {
            fs::create_directory(atKept);
            std::ofstream(atKept / "inside.txt") << "someone's";
        } else if (c.atKept == AtKept::Link) {
            fs::create_symlink(notOurs, atKept);
        } else if (c.atKept == AtKept::DanglingLink) {
            fs::create_symlink(nowhere, atKept);
        } else if (c.atKept == AtKept::Fifo) {
            ASSERT_EQ(::mkfifo(atKept.c_str(), 0644), 0);
        }
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        if (root) {
            for (const fs::path& p : {f.folder, elsewhere})
                ASSERT_EQ(::chown(p.c_str(), kNobody, kNoGroup), 0);
            ASSERT_EQ(::chown(file.c_str(), c.rootOwned ? 0 : kNobody, kNoGroup), 0);
        }
        const std::map<std::string, long> rowsBefore = rowsOf(file);
        const FileIdentity identity = identityOf(file);
        const auto sizeBefore = fs::file_size(file);
        ASSERT_EQ(rowsBefore.at("TblGeneralInfo"), 70);

        // The first run: the command, then the exit, with the other user's process holding on.
        std::optional<DatabaseHolder> holder;
        if (c.holder) {
            holder.emplace(live, *c.holder, "HELD-1");
            ASSERT_TRUE(holder->holding());
        }
        const ChildEnd first = runAsProgramUser([&] {
            core::Program& program = *f.program;
            controls::Form main(program.screen(), "FrmMain");
            int closings = 0;
            showMainWindowThatExits(program, main, closings);
            if (c.shown == Shown::Success)
                expectSuccess(f.host, c.command);
            if (c.shown == Shown::InUse)
                expectCritical(f.host, runtime::kPathFileAccess,
                               "The database file " + live.string() +
                                   " is in use by another program.",
                               routineOf(c.command));
            if (c.shown == Shown::NotKept)
                expectNotKept(f.host, c.command, f.folder, atKept, c.atKept,
                              c.atKept == AtKept::Link ? notOurs : nowhere);
            killInside(c.kill, c.command);
            const app::DatabaseFileSteps steps = killingSteps(c.kill);
            f.open();
            try {
                if (c.command == Command::Backup)
                    app::MnuBackup_Click(program, steps);
                if (c.command == Command::Compact)
                    app::MnuCompact_Click(program, steps);
                if (c.command == Command::Repair)
                    app::MnuRepair_Click(program, steps);
                app::MnuExit_Click(program, steps);
            } catch (const ProgramEnd&) {
            }
            return verified(f.host);
        });
        if (c.kill == Kill::None) {
            EXPECT_EQ(first.code, 0);
        } else {
            EXPECT_EQ(first.signal, SIGKILL);
            if (c.kill == Kill::InCompaction || c.kill == Kill::InRestore) {
                // Killed while the file was being written: SQLite's journal is left to undo it.
                fs::path journal = file;
                journal += "-journal";
                EXPECT_TRUE(fs::exists(journal));
            }
            if (c.kill != Kill::AfterReplace) {
                EXPECT_FALSE(scratchFilesIn(f.folder).empty()); // for the next start to remove
            }
        }
        if (c.size == Size::Smaller) {
            EXPECT_LT(fs::file_size(file), sizeBefore);
        } else if (c.size == Size::Same) {
            EXPECT_EQ(fs::file_size(file), sizeBefore);
        }
        if (c.command == Command::Backup && c.shown == Shown::Success && !c.atKeptName) {
            EXPECT_EQ(rowsOf(f.file(db::kBackupFileName)), rowsBefore);
        }
        if (holder)
            holder->letGo(); // commits what it holds, into the database file

        // The next run starts, leaving no scratch file, and exits, compacting the file.
        const ChildEnd next = runAsProgramUser([&] {
            StartFixture run(f.folder);
            core::FrmMain& main = run.start();
            const bool cleared = scratchFilesIn(f.folder).empty();
            try {
                run.user->closeWindow(main);
            } catch (const ProgramEnd&) {
            }
            const int shown = verified(run.host);
            return shown != 0 ? shown : cleared ? 0 : 3;
        });
        EXPECT_EQ(next.code, 0);

        std::map<std::string, long> rowsAfter = rowsBefore;
        if (c.holder == Hold::Idle || c.holder == Hold::Writing)
            ++rowsAfter["TblGeneralInfo"];
        EXPECT_EQ(rowsOf(file), rowsAfter);
        EXPECT_EQ(identityOf(file), identity);
        EXPECT_LT(fs::file_size(file), sizeBefore);
        if (c.linked) {
            EXPECT_TRUE(fs::is_symlink(live));
            EXPECT_EQ(fs::read_symlink(live), file);
        }
        EXPECT_TRUE(scratchFilesIn(f.folder).empty());
        EXPECT_FALSE(fs::exists(fs::path(file.string() + "-journal")));
        if (c.leftovers) {
            EXPECT_EQ(bytesOf(f.file("TRELCOMPACT.tmp.d") / "inside.txt"), "someone's");
        }
        EXPECT_EQ(bytesOf(notOurs), "not the program's");
        if (c.atKeptName) {
            // Nothing was put beside it under its name in another letter case either.
            int sameName = 0;
            for (const auto& e : fs::directory_iterator(f.folder))
                sameName += runtime::equalsNoCase(e.path().filename().string(), c.atKeptName);
            EXPECT_EQ(sameName, 1);
        }
        if (c.atKept == AtKept::Folder) {
            EXPECT_EQ(bytesOf(atKept / "inside.txt"), "someone's");
        }
        if (c.atKept == AtKept::Link || c.atKept == AtKept::DanglingLink) {
            EXPECT_TRUE(fs::is_symlink(atKept));
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        if (c.atKept == AtKept::Fifo) {
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(atKept)));
        }
        if (!c.atKeptName || !runtime::equalsNoCase(c.atKeptName, db::kTempFileName)) {
            // The copy kept at the last exit: every row, and no wider access than the file's.
            const fs::path kept = f.file(db::kTempFileName);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kept)));
            EXPECT_EQ(rowsOf(kept), rowsAfter);
            EXPECT_EQ(identityOf(kept).mode & ~identity.mode, 0u) << identityOf(kept);
        }
        fs::remove_all(elsewhere);
    }
    fs::remove_all(fileWithSlack().parent_path());
}

// A start that fails on the file (a table dropped, a column renamed in any table, a damaged page)
// ends the program through its critical message; the exit then neither compacts the file this
// run could not open whole nor puts it in the place of the last good copy.
TEST(DatabaseFileSafety, AStartThatFailsLeavesTheFileAndTheKeptCopyAsTheyWere) {
    const struct {
        const char* what;
        const char* sql; // nullptr: the table's first page is overwritten with zeros
    } cases[] = {
        {"a reference table dropped", "DROP TABLE TblTerrain"},
        {"a column renamed", "ALTER TABLE TblTerrain RENAME COLUMN Terrain TO Ground"},
        // Case tables, which the start reads no row of.
        {"a narrative column renamed",
         "ALTER TABLE tblNarrativeInfo RENAME COLUMN Narrative TO Story"},
        {"a vehicle column renamed",
         "ALTER TABLE TblVehicleInfo RENAME COLUMN VIN TO [Vehicle Number]"},
        {"a damaged page", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture f;
        addCases(f.databaseFile(), 1, 20);
        addRows(f.databaseFile(), "TblTerrain", {{std::string("Hills")}});
        fs::copy_file(f.databaseFile(), f.file(db::kTempFileName));
        const std::string lastGood = bytesOf(f.databaseFile());
        if (c.sql)
            runSql(f.databaseFile(), c.sql);
        else
            zeroPage(f.databaseFile(), rootPageOf(f.databaseFile(), "TblTerrain"));
        const std::string broken = bytesOf(f.databaseFile());
        const std::set<std::string> entries = entriesOf(f.folder);
        f.host.answerUnscriptedMessages(controls::vbOK);

        EXPECT_THROW(f.start(), ProgramEnd);

        // The start's one critical message (from Start_Up or a fill it runs), none at the exit.
        ASSERT_EQ(f.host.messages().size(), 1u);
        EXPECT_EQ(f.host.messages()[0].title, core::kCriticalTitle);
        EXPECT_TRUE(bytesOf(f.databaseFile()) == broken);
        EXPECT_TRUE(bytesOf(f.file(db::kTempFileName)) == lastGood);
        EXPECT_EQ(entriesOf(f.folder), entries);
    }
}
