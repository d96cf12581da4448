// The combo box: see combo_box.h. Three ways to change it, with their events: choosing an
// entry (Click only), assigning the text (Change; the selection drops silently), and the
// user's edit (the selection drops silently, then Change).
#include "platform/controls/combo_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace controls {

ComboBox::ComboBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::ComboBox, std::move(name), index) {}

void ComboBox::setStyle(int v) {
    if (v != vbComboDropdown && v != vbComboSimple && v != vbComboDropdownList)
        raise(kInvalidPropertyValue);
    style_ = v;
    notify(Property::Other);
}

void ComboBox::setSorted(bool v) {
    items_.setSorted(v);
    notify(Property::Other);
}

void ComboBox::setLocked(bool v) {
    locked_ = v;
    notify(Property::Other);
}

void ComboBox::addItem(const std::string& text, int index) {
    const int at = items_.add(text, index);
    if (listIndex_ >= at)
        ++listIndex_;
    newIndex_ = at;
    notify(Property::Items);
}

void ComboBox::removeItem(int index) {
    items_.remove(index);
    newIndex_ = -1;
    if (index == listIndex_) {
        listIndex_ = -1;
        if (style_ == vbComboDropdownList)
            text_.clear();
    } else if (index < listIndex_) {
        --listIndex_;
    }
    notify(Property::Items);
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    text_.clear();
    selStart_ = 0;
    selLength_ = 0;
    notify(Property::Items);
}

const std::string& ComboBox::list(int index) const {
    return items_.at(index).text;
}

void ComboBox::setList(int index, const std::string& text) {
    items_.at(index).text = text;
    notify(Property::Items);
}

std::int32_t ComboBox::itemData(int index) const {
    return items_.at(index).itemData;
}

void ComboBox::setItemData(int index, std::int32_t v) {
    items_.at(index).itemData = v;
}

void ComboBox::setListIndex(int v) {
    if (v < -1 || v >= listCount()) {
        if (v == 0 && listCount() == 0)
            return;
        raise(kInvalidPropertyValue);
    }
    if (v == listIndex_)
        return;
    listIndex_ = v;
    text_ = v >= 0 ? items_.at(v).text : std::string();
    selStart_ = 0;
    selLength_ = utf8::length(text_);
    notify(Property::ListIndex);
    notify(Property::Text);
    fire(on().click);
}

void ComboBox::setText(const std::string& v) {
    if (style_ == vbComboDropdownList) {
        int found = -1;
        for (int i = 0; i < listCount() && found < 0; ++i)
            if (runtime::equalsNoCase(items_.at(i).text, v))
                found = i;
        if (found < 0 && !v.empty())
            raise(kTextReadOnly);
        setListIndex(found);
        return;
    }
    if (v == text_)
        return;
    listIndex_ = -1;
    text_ = v;
    selStart_ = 0;
    selLength_ = 0;
    notify(Property::ListIndex);
    notify(Property::Text);
    fire(on().change);
}

void ComboBox::userEdit(std::string v, int caret) {
    if (v == text_)
        return;
    listIndex_ = -1;
    text_ = std::move(v);
    selStart_ = std::clamp(caret, 0, utf8::length(text_));
    selLength_ = 0;
    notify(Property::ListIndex);
    notify(Property::Text);
    fire(on().change);
}

void ComboBox::userChoose(int index) {
    if (index < 0 || index >= listCount())
        raise(kInvalidPropertyValue);
    setListIndex(index);
}

void ComboBox::setSelStart(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    selStart_ = std::min(v, utf8::length(text_));
    selLength_ = 0;
    notify(Property::Selection);
}

void ComboBox::setSelLength(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    selLength_ = std::min(v, utf8::length(text_) - selStart_);
    notify(Property::Selection);
}

std::string ComboBox::selText() const {
    return utf8::slice(text_, selStart_, selLength_);
}

