// The start-up sequence: the main window's load shows the splash, which waits about one second,
// has the main window prepared, hides itself and shows the main window centred; the main
// window's activation gives the log-on frame the focus; closing it runs the exit sequence once.
#include "app/frm_main_start_up.h"
#include "casestore/case_store_state.h"
#include "core/frm_about.h"
#include "core/frm_splash.h"
#include "core/handle_error.h"
#include "tests/app/database_files_support.h"
#include "tests/app/start_up_sequence_support.h"

using namespace testsupport;
using core::ProgramEnd;

namespace {

constexpr float kScreenWidth = 12000;
constexpr float kScreenHeight = 9000;

TEST(StartUpSequence, SplashWaitsThenPreparesAndShowsTheMainWindowCentred) {
    StartFixture f;
    f.host.setScreenSize(kScreenWidth, kScreenHeight);
    f.host.setTime(10.6); // the wait lasts 1.4 s

    core::FrmMain& main = f.start();

    // The wait ran with the database still closed; Start_Up opened it before the last
    // DoEvents, the one after the splash's modal showing.
    ASSERT_GE(f.host.dbOpenAtDoEvents.size(), 2u);
    EXPECT_TRUE(f.host.dbOpenAtDoEvents.back());
    for (std::size_t i = 0; i + 1 < f.host.dbOpenAtDoEvents.size(); ++i)
        EXPECT_FALSE(f.host.dbOpenAtDoEvents[i]) << i;
    EXPECT_NEAR(f.host.timer(), 12.0 + 0.05, 0.05 + 1e-6);

    core::FrmSplash* splash = f.program->existingFrmSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->loaded());
    EXPECT_FALSE(splash->visible());
    EXPECT_EQ(splash->caption(), "Trelmor");
    EXPECT_EQ(splash->Label3.caption(), core::kSplashNotice);
    EXPECT_FLOAT_EQ(splash->scaleWidth(), 5685);
    EXPECT_FLOAT_EQ(splash->scaleHeight(), 6000);
    EXPECT_FLOAT_EQ(splash->left(), (kScreenWidth - splash->width()) / 2);
    // 125 twips above a window of its size centred exactly.
    EXPECT_FLOAT_EQ(splash->top(), (kScreenHeight - splash->height()) / 2 - 125);
    EXPECT_FALSE(splash->Command1.visible());
    EXPECT_EQ(splash->Command1.caption(), "&Continue");

    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(main.isModal());
    EXPECT_FLOAT_EQ(main.left(), (kScreenWidth - main.width()) / 2);
    EXPECT_FLOAT_EQ(main.top(), (kScreenHeight - main.height()) / 2);
    EXPECT_EQ(main.caption(), app::kProductTitle);
    EXPECT_EQ(main.caption().rfind("Trelmor \u00AE", 0), 0u);
    EXPECT_EQ(casestore::state(*f.program).CaseNumberToOpen, std::string(15, ' '));
    EXPECT_EQ(f.program->mainWindow(), &main);

    // The first activation: the log-on frame shows, its password box is empty and the
    // officer combo has the focus.
    EXPECT_EQ(f.program->screen().activeForm(), &main);
    EXPECT_TRUE(main.Frame1.visible());
    EXPECT_EQ(f.program->screen().activeControl(), &main.Combo2);
    EXPECT_EQ(main.TxtPassword.text(), "");
    EXPECT_TRUE(f.host.messages().empty());
    f.host.verify();
}

TEST(StartUpSequence, EachReturnToTheMainWindowEmptiesThePasswordWhileTheLogOnFrameShows) {
    StartFixture f;
    core::FrmMain& main = f.start();
    f.user->typeInto(main.TxtPassword, "SECRET");
    ASSERT_EQ(main.TxtPassword.text(), "SECRET");

    f.user->chooseMenu(main.MnuAbout);
    core::FrmAbout* about = f.program->existingFrmAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(f.program->screen().activeForm(), about);

    f.user->activateWindow(main);
    EXPECT_FALSE(about->visible());
    EXPECT_EQ(main.TxtPassword.text(), "");
    EXPECT_EQ(f.program->screen().activeControl(), &main.Combo2);

    // Once someone is logged on (the frame hidden) a return changes nothing.
    main.Frame1.setVisible(false);
    main.TxtPassword.setText("KEPT");
    f.user->chooseMenu(main.MnuAbout);
    f.user->activateWindow(main);
    EXPECT_EQ(main.TxtPassword.text(), "KEPT");
    EXPECT_NE(f.program->screen().activeControl(), &main.Combo2);
    f.host.verify();
}

// Closing the main window (its close box, or "E&xit") runs the exit sequence once: the file is
// compacted through the temporary file, the windows are released, the program ends.
TEST(StartUpSequence, ClosingTheMainWindowRunsTheExitSequenceOnce) {
    for (bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu);
        StartFixture f;
        addCases(f.databaseFile(), 1, 3);
        core::FrmMain& main = f.start();
        int closings = 0;
        const auto queryUnload = main.on().queryUnload;
        main.on().queryUnload = [&](int& cancel, int mode) {
            ++closings;
            queryUnload(cancel, mode);
        };

        if (byMenu)
            EXPECT_THROW(f.user->chooseMenu(main.MnuExit), ProgramEnd);
        else
            EXPECT_THROW(f.user->closeWindow(main), ProgramEnd);

        EXPECT_EQ(closings, byMenu ? 0 : 1);
        EXPECT_TRUE(f.program->startUp.ExitRunning);
        EXPECT_FALSE(f.program->startUp.Db.isOpen());
        EXPECT_TRUE(std::filesystem::exists(f.folder / db::kTempFileName));
        EXPECT_EQ(contentsOf(f.databaseFile()), casesNumbered(1, 3));
        EXPECT_EQ(f.program->mainWindow(), nullptr);
        EXPECT_EQ(f.program->existingFrmMain(), nullptr);
        EXPECT_EQ(f.program->existingFrmSplash(), nullptr);
        EXPECT_TRUE(f.host.messages().empty());
        f.host.verify();
    }
}

// A database file missing or damaged at start: the critical message names "Module1-DbInit",
// the program ends, and no file is created, renamed or changed.
TEST(StartUpSequence, ADatabaseThatCannotBeOpenedAtStartEndsTheProgram) {
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing);
        StartFixture f(false);
        const UnopenableDatabase spoilt(f.folder, missing);
        ASSERT_NE(spoilt.failure.number, 0);
        expectCritical(f.host, spoilt.failure, "Module1-DbInit");

        EXPECT_THROW(f.start(), ProgramEnd);

        EXPECT_TRUE(f.program->startUp.ExitRunning);
        EXPECT_EQ(f.program->existingFrmMain(), nullptr);
        EXPECT_EQ(f.program->existingFrmSplash(), nullptr);
        spoilt.expectUntouched();
        f.host.verify();
    }
}

} // namespace
