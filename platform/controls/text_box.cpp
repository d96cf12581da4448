// The text box's editing: see text_box.h. Typing and pasting respect Locked and MaxLength;
// code assignments do not.
#include "platform/controls/text_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

#include <algorithm>

namespace controls {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

void TextBox::changeText(std::string v, int caret) {
    const bool changed = v != text_;
    text_ = std::move(v);
    selStart_ = std::clamp(caret, 0, utf8::length(text_));
    selLength_ = 0;
    notify(Property::Text);
    if (changed)
        fire(on().change);
}

void TextBox::setText(const std::string& v) {
    if (v != text_)
        changeText(v, 0);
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
    if (v == locked_)
        return;
    locked_ = v;
    notify(Property::Other);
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
        return text_;
    std::string r;
    const int n = utf8::length(text_);
    for (int i = 0; i < n; ++i)
        r += passwordChar_;
    return r;
}

void TextBox::setSelStart(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    selStart_ = std::min(v, utf8::length(text_));
    selLength_ = 0;
    notify(Property::Selection);
}

void TextBox::setSelLength(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    selLength_ = std::min(v, utf8::length(text_) - selStart_);
    notify(Property::Selection);
}

std::string TextBox::selText() const {
    return utf8::slice(text_, selStart_, selLength_);
}

void TextBox::setSelText(const std::string& v) {
    replaceSelection(v, false);
}

void TextBox::replaceSelection(std::string_view insert, bool limited) {
    const int length = utf8::length(text_);
    std::string piece(insert);
    if (limited && maxLength_ > 0) {
        const int room = maxLength_ - (length - selLength_);
        if (room <= 0)
            return;
        if (utf8::length(piece) > room)
            piece = utf8::slice(piece, 0, room);
    }
    const std::size_t b = utf8::offset(text_, selStart_);
    const std::size_t e = utf8::offset(text_, selStart_ + selLength_);
    std::string v = text_.substr(0, b) + piece + text_.substr(e);
    changeText(std::move(v), selStart_ + utf8::length(piece));
}

void TextBox::typeCharacter(int keyAscii) {
    if (locked_)
        return;
    if (keyAscii == kAsciiBackspace) {
        if (selLength_ == 0) {
            if (selStart_ == 0)
                return;
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection("", false);
        return;
    }
    if (keyAscii == kAsciiEnter || keyAscii == kAsciiLineFeed) {
        if (multiLine_)
            replaceSelection("\r\n", true);
        return;
    }
    if (keyAscii < 32 || keyAscii == 127)
        return;
    replaceSelection(utf8::encode(keyAscii), true);
}

void TextBox::pressNavigationKey(int keyCode, int) {
    const int length = utf8::length(text_);
    switch (keyCode) {
    case vbKeyDelete:
        if (locked_)
            return;
        if (selLength_ == 0) {
            if (selStart_ >= length)
                return;
            selLength_ = 1;
        }
        replaceSelection("", false);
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

void TextBox::pasteText(std::string_view text) {
    if (locked_)
        return;
    std::string_view piece = text;
    if (!multiLine_) {
        // A one-line box takes the pasted text up to its first line break.
        const std::size_t cut = piece.find_first_of("\r\n");
        if (cut != std::string_view::npos)
            piece = piece.substr(0, cut);
    }
    replaceSelection(piece, true);
}

void TextBox::cutSelection() {
    if (locked_ || selLength_ == 0)
        return;
    replaceSelection("", false);
}

} // namespace controls
