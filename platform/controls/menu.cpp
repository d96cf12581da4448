// Menus: see menu.h.
#include "platform/controls/menu.h"

#include <algorithm>

namespace controls {

Menu::Menu(Form& form, std::string name, int index)
    : Control(form, ControlKind::Menu, std::move(name), index) {}

// Joining the parent goes through setParent, so the new item is added to the parent's items_ and
// the change is announced.
Menu::Menu(Form& form, Menu& parent, std::string name, int index)
    : Control(form, ControlKind::Menu, std::move(name), index) {
    setParent(&parent);
}

// Leaving the parent first takes this menu out of the parent's items_. The children's parent_ is
// then cleared directly rather than through setParent, which would erase from items_ while this
// loop walks it.
Menu::~Menu() {
    setParent(nullptr);
    for (Menu* item : items_)
        item->parent_ = nullptr;
}

// The menu is unlinked from its old parent before it is linked to the new one, so it is not left
// listed under both; nullptr only detaches it.
void Menu::setParent(Menu* parent) {
    if (parent_)
        std::erase(parent_->items_, this);
    parent_ = parent;
    if (parent_)
        parent_->items_.push_back(this);
    notify(Property::Other);
}

void Menu::setCaption(const std::string& v) {
    changeProperty(caption_, v, Property::Caption);
}

void Menu::setChecked(bool v) {
    changeProperty(checked_, v, Property::Checked);
}

// Climbs the parent_ chain to a top-level menu; the first disabled or hidden link makes the whole
// answer false.
bool Menu::isChoosable() const {
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->enabled() || !m->visible())
            return false;
    return true;
}

} // namespace controls
