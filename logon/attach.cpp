// The log-on part's wiring: see attach.h. It connects the log-on frame's handlers, the log-on
// button and "&Choose Canine" to the main window. The officer combo's focus handler (the
// empty-table checks) and the case picker's menu are not connected yet.
#include "logon/attach.h"

#include "core/frm_main.h"
#include "core/program.h"
#include "logon/log_off.h"
#include "logon/log_on.h"
#include "logon/log_on_frame.h"

namespace logon {

void attach(app::Program& program) {
    program.wiring().frmMain.push_back([](app::FrmMain& main) {
        main.Combo2.on().change = [&main](int) { FrmMain_Combo2_Change(main); };
        main.Combo2.on().keyPress = [&main](int, int& key) { Combo2_KeyPress(main, key); };
        main.Combo2.on().lostFocus = [&main](int) { FrmMain_Combo2_LostFocus(main); };
        main.TxtPassword.on().keyPress = [&main](int, int& key) {
            TxtPassword_KeyPress(main, key);
        };
        main.Command1.on().click = [&main](int) { Command1_Click(main); };
        main.MnuChooseCanine.on().click = [&main](int) { MnuChooseCanine_Click(main); };
    });
}

} // namespace logon
