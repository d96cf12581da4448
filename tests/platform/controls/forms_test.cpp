// Windows: load, show modeless and modal, hide, unload with QueryUnload and Unload, the close
// box; Activate when a form becomes the program's active window (not when a message box
// closes); the focus remembered while another window is active and given back on return.
#include "fixture.h"

namespace controls::testing {
namespace {

// SetUp only attaches handlers and shows nothing, so each test decides when each form first loads.
// Field gets no logging, so typing into it shows up only as events of other controls.
class FormsTest : public ControlsTest {
protected:
    Form main{screen, "FrmMain"};
    TextBox first{main, "First"};
    TextBox second{main, "Second"};
    Form dialog{screen, "FrmTables"};
    CommandButton ok{dialog, "CmdOK"};
    TextBox field{dialog, "Field"};

    void SetUp() override {
        auto trace = [this](Form& f) {
            const std::string n = f.name();
            f.on().load = [this, n] { log.push_back(n + ".Load"); };
            f.on().activate = [this, n] { log.push_back(n + ".Activate"); };
            // The mode is logged so that tests can tell an unload by code (mode 1) from the close
            // box (mode 0).
            f.on().queryUnload = [this, n](int&, int mode) {
                log.push_back(n + ".QueryUnload " + std::to_string(mode));
            };
            f.on().unload = [this, n](int&) { log.push_back(n + ".Unload"); };
        };
        trace(main);
        trace(dialog);
        logEvents(first);
        logEvents(second);
        logEvents(ok);
        // This replaces the Click handler that logEvents(ok) set just above; in the other order,
        // the logging handler would win and the dialog would never hide.
        ok.on().click = [this](int) {
            log.push_back("CmdOK.Click");
            dialog.hide();
        };
    }
};

TEST_F(FormsTest, FirstShowLoadsActivatesAndFocusesTheFirstTabStop) {
    main.show();
    EXPECT_EQ(takeLog(), (Log{"FrmMain.Load", "FrmMain.Activate", "First.GotFocus"}));
    EXPECT_EQ(screen.activeForm(), &main);
    // Showing the active, loaded form again raises no Load, Activate or focus event.
    main.show();
    EXPECT_TRUE(takeLog().empty()) << "showing the active form again raises nothing";
}

TEST_F(FormsTest, ActivateThatMovesTheFocusWins) {
    // This replaces the trace handler, so no FrmMain.Activate is logged. Because Activate moved
    // the focus, First never gets the GotFocus that a plain show gives it.
    main.on().activate = [&] { second.setFocus(); };
    main.show();
    EXPECT_EQ(takeLog(), (Log{"FrmMain.Load", "Second.GotFocus"}));
}

TEST_F(FormsTest, ModalShowRunsQueuedActionsAndReturnsWhenHidden) {
    main.show();
    second.setFocus();
    takeLog();
    // The host runs queued actions while the modal show waits. Clicking CmdOK hides the dialog,
    // and that hide is what lets show(vbModal) return.
    host.queueAction([&] { user.typeInto(field, "abc"); });
    host.queueAction([&] { user.click(ok); });
    main.on().activate = [&] { log.push_back("FrmMain.Activate"); };
    dialog.show(vbModal);
    log.push_back("Show returned");
    // Trace of the expected log: the dialog loads, activates and focuses CmdOK. Typing into the
    // unlogged Field shows only CmdOK.LostFocus. The click gives CmdOK the focus back and then
    // Click hides the dialog. Main activates again before show returns.
    EXPECT_EQ(takeLog(),
              (Log{"FrmTables.Load", "FrmTables.Activate", "CmdOK.GotFocus", "CmdOK.LostFocus",
                   "CmdOK.GotFocus", "CmdOK.Click", "FrmMain.Activate", "Show returned"}));
    EXPECT_EQ(field.text(), "abc");
    // The main window's control had no LostFocus and gets no GotFocus on return.
    EXPECT_TRUE(second.hasFocus());
}

TEST_F(FormsTest, RememberedFocusIsDroppedWhenItCanNoLongerTakeIt) {
    main.show();
    second.setFocus();
    host.queueAction([&] {
        // Second is disabled while the dialog is active, so when main becomes active again the
        // remembered focus is dropped instead of being given back.
        second.setEnabled(false);
        dialog.hide();
    });
    dialog.show(vbModal);
    EXPECT_EQ(screen.activeForm(), &main);
    EXPECT_EQ(screen.activeControl(), nullptr);
}

TEST_F(FormsTest, ActivateOnReturnMayMoveTheFocusItself) {
    main.show();
    second.setFocus();
    // On return, main's Activate moves the focus to First. The checks allow a single GotFocus for
    // First and no LostFocus for Second, which was never told it lost the focus.
    main.on().activate = [&] { first.setFocus(); };
    host.queueAction([&] { dialog.hide(); });
    takeLog();
    dialog.show(vbModal);
    EXPECT_TRUE(first.hasFocus());
    const Log l = takeLog();
    EXPECT_EQ(std::count(l.begin(), l.end(), "Second.LostFocus"), 0)
        << "the remembered control lost the focus when the window was left";
    EXPECT_EQ(std::count(l.begin(), l.end(), "First.GotFocus"), 1);
}

TEST_F(FormsTest, AModalFormLeftOpenFailsTheScript) {
    main.show();
    // No action is queued, so the modal show has nothing to run: it throws ScriptFailure and the
    // host records one failure.
    EXPECT_THROW(dialog.show(vbModal), ScriptFailure);
    EXPECT_EQ(host.failures().size(), 1u);
    EXPECT_EQ(screen.modalForm(), nullptr) << "the modal level is undone";
    EXPECT_THROW(host.verify(), ScriptFailure);
    // Without a fresh host, TearDown's verify would report the recorded failure again.
    host = ScriptedHost(); // the failure was the point of this test
}

TEST_F(FormsTest, WhileAModalFormRunsTheUserCannotReachOtherWindows) {
    main.show();
    bool clicked = false;
    second.on().click = [&](int) { clicked = true; };
    // The click and the close box reach main while the dialog is modal, and both must be ignored.
    // The final hide ends the modal show; without it the show would fail the script as in the test
    // above.
    host.queueAction([&] {
        user.click(second);
        user.closeWindow(main);
        dialog.hide();
    });
    dialog.show(vbModal);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(main.loaded());
}

TEST_F(FormsTest, AModelessShowWhileAModalFormRunsRaises401) {
    host.queueAction([&] {
        try {
            main.show();
            ADD_FAILURE() << "no error";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), 401);
        }
        // This hide still runs after the error, so the modal show returns and the test does not
        // fail the script.
        dialog.hide();
    });
    dialog.show(vbModal);
}

