// A menu: a top-level menu of the menu bar or an item under another menu, with Caption,
// Enabled, Visible and Checked. Choosing an item raises its Click only when it and every menu
// above it are enabled and visible; a menu never takes the focus.
#pragma once

#include "platform/controls/control.h"

#include <string>
#include <vector>

namespace controls {

class Menu : public Control {
public:
    // A top-level menu of the form's menu bar.
    Menu(Form& form, std::string name, int index = -1);
    // An item under `parent`.
    Menu(Form& form, Menu& parent, std::string name, int index = -1);
    ~Menu() override;

    const std::string& caption() const override { return caption_; }
    void setCaption(const std::string& v) override;
    bool checked() const { return checked_; }
    void setChecked(bool v);

    Menu* parent() const { return parent_; }
    const std::vector<Menu*>& items() const { return items_; }
    // Places an item (of a menu array) under a parent after construction.
    void setParent(Menu* parent);
    // This menu and every menu above it are enabled and visible.
    bool isChoosable() const;

private:
    std::string caption_;
    bool checked_ = false;
    Menu* parent_ = nullptr;
    std::vector<Menu*> items_;
};

} // namespace controls
