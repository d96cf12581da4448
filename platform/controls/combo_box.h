// The combo box: a drop-down combo (editable text) or a drop-down list, with entries carrying
// item data. Choosing an entry, by code or by the user, sets the text and raises Click only;
// ListIndex -1 empties the text; assigning Text raises Change (the selection drops first,
// silently); a user's edit drops the selection silently, then raises Change. No event for an
// unchanged value.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/item_list.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace controls {

enum ComboStyle : int {
    vbComboDropdown = 0,
    vbComboSimple = 1,
    vbComboDropdownList = 2,
};

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name, int index = -1);

    int style() const { return style_; }
    void setStyle(int v);
    bool sorted() const { return items_.sorted(); }
    void setSorted(bool v);
    bool locked() const { return locked_; }
    void setLocked(bool v);

    void addItem(const std::string& text, int index = -1);
    void removeItem(int index);
    // Empties entries and text, ListIndex -1; raises nothing.
    void clear();
    int listCount() const { return items_.count(); }
    // Place of the entry added last (-1 after Clear or RemoveItem).
    int newIndex() const { return newIndex_; }
    const std::string& list(int index) const;
    void setList(int index, const std::string& text);
    std::int32_t itemData(int index) const;
    void setItemData(int index, std::int32_t v);

    int listIndex() const { return listIndex_; }
    // Selects an entry (Click when the selection changed); -1 selects nothing and empties the
    // text. 0 on an empty list does nothing. Other indexes outside the list raise 380.
    void setListIndex(int v);

    const std::string& text() const { return text_; }
    // Raises Change when the text changed; the selection drops to -1 silently first.
    void setText(const std::string& v);

    // The first entry beginning with the prefix, letter case ignored (-1 none or empty).
    int findPrefix(std::string_view prefix) const { return items_.findPrefix(prefix); }

    int selStart() const { return selStart_; }
    void setSelStart(int v);
    int selLength() const { return selLength_; }
    void setSelLength(int v);
    std::string selText() const;
    void setSelText(const std::string& v);

    void typeCharacter(int keyAscii) override;
    // A click on the control itself raises nothing; choosing an entry does.
    void userClick() override;
    void pressNavigationKey(int keyCode, int shift) override;
    void pasteText(std::string_view text) override;
    void cutSelection() override;

    // The user chooses an entry from the drop-down (Click when it changed).
    void userChoose(int index);

private:
    void userEdit(std::string v, int caret);

    int style_ = vbComboDropdown;
    bool locked_ = false;
    ItemList items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace controls
