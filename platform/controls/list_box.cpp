// The list box: see list_box.h.
#include "platform/controls/list_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"
#include "platform/runtime/text.h"

namespace controls {

ListBox::ListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::ListBox, std::move(name), index) {}

void ListBox::setStyle(int v) {
    if (v != vbListBoxStandard && v != vbListBoxCheckbox)
        raise(kInvalidPropertyValue);
    style_ = v;
    notify(Property::Other);
}

void ListBox::setSorted(bool v) {
    items_.setSorted(v);
    notify(Property::Other);
}

void ListBox::addItem(const std::string& text, int index) {
    const int at = items_.add(text, index);
    if (listIndex_ >= at)
        ++listIndex_;
    newIndex_ = at;
    notify(Property::Items);
}

void ListBox::removeItem(int index) {
    items_.remove(index);
    newIndex_ = -1;
    if (index == listIndex_)
        listIndex_ = -1;
    else if (index < listIndex_)
        --listIndex_;
    notify(Property::Items);
}

void ListBox::clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    notify(Property::Items);
}

const std::string& ListBox::list(int index) const {
    return items_.at(index).text;
}

void ListBox::setList(int index, const std::string& text) {
    items_.at(index).text = text;
    notify(Property::Items);
}

std::int32_t ListBox::itemData(int index) const {
    return items_.at(index).itemData;
}

void ListBox::setItemData(int index, std::int32_t v) {
    items_.at(index).itemData = v;
}

void ListBox::setListIndex(int v) {
    if (v < -1 || v >= listCount()) {
        if (v == 0 && listCount() == 0)
            return;
        raise(kInvalidPropertyValue);
    }
    if (v == listIndex_)
        return;
    listIndex_ = v;
    notify(Property::ListIndex);
    fire(on().click);
}

std::string ListBox::text() const {
    return listIndex_ >= 0 ? items_.at(listIndex_).text : "";
}

bool ListBox::selected(int index) const {
    const ItemList::Item& item = items_.at(index);
    return style_ == vbListBoxCheckbox ? item.selected : index == listIndex_;
}

void ListBox::setSelected(int index, bool v) {
    ItemList::Item& item = items_.at(index);
    if (style_ == vbListBoxCheckbox) {
        if (item.selected == v)
            return;
        item.selected = v;
        notify(Property::Checked);
        return;
    }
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

void ListBox::userChoose(int index, bool toggleTick) {
    if (index < 0 || index >= listCount())
        raise(kInvalidPropertyValue);
    bool changed = false;
    if (index != listIndex_) {
        listIndex_ = index;
        notify(Property::ListIndex);
        changed = true;
    }
    if (toggleTick && style_ == vbListBoxCheckbox) {
        ItemList::Item& item = items_.at(index);
        item.selected = !item.selected;
        notify(Property::Checked);
        changed = true;
    }
    if (changed)
        fire(on().click);
}

void ListBox::typeCharacter(int keyAscii) {
    if (keyAscii == vbKeySpace && style_ == vbListBoxCheckbox) {
        if (listIndex_ >= 0)
            userChoose(listIndex_, true);
        return;
    }
    if (keyAscii < 32)
        return;
    // A character moves to the next entry that begins with it.
    const std::string c = utf8::encode(keyAscii);
    const int n = listCount();
    for (int step = 1; step <= n; ++step) {
        const int i = (listIndex_ + step + n) % n;
        if (runtime::startsWithNoCase(items_.at(i).text, c)) {
            userChoose(i, false);
            return;
        }
    }
}

void ListBox::pressNavigationKey(int keyCode, int) {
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
