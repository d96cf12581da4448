// The main menus of each user mode, as one table: which menus the administrator's, a viewer's
// and a handler's log-on switch on, and which the log-off switches off again to the state the
// program starts in.
#pragma once

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace logon {

enum class Mode {
    LoggedOff, // the state at start-up, and after log-off
    Administrator,
    Viewer,
    Handler,
};

// Sets the menus the mode switches, each as a step of `p`; a menu the mode keeps is not touched.
void applyMenus(core::Procedure& p, core::FrmMain& main, Mode mode);

} // namespace logon
