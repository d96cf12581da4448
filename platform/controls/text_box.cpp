// The text box's editing: see text_box.h. Typing, pasting and undoing respect Locked and
// MaxLength; code assignments do not.
#include "platform/controls/text_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/screen.h"
#include "platform/controls/utf8.h"

namespace controls {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

// A user's edit always raises Change; tellCode raises it only when the text changed.
void TextBox::tellEdit() {
    notify(Property::Text);
    fire(on().change);
}

void TextBox::tellCode(bool changed) {
    notify(Property::Text);
    if (changed)
        fire(on().change);
}

TextLines TextBox::shownLines() {
    return screen().host().textLines(*this);
}

void TextBox::setText(const std::string& v) {
    // Caret 0 puts the caret at the start; an unchanged text returns false, so there is no notify
    // and no Change.
    if (editor_.codeSets(v, 0))
        tellCode(true);
}

void TextBox::applyStyle(unsigned styles) {
    // The alignment is read before the bits are masked; a negative result leaves the alignment as
    // it was.
    const int alignment = styledAlignment(styles);
    // The text-box bits are masked off so that the base applies only the rest, and each of them
    // goes through its own setter below.
    Control::applyStyle(styles & ~(Locked | MultiLine | Password | RightAligned | Centred | Bold));
    if (styles & Locked)
        setLocked(true);
    if (styles & MultiLine) {
        setMultiLine(true);
        // The MultiLine style always brings a vertical scroll bar.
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
    // Locking forgets the history first, so edits made before the lock cannot be undone after it.
    if (v)
        editor_.forget();
    changeProperty(locked_, v, Property::Other);
}

void TextBox::setMaxLength(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    maxLength_ = v;
    notify(Property::Other);
}

void TextBox::setPasswordChar(const std::string& v) {
    // The limit counts UTF-8 characters, so one multi-byte character is accepted.
    if (utf8::length(v) > 1)
        raise(kInvalidPropertyValue);
    passwordChar_ = v;
    notify(Property::Text);
}

std::string TextBox::displayText() const {
    if (passwordChar_.empty())
        return text();
    std::string r;
    // The count is EditText's length in characters, so a CR LF shows as two password characters.
    const int n = editor_.text().length();
    for (int i = 0; i < n; ++i)
        r += passwordChar_;
    return r;
}

void TextBox::setSelStart(int v) {
    editor_.setSelStart(v);
    notify(Property::Selection);
}

void TextBox::setSelLength(int v) {
    editor_.setSelLength(v);
    notify(Property::Selection);
}

void TextBox::setSelText(const std::string& v) {
    // Change runs only when the replacement altered the text.
    tellCode(editor_.codeReplacesSelection(v));
}

void TextBox::typeCharacter(int keyAscii) {
    editor_.type(keyAscii);
}

void TextBox::pressNavigationKey(int keyCode, int shift) {
    editor_.pressKey(keyCode, shift);
}

void TextBox::pasteText(std::string_view text) {
    editor_.paste(text);
}

void TextBox::cutSelection() {
    editor_.cut();
}

void TextBox::focusEntered(bool byKeyboardOrCode) {
    editor_.focusEntered(byKeyboardOrCode);
}

} // namespace controls
