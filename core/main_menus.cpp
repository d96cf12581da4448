// The main window's menus as a design table, from the one list of them (frm_main_menus.h).
#include "core/case_form_layout.h"
#include "core/frm_main_menus.h"

#include <array>

namespace core {

namespace {

#define TRELMOR_MENU_DESIGN(name, parent, caption, enabled) {#name, #parent, caption, enabled},
constexpr MenuDesign kMenus[] = {TRELMOR_FRMMAIN_MENUS(TRELMOR_MENU_DESIGN)};
#undef TRELMOR_MENU_DESIGN

} // namespace

std::span<const MenuDesign> menus() {
    return kMenus;
}

} // namespace core
