// The log-on frame's handlers: see log_on_frame.h. The officer combo's type-ahead and exact
// match are the ones the case form's combos use.
#include "logon/log_on_frame.h"

#include "caseform/type_ahead.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "logon/log_on.h"
#include "logon/log_on_state.h"
#include "platform/controls/keys.h"

namespace logon {

// Type-ahead is shared with the case form's combos; the memo Combo2TypedLength lives in the log-on
// state so that the nested run started by this change can see the typed length.
void FrmMain_Combo2_Change(core::FrmMain& main) {
    core::Procedure p(main.program(), "FrmMain_Combo2_Change", core::Tail::Standard);
    caseform::typeAhead(p, main.Combo2, state(main.program()).Combo2TypedLength);
}

// Enter is turned into a Tab so the focus moves on from the officer combo, and KeyAscii is cleared
// so the Enter itself is consumed.
void Combo2_KeyPress(core::FrmMain& main, int& KeyAscii) {
    core::Procedure p(main.program(), "Combo2_KeyPress", core::Tail::RequiredField);
    if (KeyAscii != controls::kAsciiEnter)
        return;
    p.step([&] { main.screen().sendKeys("{TAb}", true); });
    KeyAscii = 0;
}

void FrmMain_Combo2_LostFocus(core::FrmMain& main) {
    core::Procedure p(main.program(), "FrmMain_Combo2_LostFocus", core::Tail::Standard);
    // A typed name that matches no entry exactly is emptied, so the log-on finds no selected
    // officer.
    if (!caseform::selectExactEntry(p, main.Combo2))
        p.step([&] { main.Combo2.setText(""); });
}

// Enter in the password box runs the log-on, which opens its own procedure.
void TxtPassword_KeyPress(core::FrmMain& main, int& KeyAscii) {
    if (KeyAscii != controls::kAsciiEnter)
        return;
    Command1_Click(main);
    KeyAscii = 0;
}

} // namespace logon
