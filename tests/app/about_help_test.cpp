// The about window (shown beside the main window, hidden when it loses the focus, a new one
// after it was unloaded) and the help command (the viewer of the program folder started without
// arguments; a viewer that cannot be started changes nothing and shows nothing).
#include "app/help_command.h"
#include "core/frm_about.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"

#include <chrono>
#include <sys/stat.h>
#include <thread>

using namespace testsupport;

namespace {

TEST(About, ShowsHidesOnLostFocusAndComesBack) {
    StartFixture f;
    core::FrmMain& main = f.start();
    controls::Screen& screen = f.program->screen();

    f.user->chooseMenu(main.MnuAbout);
    f.user->chooseMenu(main.MnuAbout); // twice in a row: still one window, shown and active
    core::FrmAbout* about = f.program->existingFrmAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->visible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(screen.activeForm(), about);
    EXPECT_EQ(screen.activeControl(), nullptr); // nothing on it takes the focus
    EXPECT_FLOAT_EQ(about->scaleWidth(), 4680);
    EXPECT_FLOAT_EQ(about->scaleHeight(), 3195);
    ASSERT_EQ(about->LblValderTitle.count(), 8);
    EXPECT_TRUE(about->LblValderTitle(0).font().bold);
    EXPECT_FLOAT_EQ(about->LblValderTitle(0).font().size, 18.0f);
    for (int i = 1; i < 8; ++i) {
        EXPECT_TRUE(about->LblValderTitle(i).font().bold);
        EXPECT_FLOAT_EQ(about->LblValderTitle(i).font().size, 9.75f);
    }
    EXPECT_TRUE(main.visible()); // the main window stays usable beside it

    // A click on the main window puts it away; it stays loaded, and "&About" brings it back.
    f.user->click(main.Combo2);
    EXPECT_FALSE(about->visible());
    EXPECT_TRUE(about->loaded());
    EXPECT_EQ(screen.activeForm(), &main);
    f.user->chooseMenu(main.MnuAbout);
    EXPECT_EQ(f.program->existingFrmAbout(), about);
    EXPECT_TRUE(about->visible());
    EXPECT_EQ(screen.activeForm(), about);

    // Unloaded (its close box), it is released: the next "&About" makes a new one.
    f.user->closeWindow(*about);
    EXPECT_EQ(f.program->existingFrmAbout(), nullptr);
    EXPECT_EQ(screen.activeForm(), &main);
    f.user->chooseMenu(main.MnuAbout);
    ASSERT_NE(f.program->existingFrmAbout(), nullptr);
    EXPECT_NE(f.program->existingFrmAbout(), about);
    EXPECT_TRUE(f.program->existingFrmAbout()->visible());
    EXPECT_TRUE(f.host.messages().empty());
    f.host.verify();
}

// A stand-in viewer: a script that notes each start and its argument count in the folder, then
// stays a while, its output let go so that nobody reading the test's output waits for it.
void writeViewer(const std::filesystem::path& folder, bool executable) {
    const auto file = folder / "Ppview32.exe";
    std::ofstream(file)
        << "#!/bin/sh\n"
           "exec >/dev/null 2>&1\n"
           "echo \"started with $# arguments\" >> \"$(dirname \"$0\")/viewer.log\"\n"
           "sleep 5\n";
    ::chmod(file.c_str(), executable ? 0755 : 0644);
}

std::vector<std::string> viewerStarts(const std::filesystem::path& folder, std::size_t expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> lines;
    while (std::chrono::steady_clock::now() < deadline) {
        lines.clear();
        std::ifstream in(folder / "viewer.log");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (lines.size() >= expected)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return lines;
}

TEST(Help, StartsTheViewerOfTheProgramFolderWithoutArgumentsEachTime) {
    StartFixture f;
    writeViewer(f.folder, true);
    core::FrmMain& main = f.start();
    const auto started = std::chrono::steady_clock::now();
    f.user->chooseMenu(main.MnuHelp);
    f.user->chooseMenu(main.MnuHelp);
    // The program goes on at once; it does not wait for the viewer (which runs five seconds).
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(viewerStarts(f.folder, 2),
              (std::vector<std::string>{"started with 0 arguments", "started with 0 arguments"}));
    EXPECT_EQ(f.program->screen().activeForm(), &main);
    EXPECT_TRUE(f.host.messages().empty());
    f.host.verify();
}

TEST(Help, AViewerThatCannotBeStartedChangesNothing) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        StartFixture f;
        if (present)
            writeViewer(f.folder, false); // there, but not a program that can be run
        core::FrmMain& main = f.start();
        f.user->typeInto(main.TxtPassword, "ABC");
        const std::set<std::string> entries = entriesOf(f.folder);

        // Without a handler of its own the command reports the failure to its caller...
        try {
            app::MnuHelp_Click(*f.program);
            ADD_FAILURE() << "no failure";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), present ? runtime::kPathFileAccess : runtime::kFileNotFound);
        }
        // ...and chosen from the menu, nothing shows and nothing changes.
        EXPECT_NO_THROW(f.user->chooseMenu(main.MnuHelp));
        EXPECT_TRUE(f.host.messages().empty());
        EXPECT_EQ(f.program->screen().activeForm(), &main);
        EXPECT_EQ(f.program->screen().activeControl(), &main.TxtPassword);
        EXPECT_EQ(main.TxtPassword.text(), "ABC");
        EXPECT_TRUE(f.program->startUp.Db.isOpen());
        EXPECT_EQ(entriesOf(f.folder), entries);
        f.host.verify();
    }
}

} // namespace
