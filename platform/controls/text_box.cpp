// The text box's editing: see text_box.h. Typing and pasting respect Locked and MaxLength;
// code assignments do not.
#include "platform/controls/text_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/typed_paste.h"
#include "platform/controls/utf8.h"

namespace controls {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

void TextBox::changeText(const std::optional<EditText::Edit>& edit) {
    if (!edit)
        return;
    const bool changed = edit->text != edit_.text();
    edit_.assign(edit->text, edit->caret);
    notify(Property::Text);
    if (changed)
        fire(on().change);
}

void TextBox::setText(const std::string& v) {
    if (v != edit_.text())
        changeText(EditText::Edit{v, 0});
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
    changeText(edit_.replacingSelection(v));
}

void TextBox::typeCharacter(int keyAscii) {
    if (!locked_)
        changeText(edit_.typing(keyAscii, multiLine_, maxLength_));
}

void TextBox::pressNavigationKey(int keyCode, int shift) {
    if (keyCode == vbKeyDelete) {
        if (!locked_)
            changeText(edit_.deleting());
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
        changeText(edit_.pasting(text, multiLine_, maxLength_));
}

void TextBox::typePasted(std::string_view text) {
    bool changed = false;
    typePaste(
        *this, text, multiLine_, [this] { return !locked_; }, pasteIndex_,
        [&](int key) { changed |= !locked_ && edit_.typeInPlace(key, multiLine_, maxLength_); });
    if (!changed)
        return;
    notify(Property::Text);
    fire(on().change);
}

void TextBox::cutSelection() {
    if (!locked_)
        changeText(edit_.cutting());
}

void TextBox::selectOnEntry() {
    edit_.selectAll();
    notify(Property::Selection);
}

} // namespace controls
