// The combo box: see combo_box.h. Three ways to change it, with their events: choosing an
// entry (Click only), assigning the text (Change; the selection drops silently), and the
// user's edit (the selection drops silently, then Change).
#include "platform/controls/combo_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"
#include "platform/runtime/text.h"

namespace controls {

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ItemsControl(form, ControlKind::ComboBox, std::move(name), index) {}

void ComboBox::setStyle(int v) {
    if (v != vbComboDropdown && v != vbComboSimple && v != vbComboDropdownList)
        raise(kInvalidPropertyValue);
    style_ = v;
    notify(Property::Other);
}

void ComboBox::applyStyle(unsigned styles) {
    ItemsControl::applyStyle(styles & ~Locked);
    if (styles & Locked)
        setLocked(true);
}

// Locking first calls editor_.forget(); unlocking leaves the editor as it is.
void ComboBox::setLocked(bool v) {
    if (v)
        editor_.forget();
    locked_ = v;
    notify(Property::Other);
}

// Only a drop-down list empties its text when its chosen entry goes; an editable combo keeps the
// text it shows.
void ComboBox::currentEntryRemoved() {
    if (style_ == vbComboDropdownList)
        editor_.codeSets("", 0);
}

void ComboBox::entriesCleared() {
    editor_.codeSets("", 0);
}

// listIndexChanges decides whether anything happens, so an unchanged index returns before any
// notification or Click. The text follows the entry, with -1 giving an empty string, and Click
// fires only after both notifications.
void ComboBox::setListIndex(int v) {
    if (!listIndexChanges(v))
        return;
    listIndex_ = v;
    editor_.codeSelectsAll(v >= 0 ? items_.at(v).text : std::string());
    notify(Property::ListIndex);
    notify(Property::Text);
    fire(on().click);
}

// A drop-down list takes no free text. The first entry matching with letter case ignored is chosen
// through setListIndex, so Click follows and Change does not. For example, with entries "Red" and
// "red", assigning "RED" picks 0. An empty string selects -1; other unmatched text raises
// kTextReadOnly.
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
    // tellEdit runs only when codeSets reports a change, so an equal assignment raises no Change.
    if (editor_.codeSets(v, 0))
        tellEdit();
}

void ComboBox::tellEdit() {
    // The index is written directly rather than through setListIndex, so the selection drops
    // without Click.
    listIndex_ = -1;
    notify(Property::ListIndex);
    notify(Property::Text);
    fire(on().change);
}

void ComboBox::userChoose(int index) {
    requireEntry(index);
    setListIndex(index);
}

void ComboBox::setSelStart(int v) {
    editor_.setSelStart(v);
    notify(Property::Selection);
}

void ComboBox::setSelLength(int v) {
    editor_.setSelLength(v);
    notify(Property::Selection);
}

void ComboBox::setSelText(const std::string& v) {
    if (style_ == vbComboDropdownList)
        raise(kTextReadOnly);
    if (editor_.codeReplacesSelection(v))
        tellEdit();
}

void ComboBox::typeCharacter(int keyAscii) {
    if (style_ == vbComboDropdownList) {
        // A character chooses the next entry that begins with it.
        const int i = items_.findPrefixAfter(utf8::encode(keyAscii), listIndex_);
        if (i >= 0)
            setListIndex(i);
        return;
    }
    editor_.type(keyAscii);
}

// Up and Down step through the entries and stop at either end with no event. From -1, Down picks
// entry 0 and Up does nothing. All other keys go to the editor.
void ComboBox::pressNavigationKey(int keyCode, int shift) {
    switch (keyCode) {
    case vbKeyUp:
        if (listIndex_ > 0)
            setListIndex(listIndex_ - 1);
        return;
    case vbKeyDown:
        if (listIndex_ + 1 < listCount())
            setListIndex(listIndex_ + 1);
        return;
    default:
        editor_.pressKey(keyCode, shift);
    }
}

void ComboBox::pasteText(std::string_view text) {
    editor_.paste(text);
}

void ComboBox::cutSelection() {
    editor_.cut();
}

void ComboBox::userClick() {}

void ComboBox::focusEntered(bool byKeyboardOrCode) {
    editor_.focusEntered(byKeyboardOrCode);
}

} // namespace controls
