// List3_DblClick and List3_KeyPress: see found_case.h. Both take one road, each under its own
// routine name.
#include "search/found_case.h"

#include "caseform/case_form_state.h"
#include "caseform/case_loader.h"
#include "caseform/command_bar.h"
#include "caseform/record_bar.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/controls/keys.h"
#include "platform/runtime/text.h"

namespace search {
namespace {

// Both entry points run this under their own routine name, with each action as its own step of the
// procedure.
void openFoundCase(core::FrmMain& main, const char* routine) {
    core::Program& program = main.program();
    core::Procedure p(program, routine, core::Tail::Standard);
    // The list's text is brought to the CAD column's size with runtime::fixedText before the
    // loader reads CaseNumberToOpen.
    p.step([&] {
        casestore::state(program).CaseNumberToOpen =
            runtime::fixedText(main.List3.text(), db::kCadNumberSize);
    });
    p.step([&] { caseform::state(program).SearchEntryMode = false; });
    p.step([&] { caseform::state(program).SearchPending = false; });
    // loaded falls back to false when the loader's step does not complete, which keeps the print
    // menu off below.
    const bool loaded = p.value([&] { return caseform::Command2_Click(program, main, 0); }, false);
    const int tabs = p.value([&] { return main.SSTab1.tabs(); }, 0);
    // The tab count is read once; every tab from 0 to tabs-1 is enabled, each in its own step.
    for (int t = 0; t < tabs; ++t)
        p.step([&] { main.SSTab1.setTabEnabled(t, true); });
    // Both must hold: the loader answered true and a case is recorded as loaded.
    p.step([&] { main.MnuFieldReport.setEnabled(loaded && casestore::state(program).CaseLoaded); });
    p.step([&] { caseform::CmdRecords_Click(main, core::kSearchListButton); });
}

} // namespace

void List3_DblClick(core::FrmMain& main) {
    openFoundCase(main, "FrmMain_List3_DblClick");
}

void List3_KeyPress(core::FrmMain& main, int KeyAscii) {
    // Any other key does nothing here.
    if (KeyAscii == controls::vbKeyReturn)
        openFoundCase(main, "FrmMain_List3_KeyPress");
}

} // namespace search
