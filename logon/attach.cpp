// The log-on part's wiring: see attach.h. It connects the log-on frame's handlers, the log-on
// button, "&Choose Canine" and the case picker (its menu, and its OK and Cancel, the case
// loader's) to the main window, and fills the hooks through which the case loader shows the
// picker again and the record bar logs a viewer off, and the officer combo's focus handler (the
// empty-table wizards).
#include "logon/attach.h"

#include "caseform/case_form_state.h"
#include "caseform/case_loader.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "logon/case_picker.h"
#include "logon/empty_table_wizards.h"
#include "logon/log_off.h"
#include "logon/log_on.h"
#include "logon/log_on_frame.h"

namespace logon {

void attach(core::Program& program) {
    caseform::state(program).ShowCasePicker = [](core::FrmMain& main) {
        MnuUpdateCase_Click(main);
    };
    caseform::state(program).LogOff = [](core::FrmMain& main) { MnuChooseCanine_Click(main); };
    program.wiring().frmMain.push_back([](core::FrmMain& main) {
        main.Combo2.on().change = [&main](int) { FrmMain_Combo2_Change(main); };
        main.Combo2.on().keyPress = [&main](int, int& key) { Combo2_KeyPress(main, key); };
        main.Combo2.on().gotFocus = [&main](int) { Combo2_GotFocus(main); };
        main.Combo2.on().lostFocus = [&main](int) { FrmMain_Combo2_LostFocus(main); };
        main.TxtPassword.on().keyPress = [&main](int, int& key) {
            TxtPassword_KeyPress(main, key);
        };
        main.Command1.on().click = [&main](int) { Command1_Click(main); };
        main.MnuChooseCanine.on().click = [&main](int) { MnuChooseCanine_Click(main); };
        main.MnuUpdateCase.on().click = [&main](int) { MnuUpdateCase_Click(main); };
        main.Command2.on().click = [&main](int index) {
            caseform::Command2_Click(main.program(), main, index);
        };
    });
}

} // namespace logon
