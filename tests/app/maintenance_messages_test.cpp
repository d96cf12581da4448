// What the administrator is told when Back up, Compact, Repair or Exit cannot do its work, each
// reached as a person reaches it: one message that names the real cause and what to do, never the
// same finding twice, and every file as it was.
// - A case table changed by another program while this one runs (a column renamed): Repair
//   cannot mend that, the start refuses the file, so the message says so, points to the README's
//   section on putting a kept copy in place, and the program ends without another word.
// - A write that finds no room (the session's file-size limit reached, or a full disk): the
//   message says so and where, and the exit that follows adds nothing.
#include "core/frm_main.h"
#include "tests/app/damaged_file_support.h"

#include <csignal>
#include <iostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace testsupport;
using core::ProgramEnd;

namespace {

struct Command {
    const char* what;
    controls::Menu core::FrmMain::*menu; // none: the main window's close box, the exit
    const char* notDone;                 // what the message says was not done
    const char* routine;
};

const Command kCommands[] = {
    {"back up", &core::FrmMain::MnuBackup, "It was not backed up", "MnuBackup"},
    {"compact", &core::FrmMain::MnuCompact, "It was not compacted", "MnuCompact"},
    {"repair", &core::FrmMain::MnuRepair, "It was not repaired", "MnuRepair"},
    {"exit", nullptr, "It was not compacted", "MnuExit_Click"},
};

constexpr const char* kKeptCopies[] = {"TRELTEMPBK.MDB", "TRELBACKUP.MDB"};

// The unit's file of cases, with both copies kept from before beside it; the program started
// on it and the administrator logged on.
core::FrmMain& startAsAdministrator(StartFixture& f) {
    fs::copy_file(fileOfCases(), f.databaseFile(), fs::copy_options::overwrite_existing);
    for (const char* kept : kKeptCopies)
        fs::copy_file(f.databaseFile(), f.file(kept));
    f.host.answerUnscriptedMessages(controls::vbOK);
    core::FrmMain& main = f.start();
    f.user->typeInto(main.TxtPassword, "plumbox");
    f.user->click(main.Command1);
    EXPECT_TRUE(f.program->session.Administrator);
    return main;
}

void choose(StartFixture& f, core::FrmMain& main, const Command& c) {
    if (c.menu)
        f.user->chooseMenu(main.*c.menu);
    else
        f.user->closeWindow(main);
}

// Every file of the folder, byte for byte.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : entriesOf(folder))
        files[name] = bytesOf(folder / name);
    return files;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Chooses the command where a write finds no room; true when exactly one message was shown, the
// failure convention's for the command's routine, saying `cause` and not SQLite's bare failure.
// Every message shown is printed otherwise.
bool chosenNoRoomSaidOnce(StartFixture& f, core::FrmMain& main, const Command& c,
                          const std::string& cause) {
    try {
        choose(f, main, c);
    } catch (const ProgramEnd&) {
    }
    const auto& shown = f.host.messages();
    const bool right = shown.size() == 1 && shown[0].title == core::kCriticalTitle &&
                       has(shown[0].text, "Routine - " + std::string(c.routine)) &&
                       has(shown[0].text, cause) && !has(shown[0].text, "Reading or writing");
    if (!right)
        for (const auto& m : shown)
            std::cerr << "shown: " << m.title << ": " << m.text << "\n";
    return right;
}

} // namespace

