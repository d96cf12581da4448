// The menus per mode: see user_modes.h. On: the mode enables the menu; Off: it disables it;
// Kept: it leaves the menu as it is (a log-on always starts from the logged-off state, so a kept
// menu is off then, except "&Choose Canine", which is on from the start).
#include "logon/user_modes.h"

#include "core/frm_main.h"
#include "core/procedure.h"

#include <array>

namespace logon {

namespace {

enum class Menu { On, Off, Kept };

struct ModeMenus {
    controls::Menu core::FrmMain::*menu;
    Menu loggedOff, administrator, viewer, handler;
};

using enum Menu;
using core::FrmMain;

constexpr auto kModeMenus = std::to_array<ModeMenus>({
    {&FrmMain::MnuChooseCanine, Kept, On, On, On},
    {&FrmMain::MnuUpdateCase, Off, Kept, On, On},
    {&FrmMain::MnuBackup, Off, On, Kept, Kept},
    {&FrmMain::MnuReports, Off, Kept, On, On},
    {&FrmMain::MnuSearch, Off, Kept, On, On},
    {&FrmMain::MnuSecurity, Off, On, Kept, On},
    {&FrmMain::MnuTables, Off, On, Kept, On},
    {&FrmMain::MnuUtilities, Off, On, Off, Off},
});

Menu column(const ModeMenus& m, Mode mode) {
    switch (mode) {
    case Mode::LoggedOff:
        return m.loggedOff;
    case Mode::Administrator:
        return m.administrator;
    case Mode::Viewer:
        return m.viewer;
    case Mode::Handler:
        return m.handler;
    }
    return Kept;
}

} // namespace

void applyMenus(core::Procedure& p, core::FrmMain& main, Mode mode) {
    for (const ModeMenus& m : kModeMenus) {
        const Menu state = column(m, mode);
        if (state != Kept)
            p.step([&] { (main.*(m.menu)).setEnabled(state == On); });
    }
}

} // namespace logon
