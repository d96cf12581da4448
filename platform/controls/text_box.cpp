// The text box's editing: see text_box.h. Typing, pasting and undoing respect Locked and
// MaxLength; code assignments do not.
#include "platform/controls/text_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/typed_paste.h"
#include "platform/controls/utf8.h"

namespace controls {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

void TextBox::changeText(const std::optional<EditText::Edit>& edit,
                         std::optional<EditHistory::Kind> kind) {
    if (!edit)
        return;
    const bool changed = edit->text != edit_.text();
    if (!kind)
        history_.clear();
    else if (changed)
        history_.record(edit_, edit->text, edit->caret, *kind);
    edit_.assign(edit->text, edit->caret);
    notify(Property::Text);
    if (changed)
        fire(on().change);
}

void TextBox::setText(const std::string& v) {
    if (v != edit_.text())
        changeText(EditText::Edit{v, 0}, std::nullopt);
    else
        history_.clear();
}

void TextBox::applyStyle(unsigned styles) {
    const int alignment = styledAlignment(styles);
    Control::applyStyle(styles & ~(Locked | MultiLine | Password | RightAligned | Centred | Bold));
    if (styles & Locked)
        setLocked(true);
    if (styles & MultiLine) {
        setMultiLine(true);
        setScrollBars(vbVertical);
    }
    if (styles & Password)
        setPasswordChar("*");
    if (alignment >= 0)
        setAlignment(alignment);
    if (styles & Bold)
        setFontBold(true);
}

void TextBox::setMultiLine(bool v) {
    multiLine_ = v;
    notify(Property::Other);
}

void TextBox::setScrollBars(int v) {
    if (v < vbSBNone || v > vbBoth)
        raise(kInvalidPropertyValue);
    scrollBars_ = v;
    notify(Property::Other);
}

void TextBox::setAlignment(int v) {
    if (v < vbLeftJustify || v > vbCenter)
        raise(kInvalidPropertyValue);
    alignment_ = v;
    notify(Property::Other);
}

void TextBox::setLocked(bool v) {
    if (v)
        history_.clear();
    changeProperty(locked_, v, Property::Other);
}

void TextBox::setMaxLength(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    maxLength_ = v;
    notify(Property::Other);
}

void TextBox::setPasswordChar(const std::string& v) {
    if (utf8::length(v) > 1)
        raise(kInvalidPropertyValue);
    passwordChar_ = v;
    notify(Property::Text);
}

std::string TextBox::displayText() const {
    if (passwordChar_.empty())
        return edit_.text();
    std::string r;
    const int n = edit_.length();
    for (int i = 0; i < n; ++i)
        r += passwordChar_;
    return r;
}

void TextBox::setSelStart(int v) {
    edit_.setSelStart(v);
    notify(Property::Selection);
}

void TextBox::setSelLength(int v) {
    edit_.setSelLength(v);
    notify(Property::Selection);
}

void TextBox::setSelText(const std::string& v) {
    changeText(edit_.replacingSelection(v), std::nullopt);
}

void TextBox::typeCharacter(int keyAscii) {
    if (!locked_)
        changeText(edit_.typing(keyAscii, multiLine_, maxLength_),
                   EditHistory::kindOfKey(edit_, keyAscii == kAsciiBackspace));
}

void TextBox::undo(bool redo) {
    if (locked_)
        return;
    std::optional<EditHistory::State> s =
        redo ? history_.redo(edit_, maxLength_) : history_.undo(edit_, maxLength_);
    if (!s)
        return;
    const bool changed = s->text != edit_.text();
    edit_.assign(std::move(s->text), s->anchor, s->caret);
    notify(Property::Text);
    if (changed)
        fire(on().change);
}

void TextBox::pressNavigationKey(int keyCode, int shift) {
    if (isUndoKey(keyCode, shift) || isRedoKey(keyCode, shift)) {
        undo(isRedoKey(keyCode, shift));
    } else if (keyCode == vbKeyDelete) {
        if (!locked_)
            changeText(edit_.deleting(), EditHistory::kindOfKey(edit_, true));
    } else if (edit_.moveCaret(keyCode, shift)) {
        notify(Property::Selection);
    }
}

void TextBox::pasteText(std::string_view text) {
    if (locked_)
        return;
    if (pasteTyped_)
        typePasted(text);
    else
        changeText(edit_.pasting(text, multiLine_, maxLength_), EditHistory::Kind::Other);
}

void TextBox::typePasted(std::string_view text) {
    EditHistory::State before = EditHistory::stateOf(edit_);
    const unsigned long clears = history_.clears();
    bool changed = false;
    typePaste(
        *this, text, multiLine_, [this] { return !locked_; }, pasteIndex_,
        [&](int key) { changed |= !locked_ && edit_.typeInPlace(key, multiLine_, maxLength_); });
    if (!changed)
        return;
    if (history_.clears() == clears)
        history_.record(before, edit_, EditHistory::Kind::Other);
    notify(Property::Text);
    fire(on().change);
}

void TextBox::cutSelection() {
    if (!locked_)
        changeText(edit_.cutting(), EditHistory::Kind::Other);
}

void TextBox::focusEntered(bool byKeyboardOrCode) {
    history_.clear();
    if (!byKeyboardOrCode)
        return;
    // A multi-line box holds text that one key must not replace whole.
    if (multiLine_)
        edit_.setSelStart(edit_.length());
    else
        edit_.selectAll();
    notify(Property::Selection);
}

} // namespace controls
