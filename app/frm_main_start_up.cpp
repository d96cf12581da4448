// The main window's start and end: see frm_main_start_up.h.
#include "app/frm_main_start_up.h"

#include "app/database_files.h"
#include "app/exit_sequence.h"
#include "app/help_command.h"
#include "app/maintenance.h"
#include "app/splash_wait.h"
#include "app/start_up.h"
#include "casestore/case_store_state.h"
#include "core/frm_about.h"
#include "core/frm_main.h"
#include "core/frm_splash.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "logon/log_on_state.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace app {

void FrmMain_Load(core::FrmMain& main) {
    core::Program& program = main.program();
    // What a run that died left behind goes before the database is opened; a copy refused
    // because another one runs leaves the folder alone, as the files may be the other's.
    if (!program.previousInstance())
        removeLeftoverScratchFiles(program.folder());
    core::Procedure p(program, "FrmMain_Load", core::Tail::Standard);
    p.step([&] {
        casestore::state(program).CaseNumberToOpen = runtime::fixedText("", db::kCadNumberSize);
    });
    p.step([&] { main.setCaption(kProductTitle); });
    // The first reference creates and loads the splash (its Form_Load runs here).
    p.step([&] {
        core::FrmSplash& splash = program.frmSplash();
        splash.load();
        splash.zOrder(0);
    });
    // Returns once the splash has prepared and shown the main window and hidden itself.
    p.step([&] { program.frmSplash().show(controls::vbModal); });
    p.step([&] { main.screen().doEvents(); });
}

void FrmMain_Form_Activate(core::FrmMain& main) {
    core::Program& program = main.program();
    core::Procedure p(program, "FrmMain_Form_Activate", core::Tail::RequiredField);
    p.withoutNotIndexedTest();
    if (program.previousInstance()) {
        p.step([&] {
            main.screen().msgBox(kAlreadyRunningText, controls::vbInformation,
                                 kAlreadyRunningTitle);
        });
        // The running copy holds the database files: this one leaves them alone.
        endRefusedCopy(program);
    }
    if (p.test([&] { return main.Frame1.visible(); })) {
        p.step([&] { main.TxtPassword.setText(""); });
        p.step([&] { main.Combo2.setFocus(); });
    }
}

void FrmMain_Form_QueryUnload(core::FrmMain& main, int& cancel, int unloadMode) {
    (void)cancel;
    (void)unloadMode;
    // A copy refused at start ends without touching the files the running copy holds, even
    // when its window is closed on the way (an "END" answer during the refusal, a signal).
    // Decided before the main window was made, so asking takes no lock.
    if (main.program().previousInstance())
        endRefusedCopy(main.program());
    MnuExit_Click(main.program());
}

void FrmSplash_Form_Activate(core::FrmSplash& splash) {
    waitAboutOneSecond(splash.screen());
    Start_Up(splash.program(), splash.program().frmMain());
    splash.Command1_Click();
}

void attachStartUpHandlers(core::FrmMain& main) {
    core::Program& program = main.program();
    main.on().load = [&main] { FrmMain_Load(main); };
    main.on().activate = [&main] { FrmMain_Form_Activate(main); };
    main.on().queryUnload = [&main](int& cancel, int mode) {
        FrmMain_Form_QueryUnload(main, cancel, mode);
    };
    main.MnuExit.on().click = [&program](int) { MnuExit_Click(program); };
    main.MnuBackup.on().click = [&program](int) { MnuBackup_Click(program); };
    main.MnuCompact.on().click = [&program](int) { MnuCompact_Click(program); };
    main.MnuRepair.on().click = [&program](int) { MnuRepair_Click(program); };
    main.MnuAbout.on().click = [&program](int) { core::MnuAbout_Click(program); };
    // The help command has no error handler, and nothing above a menu's Click has one: a viewer
    // that cannot be started changes nothing and shows nothing.
    main.MnuHelp.on().click = [&program](int) {
        try {
            MnuHelp_Click(program);
        } catch (const runtime::Error&) {
        }
    };
}

} // namespace app

namespace app {

void attach(core::Program& program) {
    logon::state(program).RunExitSequence = [&program] { MnuExit_Click(program); };
    program.wiring().frmMain.push_back([](core::FrmMain& main) { attachStartUpHandlers(main); });
    program.wiring().frmSplash.push_back([](core::FrmSplash& splash) {
        splash.on().activate = [&splash] { FrmSplash_Form_Activate(splash); };
    });
}

} // namespace app
