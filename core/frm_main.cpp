// The main window: see frm_main.h. The window is built by the one builder of windows from its
// design tables.
#include "core/frm_main.h"

namespace core {

FrmMain::FrmMain(Program& program, controls::Screen& screen)
    : Form(screen, "FrmMain"), program_(program) {
    controls::applyDesign(*this, core::frmMainDesign());
}

controls::Menu* FrmMain::menu(std::string_view name) const {
    controls::Control* c = find(name);
    return c != nullptr && c->kind() == controls::ControlKind::Menu
               ? static_cast<controls::Menu*>(c)
               : nullptr;
}

} // namespace core
