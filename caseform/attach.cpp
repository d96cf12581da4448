// The case form part's wiring: see attach.h. It connects the tab control's, the lookup combos',
// the text boxes', the calendar's, the check boxes' and the lists' handlers to the main window,
// makes the text boxes' pastes go through their key handler, and connects the record command
// bar.
#include "caseform/attach.h"

#include "caseform/blanking.h"
#include "caseform/check_pairs.h"
#include "caseform/command_bar.h"
#include "caseform/date_picking.h"
#include "caseform/key_filters.h"
#include "caseform/long_text_focus.h"
#include "caseform/lookup_combos.h"
#include "caseform/record_bar.h"
#include "caseform/tab_switching.h"
#include "caseform/text_checks.h"
#include "core/frm_main.h"
#include "core/program.h"

namespace caseform {

void attach(core::Program& program) {
    program.wiring().frmMain.push_back([](core::FrmMain& main) {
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

        controls::Events& boxes = main.Text1.on();
        boxes.gotFocus = [&main](int index) { Text1_GotFocus(main, index); };
        boxes.lostFocus = [&main](int index) { Text1_LostFocus(main, index); };
        boxes.keyPress = [&main](int index, int& key) { Text1_KeyPress(main, index, key); };
        boxes.dblClick = [&main](int index) { Text1_DblClick(main, index); };
        // A paste goes through the key filters as typing does.
        for (int i : main.Text1.indexes())
            main.Text1(i).setPasteTyped(true);
        for (int i : main.Combo1.indexes())
            if (idBoxOf(i) >= 0) // the lookup combos
                main.Combo1(i).setPasteTyped(true);
        main.Calendar1.on().dblClick = [&main](int) { Calendar1_DblClick(main); };

        main.Check1.on().click = [&main](int index) { Check1_Click(main, index); };
        main.Check1.on().keyPress = [&main](int index, int& key) {
            Check1_KeyPress(main, index, key);
        };
        main.List1.on().keyPress = [&main](int index, int& key) {
            List1_KeyPress(main, index, key);
        };
        main.CmdRecords.on().click = [&main](int index) { CmdRecords_Click(main, index); };
    });
}

} // namespace caseform
