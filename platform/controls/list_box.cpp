// The list box: see list_box.h.
#include "platform/controls/list_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

namespace controls {

ListBox::ListBox(Form& form, std::string name, int index)
    : ItemsControl(form, ControlKind::ListBox, std::move(name), index) {}

void ListBox::setStyle(int v) {
    // Only the standard and check-box styles are accepted; any other value raises 380 and leaves
    // the style as it was.
    if (v != vbListBoxStandard && v != vbListBoxCheckbox)
        raise(kInvalidPropertyValue);
    style_ = v;
    notify(Property::Other);
}

void ListBox::applyStyle(unsigned styles) {
    // CheckBoxes is not a style the base knows, so it is removed here and turned into Style.
    ItemsControl::applyStyle(styles & ~CheckBoxes);
    if (styles & CheckBoxes)
        setStyle(vbListBoxCheckbox);
}

void ListBox::setListIndex(int v) {
    if (!listIndexChanges(v))
        return;
    listIndex_ = v;
    notify(Property::ListIndex);
    // Click fires only after a real change, since listIndexChanges returns false for the current
    // entry.
    fire(on().click);
}

std::string ListBox::text() const {
    return listIndex_ >= 0 ? items_.at(listIndex_).text : "";
}

bool ListBox::selected(int index) const {
    const ItemList::Item& item = items_.at(index);
    // A check-box list answers with the entry's tick; a standard list answers whether the entry is
    // the current one.
    return style_ == vbListBoxCheckbox ? item.selected : index == listIndex_;
}

void ListBox::setSelected(int index, bool v) {
    ItemList::Item& item = items_.at(index);
    if (style_ == vbListBoxCheckbox) {
        if (item.selected == v)
            return;
        item.selected = v;
        notifyEntries({EntriesChange::Kind::Tick, index});
        return;
    }
    // On a standard list Selected moves or clears ListIndex without firing Click, unlike assigning
    // ListIndex.
    if (v && listIndex_ != index)
        listIndex_ = index;
    else if (!v && listIndex_ == index)
        listIndex_ = -1;
    else
        return;
    notify(Property::ListIndex);
}

int ListBox::selCount() const {
    int n = 0;
    for (int i = 0; i < listCount(); ++i)
        if (selected(i))
            ++n;
    return n;
}

// Click fires once when the current entry changed, the tick changed, or both.
void ListBox::userChoose(int index, bool toggleTick) {
    requireEntry(index);
    bool changed = false;
    if (index != listIndex_) {
        listIndex_ = index;
        notify(Property::ListIndex);
        changed = true;
    }
    if (toggleTick && style_ == vbListBoxCheckbox) {
        ItemList::Item& item = items_.at(index);
        item.selected = !item.selected;
        notifyEntries({EntriesChange::Kind::Tick, index});
        changed = true;
    }
    if (changed)
        fire(on().click);
}

void ListBox::typeCharacter(int keyAscii) {
    // Space on a check-box list toggles the tick of the current entry; with no current entry it
    // does nothing.
    if (keyAscii == vbKeySpace && style_ == vbListBoxCheckbox) {
        if (listIndex_ >= 0)
            userChoose(listIndex_, true);
        return;
    }
    // Control characters such as Enter (13) or Backspace (8) do nothing here.
    if (keyAscii < 32)
        return;
    // A character moves to the next entry that begins with it.
    const int i = items_.findPrefixAfter(utf8::encode(keyAscii), listIndex_);
    if (i >= 0)
        userChoose(i, false);
}

void ListBox::pressNavigationKey(int keyCode, int) {
    // With ListIndex -1, Down goes to entry 0, while Up does nothing.
    if (keyCode == vbKeyUp && listIndex_ > 0)
        userChoose(listIndex_ - 1, false);
    else if (keyCode == vbKeyDown && listIndex_ + 1 < listCount())
        userChoose(listIndex_ + 1, false);
    else if (keyCode == vbKeyHome && listCount() > 0)
        userChoose(0, false);
    else if (keyCode == vbKeyEnd && listCount() > 0)
        userChoose(listCount() - 1, false);
}

void ListBox::userClick() {}

} // namespace controls
