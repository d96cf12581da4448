// MnuChooseCanine_Click: see log_off.h. The steps run in their order under one handler; the
// search ends with the case (its flags and menus as at start, the free-text boxes unlocked, every
// tab available, the search-list button as designed), and administrator rights end with the
// session.
#include "logon/log_off.h"

#include "caseform/blanking.h"
#include "caseform/case_form_state.h"
#include "caseform/command_bar.h"
#include "caseform/long_text_focus.h"
#include "caseform/tab_switching.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "logon/user_modes.h"

namespace logon {

namespace {

// The search entry ends: as at start-up, nothing is searched and every tab can be chosen.
void endSearch(core::Procedure& p, core::FrmMain& main) {
    core::Program& program = main.program();
    p.step([&] { caseform::state(program).SearchEntryMode = false; });
    p.step([&] { caseform::state(program).SearchPending = false; });
    p.step([&] { main.MnuSearchNow.setEnabled(false); });
    p.step([&] { main.MnuClearSearch.setEnabled(true); });
    p.step([&] { main.MnuHitMiss.setEnabled(false); });
    p.step([&] { caseform::unlockFreeTextBoxes(main); });
    const int tabs = p.value([&] { return main.SSTab1.tabs(); }, 0);
    for (int t = 0; t < tabs; ++t)
        p.step([&] { main.SSTab1.setTabEnabled(t, true); });
    p.step([&] { main.CmdRecords(core::kSearchListButton).setEnabled(false); });
    p.step([&] {
        main.CmdRecords(core::kSearchListButton).setCaption(caseform::kShowSearchListCaption);
    });
}

} // namespace

void MnuChooseCanine_Click(core::FrmMain& main) {
    core::Program& program = main.program();
    core::Procedure p(program, "MnuChooseCanine", core::Tail::Standard);
    core::SessionState& s = program.session;

    p.step([&] { main.MnuUpdateCase.setEnabled(false); });
    p.step([&] { main.Combo1(core::kCanineList).setText(""); });
    p.step([&] { main.Combo2.setText(""); });
    p.step([&] { main.TxtPassword.setText(""); });
    applyMenus(p, main, Mode::LoggedOff);
    p.step([&] { main.List3.setVisible(false); });
    p.step([&] { casestore::state(program).CaseLoaded = false; });
    endSearch(p, main);
    p.step([&] { main.MnuFieldReport.setEnabled(false); });
    p.step([&] { s.Administrator = false; });
    p.step([&] { caseform::state(program).SuspectRepeatAnswer = 0; });
    for (int i = 0; i <= core::kCancelCloseButton; ++i)
        p.step([&] { main.CmdRecords(i).setVisible(false); });
    p.step([&] { main.MnuUpdateCase.setCaption(caseform::kUpdateCaseCaption); });
    p.step([&] { main.SSTab1.setVisible(false); });
    p.step([&] { caseform::giveBackTakenTabStops(main); });
    p.step([&] { main.Frame1.setVisible(true); });
    p.step([&] { main.Text2.setVisible(false); });
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setVisible(false); });
    p.step([&] { main.CmdRecords(core::kSearchListButton).setVisible(false); });
    p.step([&] { main.SSTab1.setTab(0); });
    p.step([&] { caseform::Reset_Form(main); });
    p.step([&] { main.MnuTables.setEnabled(false); });
    p.step([&] { main.MnuSearch.setEnabled(false); });
    p.step([&] { main.Text1(0).setLocked(false); });
    p.step([&] { main.Combo2.setFocus(); });
}

} // namespace logon