TEST_F(FormsTest, AModalFormHiddenByItsOwnActivateReturnsAtOnce) {
    // A splash window: shown modally, its Activate waits on the clock, shows the main
    // window and hides itself; Show returns without any queued action.
    Form splash{screen, "FrmSplash"};
    double waited = 0;
    splash.on().activate = [&] {
        // This loop busy-waits on the model's clock through doEvents. The bounds at 420 and 421
        // require the wait to stop within a tenth of a second after one second has passed.
        const double start = screen.timer();
        while (screen.timer() < start + 1)
            screen.doEvents();
        waited = screen.timer() - start;
        // The splash hides itself before showing main, so the modal show returns with no queued
        // action and main is the active form.
        splash.hide();
        main.show();
    };
    splash.show(vbModal);
    EXPECT_GE(waited, 1.0);
    EXPECT_LT(waited, 1.1);
    EXPECT_EQ(screen.activeForm(), &main);
    EXPECT_FALSE(splash.visible());
}

TEST_F(FormsTest, UnloadRunsQueryUnloadThenUnloadAndEitherMayCancel) {
    struct Case {
        int cancelInQuery;
        int cancelInUnload;
        Log expected;
        bool unloaded;
    };
    const std::vector<Case> cases = {
        {0, 0, {"FrmMain.QueryUnload 1", "FrmMain.Unload"}, true},
        {1, 0, {"FrmMain.QueryUnload 1"}, false},
        {0, 1, {"FrmMain.QueryUnload 1", "FrmMain.Unload"}, false},
    };
    // Rows are cancel from QueryUnload, cancel from Unload, expected log and whether the form
    // unloads. A cancel in QueryUnload skips Unload. A cancel in Unload still logs both events but
    // leaves the form loaded and visible. The handlers capture the row by reference and are set
    // again on each pass.
    for (const Case& c : cases) {
        main.on().queryUnload = [&](int& cancel, int mode) {
            log.push_back("FrmMain.QueryUnload " + std::to_string(mode));
            cancel = c.cancelInQuery;
        };
        main.on().unload = [&](int& cancel) {
            log.push_back("FrmMain.Unload");
            cancel = c.cancelInUnload;
        };
        // After the first row unloads the form, this show loads it again; takeLog discards those
        // events so only the unload's events are compared.
        main.show();
        takeLog();
        EXPECT_EQ(main.unload(), c.unloaded);
        EXPECT_EQ(takeLog(), c.expected);
        EXPECT_EQ(main.loaded(), !c.unloaded);
        EXPECT_EQ(main.visible(), !c.unloaded);
    }
}

