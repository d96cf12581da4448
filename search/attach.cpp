// The search part's wiring: see attach.h. It connects the three menus of "&Search" and the
// search list's double-click and Enter to the main window, and fills the hook through which the
// record bar ends search entry when a new case is started.
#include "search/attach.h"

#include "caseform/case_form_state.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "search/found_case.h"
#include "search/hit_miss.h"
#include "search/search_entry.h"
#include "search/search_now.h"

namespace search {

void attach(core::Program& program) {
    caseform::state(program).EndSearchEntry = [](core::FrmMain& main) { endSearchEntry(main); };
    program.wiring().frmMain.push_back([](core::FrmMain& main) {
        main.MnuClearSearch.on().click = [&main](int) { MnuClearSearch_Click(main); };
        main.MnuSearchNow.on().click = [&main](int) { MnuSearchNow_Click(main); };
        main.MnuHitMiss.on().click = [&main](int) { MnuHitMiss_Click(main); };
        main.List3.on().dblClick = [&main](int) { List3_DblClick(main); };
        main.List3.on().keyPress = [&main](int, int& key) { List3_KeyPress(main, key); };
    });
}

} // namespace search
