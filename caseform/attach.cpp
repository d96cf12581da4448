// The case form part's wiring: see attach.h. It connects the tab control's, the lookup combos'
// and the long-text boxes' handlers to the main window, and fills the case store's hook for
// showing a stored lookup ID.
#include "caseform/attach.h"

#include "caseform/long_text_focus.h"
#include "caseform/lookup_combos.h"
#include "caseform/tab_switching.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/program.h"

namespace caseform {

void attach(app::Program& program) {
    casestore::state(program).ShowLookupId = [](app::FrmMain& main, int combo,
                                                const dao::Value& stored) {
        Show_Lookup_Id(main, combo, stored);
    };
    program.wiring().frmMain.push_back([](app::FrmMain& main) {
        main.SSTab1.on().tabClick = [&main](int, int previousTab) {
            SSTab1_Click(main, previousTab);
        };
        main.SSTab1.on().gotFocus = [&main](int) { SSTab1_GotFocus(main); };

        controls::Events& combos = main.Combo1.on();
        combos.change = [&main](int index) { FrmMain_Combo1_Change(main, index); };
        combos.click = [&main](int index) { Combo1_Click(main, index); };
        combos.keyPress = [&main](int index, int& key) {
            FrmMain_Combo1_Keypress(main, index, key);
        };
        combos.lostFocus = [&main](int index) { FrmMain_Combo1_LostFocus(main, index); };

        main.Text1.on().gotFocus = [&main](int index) { Text1_GotFocus(main, index); };
        main.Text1.on().lostFocus = [&main](int index) { Text1_LostFocus(main, index); };
    });
}

} // namespace caseform
