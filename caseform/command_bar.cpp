// Initalize_Command_Buttoms: see command_bar.h. Its steps run in their order under one handler:
// the print menu after an update; only the counter while the case form is hidden; buttons 0..6
// shown and disabled; the buttons the tab allows; the first focus and the viewer's limits on a
// row-section tab; the start or end of add mode there; the viewer's bar; the counter.
#include "caseform/command_bar.h"

#include "caseform/blanking.h"
#include "caseform/case_inputs.h"
#include "caseform/first_focus.h"
#include "caseform/row_navigation.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

#include <array>

namespace caseform {

namespace {

// The menus that would leave an entry, switched off while a row is being added.
constexpr auto kMenusOffWhileAdding = std::to_array<controls::Menu core::FrmMain::*>({
    &core::FrmMain::MnuSearch,
    &core::FrmMain::MnuSecurity,
    &core::FrmMain::MnuChooseCanine,
    &core::FrmMain::MnuUpdateCase,
});

void setButtons(core::Procedure& p, core::FrmMain& main, int first, int last, bool enabled) {
    for (int i = first; i <= last; ++i)
        p.step([&] { main.CmdRecords(i).setEnabled(enabled); });
}

// The main tab: with a case, its row can be updated, deleted and closed; without one the tab is
// always in add mode, blanked.
void mainTab(core::Procedure& p, core::FrmMain& main) {
    if (p.test([&] { return casestore::state(main.program()).CaseLoaded; })) {
        p.step([&] { main.CmdRecords(core::kAddSaveButton).setEnabled(false); });
        p.step([&] { main.CmdRecords(core::kAddSaveButton).setCaption(kAddCaption); });
        setButtons(p, main, 1, 2, true);
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setEnabled(true); });
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setCaption(kCloseCaption); });
        return;
    }
    p.step([&] { main.CmdRecords(core::kAddSaveButton).setEnabled(true); });
    p.step([&] { Reset_Form(main); });
    if (p.test([&] { return main.CmdRecords(core::kAddSaveButton).caption() == kAddCaption; })) {
        p.step([&] { main.CmdRecords(core::kAddSaveButton).setCaption(kSaveCaption); });
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setEnabled(true); });
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setCaption(kCancelCaption); });
    }
}

// A row section: what its rows allow. Returns whether the section has rows.
bool rowSection(core::Procedure& p, core::FrmMain& main, const dao::Recordset& rs) {
    const long rows = p.value([&] { return rowsOf(rs).rows; }, 0L);
    if (rows > 0) {
        setButtons(p, main, 0, 2, true);
        if (rows > 1)
            setButtons(p, main, 3, core::kLastButton, true);
        return true;
    }
    p.step([&] { main.CmdRecords(core::kAddSaveButton).setEnabled(true); });
    return false;
}

// Add mode on a row-section tab: ended by a save, begun by "&Add".
void addMode(core::Procedure& p, core::FrmMain& main, bool hadRows) {
    if (p.test([&] { return main.CmdRecords(core::kAddSaveButton).caption() == kSaveCaption; })) {
        p.step([&] { main.CmdRecords(core::kAddSaveButton).setCaption(kAddCaption); });
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setCaption(kCloseCaption); });
        setButtons(p, main, 1, 2, hadRows);
        return;
    }
    if (!p.test([&] { return main.CmdRecords(core::kAddSaveButton).caption() == kAddCaption; }))
        return;
    const int tabs = p.value([&] { return main.SSTab1.tabs(); }, 0);
    const int current = p.value([&] { return main.SSTab1.tab(); }, -1);
    for (int t = 0; t < tabs; ++t)
        if (t != current)
            p.step([&] { main.SSTab1.setTabEnabled(t, false); });
    for (controls::Menu core::FrmMain::*menu : kMenusOffWhileAdding)
        p.step([&] { (main.*menu).setEnabled(false); });
    if (p.test([&] { return main.CmdRecords(core::kAddSaveButton).enabled(); }))
        p.step([&] { main.CmdRecords(core::kAddSaveButton).setFocus(); });
    else
        p.step([&] { main.CmdRecords(core::kUpdateButton).setFocus(); });
    p.step([&] { main.CmdRecords(core::kAddSaveButton).setCaption(kSaveCaption); });
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setEnabled(true); });
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setCaption(kCancelCaption); });
    setButtons(p, main, 1, core::kLastButton, false);
    p.step([&] { Reset_Form(main); });
}

} // namespace

RowCount rowsOf(const dao::Recordset& rs) {
    if (!rs.isOpen())
        return {};
    return {rs.recordCount(), rs.absolutePosition()};
}

void Initalize_Command_Buttoms(core::FrmMain& main, const dao::Recordset& SectionRs,
                               int ButtonIndex) {
    core::Program& program = main.program();
    core::Procedure p(program, "Initalize_Command_Buttoms", core::Tail::Standard);

    if (ButtonIndex == kAfterUpdate)
        p.step([&] { main.MnuFieldReport.setEnabled(true); });
    if (!p.test([&] { return main.SSTab1.visible(); })) {
        p.step([&] { main.Text2.setText(counterText(SectionRs)); });
        return;
    }
    for (int i = 0; i <= core::kLastButton; ++i) {
        p.step([&] { main.CmdRecords(i).setVisible(true); });
        p.step([&] { main.CmdRecords(i).setEnabled(false); });
        p.step([&] { main.CmdRecords(i).zOrder(0); });
    }
    p.step([&] { main.Text2.setVisible(true); });

    const std::string tab =
        p.value([&] { return runtime::ucase(main.SSTab1.caption()); }, std::string());
    switch (tabUse(tab).role) {
    case TabRole::Main:
        mainTab(p, main);
        break;
    case TabRole::Conditions:
        setButtons(p, main, 1, 2, true);
        p.step([&] { Reset_Form(main); });
        break;
    case TabRole::RowSection: {
        const bool hadRows = rowSection(p, main, SectionRs);
        p.step([&] { Set_Focus(main); });
        if (p.test([&] { return !program.session.OfficerLoggedOn; }))
            setButtons(p, main, 0, 2, false);
        if (ButtonIndex == kAfterAddOrSave)
            addMode(p, main, hadRows);
        break;
    }
    case TabRole::None:
        break;
    }

    if (p.test([&] { return !program.session.OfficerLoggedOn; })) {
        setButtons(p, main, 0, 2, false);
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setEnabled(true); });
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setVisible(true); });
        p.step([&] { main.CmdRecords(core::kSearchListButton).setVisible(true); });
        p.step([&] { main.MnuUpdateCase.setCaption(kViewCaseCaption); });
    }
    if (p.test([&] { return casestore::state(program).CaseLoaded; }))
        p.step([&] { main.Text2.setText(counterText(SectionRs)); });
}

} // namespace caseform
