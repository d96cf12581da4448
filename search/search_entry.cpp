// MnuClearSearch_Click and the end of search entry: see search_entry.h.
#include "search/search_entry.h"

#include "caseform/blanking.h"
#include "caseform/case_form_state.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "caseform/tab_switching.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"

namespace search {

// Each change to the form runs as its own step of the procedure, in the order below.
void MnuClearSearch_Click(core::FrmMain& main) {
    core::Program& program = main.program();
    core::Procedure p(program, "MnuClearSearch", core::Tail::Standard);
    caseform::CaseFormState& form = caseform::state(program);

    p.step([&] { main.MnuHitMiss.setEnabled(false); });
    p.step([&] { main.MnuSearchNow.setEnabled(true); });
    // Pointers to members let one loop disable all five menus.
    for (controls::Menu core::FrmMain::*menu :
         {&core::FrmMain::MnuUpdateCase, &core::FrmMain::MnuChooseCanine, &core::FrmMain::MnuTables,
          &core::FrmMain::MnuSecurity, &core::FrmMain::MnuFieldReport})
        p.step([&] { (main.*menu).setEnabled(false); });
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setCaption(caseform::kCancelCaption); });
    p.step([&] { main.CmdRecords(core::kSearchListButton).setEnabled(false); });
    p.step([&] {
        main.CmdRecords(core::kSearchListButton).setCaption(caseform::kShowSearchListCaption);
    });
    p.step([&] { main.List3.setVisible(false); });
    // Both flags are set here and cleared together by endSearchEntry.
    p.step([&] { form.SearchEntryMode = true; });
    p.step([&] { form.SearchPending = true; });
    p.step([&] { main.SSTab1.setTab(0); });
    // The form is blanked only after search entry mode is on.
    p.step([&] { caseform::Reset_Form(main); });
    p.step([&] { main.List2.clear(); });
    p.step([&] { main.List3.clear(); });
    // The free-text boxes take no typing, so they give no criterion.
    for (const caseform::SectionDef& section : caseform::kSections)
        for (const caseform::CaseColumn& c : section.columns)
            if (c.kind == caseform::Kind::LongText)
                p.step([&] { main.Text1(c.field.index).setLocked(true); });
    // Every button from 0 through kLastButton is shown, disabled and brought to the front. Cancel
    // alone is re-enabled afterwards.
    for (int i = 0; i <= core::kLastButton; ++i) {
        p.step([&] { main.CmdRecords(i).setVisible(true); });
        p.step([&] { main.CmdRecords(i).setEnabled(false); });
        p.step([&] { main.CmdRecords(i).zOrder(0); });
    }
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setEnabled(true); });
}

// Applies its changes directly rather than as procedure steps. It reverses the flags, boxes, menus
// and search-list state that MnuClearSearch_Click and a search set.
void endSearchEntry(core::FrmMain& main) {
    caseform::CaseFormState& form = caseform::state(main.program());
    form.SearchEntryMode = false;
    form.SearchPending = false;
    main.MnuClearSearch.setEnabled(true);
    main.MnuSearchNow.setEnabled(false);
    main.MnuHitMiss.setEnabled(false);
    caseform::unlockFreeTextBoxes(main);
    main.List3.setVisible(false);
    main.CmdRecords(core::kSearchListButton).setEnabled(false);
    main.CmdRecords(core::kSearchListButton).setCaption(caseform::kShowSearchListCaption);
}

} // namespace search