void ComboBox::setSelText(const std::string& v) {
    if (style_ == vbComboDropdownList)
        raise(kTextReadOnly);
    const std::size_t b = utf8::offset(text_, selStart_);
    const std::size_t e = utf8::offset(text_, selStart_ + selLength_);
    const std::string next = text_.substr(0, b) + v + text_.substr(e);
    const int caret = selStart_ + utf8::length(v);
    if (next == text_)
        return;
    listIndex_ = -1;
    text_ = next;
    selStart_ = caret;
    selLength_ = 0;
    notify(Property::ListIndex);
    notify(Property::Text);
    fire(on().change);
}

void ComboBox::typeCharacter(int keyAscii) {
    if (style_ == vbComboDropdownList) {
        // A character chooses the next entry that begins with it.
        const std::string c = utf8::encode(keyAscii);
        const int n = listCount();
        for (int step = 1; step <= n; ++step) {
            const int i = (listIndex_ + step + n) % n;
            if (runtime::startsWithNoCase(items_.at(i).text, c)) {
                setListIndex(i);
                return;
            }
        }
        return;
    }
    if (locked_)
        return;
    const std::size_t b = utf8::offset(text_, selStart_);
    const std::size_t e = utf8::offset(text_, selStart_ + selLength_);
    if (keyAscii == kAsciiBackspace) {
        if (selLength_ > 0) {
            userEdit(text_.substr(0, b) + text_.substr(e), selStart_);
        } else if (selStart_ > 0) {
            const std::size_t p = utf8::offset(text_, selStart_ - 1);
            userEdit(text_.substr(0, p) + text_.substr(b), selStart_ - 1);
        }
        return;
    }
    if (keyAscii < 32 || keyAscii == 127)
        return;
    userEdit(text_.substr(0, b) + utf8::encode(keyAscii) + text_.substr(e), selStart_ + 1);
}

void ComboBox::pressNavigationKey(int keyCode, int) {
    const int length = utf8::length(text_);
    switch (keyCode) {
    case vbKeyUp:
        if (listIndex_ > 0)
            setListIndex(listIndex_ - 1);
        return;
    case vbKeyDown:
        if (listIndex_ + 1 < listCount())
            setListIndex(listIndex_ + 1);
        return;
    case vbKeyDelete:
        if (style_ == vbComboDropdownList || locked_)
            return;
        if (selLength_ > 0)
            cutSelection();
        else if (selStart_ < length)
            userEdit(text_.substr(0, utf8::offset(text_, selStart_)) +
                         text_.substr(utf8::offset(text_, selStart_ + 1)),
                     selStart_);
        return;
    case vbKeyLeft:
        selStart_ = std::max(0, selStart_ - 1);
        break;
    case vbKeyRight:
        selStart_ = selLength_ > 0 ? selStart_ + selLength_ : std::min(length, selStart_ + 1);
        break;
    case vbKeyHome:
        selStart_ = 0;
        break;
    case vbKeyEnd:
        selStart_ = length;
        break;
    default:
        return;
    }
    selLength_ = 0;
    notify(Property::Selection);
}

void ComboBox::pasteText(std::string_view text) {
    if (style_ == vbComboDropdownList || locked_)
        return;
    std::string_view piece = text;
    const std::size_t cut = piece.find_first_of("\r\n");
    if (cut != std::string_view::npos)
        piece = piece.substr(0, cut);
    const std::size_t b = utf8::offset(text_, selStart_);
    const std::size_t e = utf8::offset(text_, selStart_ + selLength_);
    userEdit(text_.substr(0, b) + std::string(piece) + text_.substr(e),
             selStart_ + utf8::length(piece));
}

void ComboBox::cutSelection() {
    if (style_ == vbComboDropdownList || locked_ || selLength_ == 0)
        return;
    const std::size_t b = utf8::offset(text_, selStart_);
    const std::size_t e = utf8::offset(text_, selStart_ + selLength_);
    userEdit(text_.substr(0, b) + text_.substr(e), selStart_);
}

void ComboBox::userClick() {}

} // namespace controls
