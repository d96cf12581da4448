// SSTab1_Click and SSTab1_GotFocus: see tab_switching.h. The main tab is left only while a case
// is loaded and its CAD number is in the database, outside search entry; a refusal selects the
// main tab again, which runs the handler once more, nested. The section record set a tab's
// buttons count is the one of the tab's section in the case store's table.
#include "caseform/tab_switching.h"

#include "caseform/case_form_state.h"
#include "caseform/case_inputs.h"
#include "caseform/command_bar.h"
#include "caseform/first_focus.h"
#include "caseform/long_text_focus.h"
#include "caseform/tab_order.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

#include <string>

namespace caseform {

namespace {

constexpr int kMainTabNumber = kMainTab.number;

// Whether the main tab may be left: a case is loaded and the CAD number in its box has a case
// row (of any canine). Anything that cannot be read keeps the user on the main tab.
bool mayLeaveMainTab(core::Procedure& p, core::FrmMain& main) {
    core::Program& program = main.program();
    if (!p.value([&] { return casestore::state(program).CaseLoaded; }, false))
        return false;
    dao::Recordset& lookup = program.startUp.LookupRs;
    p.step([&] {
        lookup = program.startUp.Db.openRecordset(sectionDef(Section::GeneralInfo).openName,
                                                  dao::dbOpenTable);
    });
    p.step([&] { lookup.setIndex("CAD Number"); });
    p.step([&] { lookup.seek("=", main.Text1(0).text()); });
    return p.value([&] { return !lookup.noMatch(); }, false);
}

void refreshBar(core::Procedure& p, core::FrmMain& main, const std::string& tab) {
    core::Program& program = main.program();
    const TabUse use = tabUse(tab);
    switch (use.role) {
    case TabRole::Main:
        if (p.test([&] { return casestore::state(program).CaseLoaded; }))
            p.step([&] {
                Initalize_Command_Buttoms(main, casestore::state(program).rs(use.section->section),
                                          kRefresh);
            });
        return;
    case TabRole::RowSection:
        p.step([&] {
            Initalize_Command_Buttoms(main, casestore::state(program).rs(use.section->section),
                                      kRefresh);
        });
        return;
    case TabRole::Conditions:
        if (p.test([&] { return program.session.OfficerLoggedOn; })) {
            p.step([&] { main.CmdRecords(core::kAddSaveButton).setEnabled(false); });
            for (int i : {core::kUpdateButton, core::kDeleteButton, core::kCancelCloseButton})
                p.step([&] { main.CmdRecords(i).setEnabled(true); });
        }
        for (int i = core::kFirstButton; i <= core::kLastButton; ++i)
            p.step([&] { main.CmdRecords(i).setEnabled(false); });
        p.step([&] { main.Text2.setText(""); });
        return;
    case TabRole::None:
        return;
    }
}

} // namespace

void unlockFreeTextBoxes(core::FrmMain& main) {
    for (const SectionDef& s : kSections)
        for (const CaseColumn& c : s.columns)
            if (c.kind == Kind::LongText)
                main.Text1(c.field.index).setLocked(false);
}

void SSTab1_Click(core::FrmMain& main, int PreviousTab) {
    core::Program& program = main.program();
    core::Procedure p(program, "SSTab1_Click", core::Tail::Standard);

    p.step([&] { state(program).ComboGuardArmed = false; });
    p.step([&] { giveBackTakenTabStops(main); });
    if (!p.test([&] { return main.SSTab1.visible(); }))
        return;
    if (p.test([&] { return !main.MnuSearchNow.enabled(); }))
        p.step([&] { unlockFreeTextBoxes(main); });
    p.step([&] { Set_Focus(main); });

    if (p.test([&] { return state(program).SearchEntryMode; })) {
        for (int i = core::kAddSaveButton; i <= core::kLastButton; ++i) {
            p.step([&] { main.CmdRecords(i).setVisible(true); });
            p.step([&] { main.CmdRecords(i).setEnabled(false); });
            p.step([&] { main.CmdRecords(i).zOrder(0); });
        }
        p.step([&] { main.CmdRecords(core::kCancelCloseButton).setEnabled(true); });
    } else {
        if (PreviousTab == kMainTabNumber) {
            const bool mayLeave = mayLeaveMainTab(p, main);
            if (p.left())
                return;
            if (!mayLeave) {
                p.step([&] {
                    main.screen().msgBox(kMustSaveText, controls::vbCritical, kMustSaveTitle);
                });
                p.step([&] { main.SSTab1.setTab(PreviousTab); });
                p.step([&] { program.startUp.LookupRs.close(); });
                return;
            }
            p.step([&] { program.startUp.LookupRs.close(); });
        }
        p.step([&] { main.Text2.setText(""); });
    }

    p.step([&] { Set_Tab_Order(main); });
    if (p.test([&] { return state(program).SearchPending; }))
        return;
    const std::string tab =
        p.value([&] { return runtime::ucase(main.SSTab1.caption()); }, std::string());
    refreshBar(p, main, tab);
}

void SSTab1_GotFocus(core::FrmMain& main) {
    Set_Tab_Order(main);
}

} // namespace caseform
