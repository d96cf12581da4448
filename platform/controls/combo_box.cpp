// The combo box: see combo_box.h. Three ways to change it, with their events: choosing an
// entry (Click only), assigning the text (Change; the selection drops silently), and the
// user's edit (the selection drops silently, then Change).
#include "platform/controls/combo_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/typed_paste.h"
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

void ComboBox::setLocked(bool v) {
    if (v)
        history_.clear();
    locked_ = v;
    notify(Property::Other);
}

void ComboBox::currentEntryRemoved() {
    if (style_ == vbComboDropdownList) {
        history_.clear();
        edit_.assign("", 0);
    }
}

void ComboBox::entriesCleared() {
    history_.clear();
    edit_.assign("", 0);
}

void ComboBox::setListIndex(int v) {
    if (!listIndexChanges(v))
        return;
    listIndex_ = v;
    history_.clear();
    edit_.assignSelected(v >= 0 ? items_.at(v).text : std::string());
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
    history_.clear();
    userEdit(EditText::Edit{v, 0}, std::nullopt);
}

void ComboBox::userEdit(const std::optional<EditText::Edit>& edit,
                        std::optional<EditHistory::Kind> kind) {
    if (!edit || edit->text == edit_.text())
        return;
    if (kind)
        history_.record(edit_, edit->text, edit->caret, *kind);
    else
        history_.clear();
    edit_.assign(edit->text, edit->caret);
    tellUserEdit();
}

void ComboBox::undo(bool redo) {
    if (!editable())
        return;
    std::optional<EditHistory::State> s = redo ? history_.redo(edit_, 0) : history_.undo(edit_, 0);
    if (!s)
        return;
    const bool changed = s->text != edit_.text();
    edit_.assign(std::move(s->text), s->anchor, s->caret);
    if (changed)
        tellUserEdit();
    else
        notify(Property::Selection);
}

void ComboBox::tellUserEdit() {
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
    edit_.setSelStart(v);
    notify(Property::Selection);
}

void ComboBox::setSelLength(int v) {
    edit_.setSelLength(v);
    notify(Property::Selection);
}

void ComboBox::setSelText(const std::string& v) {
    if (style_ == vbComboDropdownList)
        raise(kTextReadOnly);
    userEdit(edit_.replacingSelection(v), std::nullopt);
}

void ComboBox::typeCharacter(int keyAscii) {
    if (style_ == vbComboDropdownList) {
        // A character chooses the next entry that begins with it.
        const int i = items_.findPrefixAfter(utf8::encode(keyAscii), listIndex_);
        if (i >= 0)
            setListIndex(i);
        return;
    }
    if (!locked_)
        userEdit(edit_.typing(keyAscii, false, 0),
                 EditHistory::kindOfKey(edit_, keyAscii == kAsciiBackspace));
}

void ComboBox::pressNavigationKey(int keyCode, int shift) {
    if (isUndoKey(keyCode, shift) || isRedoKey(keyCode, shift)) {
        undo(isRedoKey(keyCode, shift));
        return;
    }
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
        if (editable())
            userEdit(edit_.deleting(), EditHistory::kindOfKey(edit_, true));
        return;
    default:
        if (edit_.moveCaret(keyCode, shift))
            notify(Property::Selection);
    }
}

void ComboBox::pasteText(std::string_view text) {
    if (!editable())
        return;
    if (!pasteTyped_) {
        userEdit(edit_.pasting(text, false, 0), EditHistory::Kind::Other);
        return;
    }
    EditHistory::State before = EditHistory::stateOf(edit_);
    const unsigned long clears = history_.clears();
    bool changed = false;
    typePaste(
        *this, text, false, [this] { return editable(); }, pasteIndex_,
        [&](int key) { changed |= editable() && edit_.typeInPlace(key, false, 0); });
    if (!changed)
        return;
    if (history_.clears() == clears)
        history_.record(before, edit_, EditHistory::Kind::Other);
    tellUserEdit();
}

void ComboBox::cutSelection() {
    if (editable())
        userEdit(edit_.cutting(), EditHistory::Kind::Other);
}

void ComboBox::userClick() {}

void ComboBox::focusEntered(bool byKeyboardOrCode) {
    history_.clear();
    if (!byKeyboardOrCode)
        return;
    edit_.selectAll();
    notify(Property::Selection);
}

} // namespace controls
