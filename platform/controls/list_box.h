// The list box: plain, or with a check box before each entry (Style 1), where Selected(i) is
// the tick. Entries carry item data. Assigning ListIndex raises Click when it changes;
// assigning Selected(i) raises nothing.
#pragma once

#include "platform/controls/items_control.h"

#include <string>

namespace controls {

enum ListStyle : int {
    vbListBoxStandard = 0,
    vbListBoxCheckbox = 1,
};

// The entries (AddItem, List, ItemData, NewIndex, Clear...) are ItemsControl's.
class ListBox : public ItemsControl {
public:
    ListBox(Form& form, std::string name, int index = -1);

    int style() const { return style_; }
    void setStyle(int v);
    // CheckBoxes (Style 1), and the entries' styles.
    void applyStyle(unsigned styles) override;

    // -1 selects nothing; 0 on an empty list does nothing; others outside raise 380.
    void setListIndex(int v);
    // The selected entry's text ("" when none).
    std::string text() const;

    // A check-box list: the tick of entry i; a plain list: whether i is the selected entry.
    bool selected(int index) const;
    void setSelected(int index, bool v);
    int selCount() const;

    void typeCharacter(int keyAscii) override;
    // A click on the control itself raises nothing; choosing an entry does.
    void userClick() override;
    void pressNavigationKey(int keyCode, int shift) override;

    // The user clicks entry i: it becomes the current entry (Click when changed); on a
    // check-box list a click on the box toggles the tick.
    void userChoose(int index, bool toggleTick);

private:
    int style_ = vbListBoxStandard;
};

} // namespace controls