TEST(MaintenanceMessages, DamageRepairCannotMendIsSaidOnceAndTheProgramEnds) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.what);
        StartFixture f;
        core::FrmMain& main = startAsAdministrator(f);
        ASSERT_TRUE(f.host.messages().empty());
        runSql(f.databaseFile(), "ALTER TABLE tblNarrativeInfo RENAME COLUMN Narrative TO Story");
        const auto before = filesOf(f.folder);

        EXPECT_THROW(choose(f, main, c), ProgramEnd);

        ASSERT_EQ(f.host.messages().size(), 1u);
        const controls::ScriptedHost::Message& shown = f.host.messages()[0];
        EXPECT_EQ(shown.title, "DATABASE DAMAGED");
        EXPECT_EQ(shown.flags, controls::vbCritical);
        for (const std::string& part :
             {"The database file " + f.databaseFile().string() +
                  " is damaged: table tblNarrativeInfo has the column Story where Narrative "
                  "belongs.\n",
              std::string(c.notDone), std::string("Repair Database cannot mend this"),
              std::string("\"When the program will not start on the file\""),
              f.file("TRELTEMPBK.MDB").string(), f.file("TRELBACKUP.MDB").string()})
            EXPECT_TRUE(has(shown.text, part)) << part << "\n" << shown.text;
        EXPECT_FALSE(has(shown.text, "choose Utilities > Repair Database")) << shown.text;
        EXPECT_FALSE(has(shown.text, "Choose Utilities > Repair Database")) << shown.text;

        EXPECT_FALSE(f.program->startUp.Db.isOpen());
        EXPECT_TRUE(filesOf(f.folder) == before); // nothing written, no file left behind
    }
}

namespace {

// The program runs in a child process whose writes stop at `limit` bytes a file, as under
// `ulimit -f`: the command is chosen there, and the child answers 0 when it showed exactly one
// message, the failure convention's, that says the file-size limit was reached and where.
int runWithFileSizeLimit(StartFixture& f, core::FrmMain& main, const Command& c,
                         std::uintmax_t limit) {
    return runUnprivileged(f.folder, [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
            return 3;
        const bool right = chosenNoRoomSaidOnce(f, main, c,
                                                "The file-size limit of " + std::to_string(limit) +
                                                    " bytes was reached") &&
                           f.host.messages()[0].flags == controls::vbCritical &&
                           has(f.host.messages()[0].text, f.folder.string());
        return right ? 0 : 4;
    });
}

} // namespace

TEST(MaintenanceMessages, AFileSizeLimitReachedIsSaidOnceWithWhereAndNothingIsLost) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.what);
        StartFixture f;
        core::FrmMain& main = startAsAdministrator(f);
        const auto before = filesOf(f.folder);
        // Half the database file: no copy of it can be written whole.
        const std::uintmax_t limit = fs::file_size(f.databaseFile()) / 2;

        EXPECT_EQ(runWithFileSizeLimit(f, main, c, limit), 0);

        EXPECT_TRUE(filesOf(f.folder) == before);
        EXPECT_EQ(integrityOf(f.databaseFile()), "ok");
    }
}

namespace {

// Runs `body` in a child process of its own mount namespace, where it may mount a file system
// without touching anyone else's; answers its code, or -1 when the child did not exit.
int runInOwnMounts(const std::function<int()>& body) {
    return runInChild(
               [] {
                   return ::unshare(CLONE_NEWNS) == 0 &&
                          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
               },
               body)
        .code;
}

// A small file system of `bytes` mounted on `folder`, in this mount namespace only.
bool mountSmallDisk(const fs::path& folder, std::uintmax_t bytes) {
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0,
                   ("size=" + std::to_string(bytes)).c_str()) == 0;
}

} // namespace

// The same on a disk that really fills up: a disk of its own for the program folder, with room
// for the database file and its two kept copies and half a file more.
TEST(MaintenanceMessages, AFullDiskIsSaidOnceWithWhereAndNothingIsLost) {
    const fs::path& cases = fileOfCases();
    const std::uintmax_t size = fs::file_size(cases);
    const fs::path folder = newTempFolder("small-disk");
    if (runInOwnMounts([&] { return mountSmallDisk(folder, size) ? 0 : 1; }) != 0) {
        fs::remove_all(folder);
        GTEST_SKIP() << "no file system can be mounted here (mounting needs the administrator)";
    }
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.what);
        const int result = runInOwnMounts([&] {
            if (!mountSmallDisk(folder, 3 * size + size / 2))
                return 3;
            StartFixture f(folder);
            core::FrmMain& main = startAsAdministrator(f);
            const auto before = filesOf(f.folder);
            const bool right = chosenNoRoomSaidOnce(
                f, main, c, "The disk that holds the folder " + folder.string() + " is full");
            f.program.reset();
            if (!(filesOf(folder) == before) || integrityOf(f.databaseFile()) != "ok")
                return 5;
            return right ? 0 : 4;
        });
        EXPECT_EQ(result, 0);
    }
    fs::remove_all(folder);
}