TEST_F(FormsTest, TheCloseBoxUnloadsWithMode0) {
    main.show();
    takeLog();
    user.closeWindow(main);
    // The close box passes mode 0, where unload() by code passes mode 1, and unloading the only
    // form leaves no active form.
    EXPECT_EQ(takeLog(), (Log{"FrmMain.QueryUnload 0", "FrmMain.Unload"}));
    EXPECT_FALSE(main.loaded());
    EXPECT_EQ(screen.activeForm(), nullptr);
    main.show();
    EXPECT_EQ(takeLog(), (Log{"FrmMain.Load", "FrmMain.Activate", "First.GotFocus"}))
        << "a form unloaded and shown again loads again";
}

TEST_F(FormsTest, AnErrorLeavingQueryUnloadReachesTheCaller) {
    // Ending the program unwinds from the close handler; the model lets it through.
    struct ProgramEnd {};
    main.show();
    // ProgramEnd is not a runtime::Error, and closeWindow lets it through to the test unchanged.
    main.on().queryUnload = [](int&, int) { throw ProgramEnd{}; };
    EXPECT_THROW(user.closeWindow(main), ProgramEnd);
}

TEST_F(FormsTest, AWindowHoldingTheFocusItselfLosesItWhenAnotherBecomesActive) {
    // An about window with no control that can take the focus hides itself when it loses it.
    Form about{screen, "FrmAbout"};
    Label text{about, "LblTitle"};
    // About has only a label, so the form itself holds the focus. Clicking Second activates main,
    // and that raises this form-level LostFocus, which hides about.
    about.on().lostFocus = [&] { about.hide(); };
    main.show();
    about.show();
    EXPECT_EQ(screen.activeForm(), &about);
    user.click(second);
    EXPECT_FALSE(about.visible());
    EXPECT_EQ(screen.activeForm(), &main);
    EXPECT_TRUE(second.hasFocus());
    about.show();
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(screen.activeForm(), &about);
}

TEST_F(FormsTest, ReturningToAWindowRunsItsActivateEachTime) {
    Form about{screen, "FrmAbout"};
    main.show();
    takeLog();
    about.show();
    user.activateWindow(main);
    about.show();
    about.hide();
    // About has no traced handlers, so only main's Activate is logged. It runs once for
    // activateWindow and once when hiding about returns to main; the Activate from main.show was
    // discarded by takeLog.
    EXPECT_EQ(takeLog(), (Log{"FrmMain.Activate", "FrmMain.Activate"}));
}

TEST_F(FormsTest, GeometryIsKeptInSinglePrecisionTwips) {
    host.setScreenSize(15360, 11520);
    main.setClientSize(5685, 6000);
    // kFormBorderWidth is added to the client width. The expected values below use 5805 and 6405,
    // so the outer size is 5805 by 6405 for this 5685 by 6000 client area.
    EXPECT_FLOAT_EQ(main.width(), 5685 + kFormBorderWidth);
    EXPECT_FLOAT_EQ(main.scaleHeight(), 6000);
    main.setLeft((screen.width() - main.width()) / 2);
    main.setTop((screen.height() - main.height() - 250) / 2);
    // Worked numbers: left is (15360 - 5805) / 2 = 4777.5 and top is (11520 - 6405 - 250) / 2 =
    // 2432.5; both are exact in single precision.
    EXPECT_FLOAT_EQ(main.left(), (15360.0f - 5805.0f) / 2);
    EXPECT_FLOAT_EQ(main.top(), (11520.0f - 6405.0f - 250.0f) / 2);
}

TEST_F(FormsTest, ZOrderBringsToTheFront) {
    main.show();
    dialog.show();
    EXPECT_GT(dialog.zValue(), main.zValue());
    // zOrder(0) brings main in front of the dialog, and zOrder(1) sends it behind.
    main.zOrder(0);
    EXPECT_GT(main.zValue(), dialog.zValue());
    main.zOrder(1);
    EXPECT_LT(main.zValue(), dialog.zValue());
}

} // namespace
} // namespace controls::testing
