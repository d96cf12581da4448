// The text box: single or multi-line text with a caret and a selection, Locked, MaxLength
// (limits typing and pasting only, 0 = no limit) and PasswordChar (display only). Positions
// and lengths count characters, a line break (CR LF) two, though the caret takes it as one.
// Assigning Text raises Change when the text changes. The editing is the TextEditor's, shared
// with the drop-down combo: the caret keys (in a multi-line box by the lines it shows), the
// user's edits since the box got the focus taken back (Ctrl+Z) and done again (Ctrl+Y,
// Ctrl+Shift+Z), each undo one edit with one Change, within MaxLength; code setting the text
// or locking the box forgets them. A box that filters its keys can have pastes typed: each
// pasted character then goes through KeyPress as a typed one does, so that a paste puts into
// the box nothing that typing could not.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/text_editor.h"

#include <string>
#include <string_view>

namespace controls {

enum ScrollBars : int {
    vbSBNone = 0,
    vbHorizontal = 1,
    vbVertical = 2,
    vbBoth = 3,
};

class TextBox : public Control, private TextEditor::Owner {
public:
    TextBox(Form& form, std::string name, int index = -1);

    const std::string& text() const { return editor_.text().text(); }
    // Puts the caret at the start; raises Change when the text changed. Never limited by
    // MaxLength.
    void setText(const std::string& v);

    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int v);
    int alignment() const { return alignment_; }
    void setAlignment(int v);
    bool locked() const { return locked_; }
    void setLocked(bool v);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int v);
    // "" or one character shown in place of each character typed.
    const std::string& passwordChar() const { return passwordChar_; }
    void setPasswordChar(const std::string& v);
    // What the box shows: the text, or one password character per character.
    std::string displayText() const;

    // Locked, MultiLine (with a vertical scroll bar), Password ("*"), RightAligned, Centred
    // and Bold.
    void applyStyle(unsigned styles) override;

    // Caret and selection, in characters. SelStart assignment sets SelLength 0.
    int selStart() const { return editor_.text().selStart(); }
    // Where the selection began, and its moving end; equal when nothing is selected.
    int selAnchor() const { return editor_.text().anchor(); }
    int selCaret() const { return editor_.text().caret(); }
    void setSelStart(int v);
    int selLength() const { return editor_.text().selLength(); }
    void setSelLength(int v);
    std::string selText() const { return editor_.text().selText(); }
    // Replaces the selection by the text (by code: MaxLength does not apply); raises Change.
    void setSelText(const std::string& v);

    // Whether a paste is typed: each pasted character is offered to KeyPress and, unless
    // cancelled there, typed (within MaxLength); the characters typed are one edit, with one
    // Change at the paste's end, and KeyPress sees the text as typed so far; a line break
    // starts a new line in a multi-line box and ends the paste in a one-line box; other
    // control characters are dropped, a paste carrying no keys. The paste ends early when the
    // box loses the focus or is locked meanwhile. Off: the text is inserted whole, without
    // KeyPress.
    bool pasteTyped() const { return editor_.pasteTyped(); }
    void setPasteTyped(bool v) { editor_.setPasteTyped(v); }
    // While a typed paste offers a character to KeyPress: how many characters it offered
    // before this one (0 for its first); -1 at any other time.
    int pasteIndex() const { return editor_.pasteIndex(); }

    void typeCharacter(int keyAscii) override;
    void pressNavigationKey(int keyCode, int shift) override;
    void pasteText(std::string_view text) override;
    void cutSelection() override;
    void focusEntered(bool byKeyboardOrCode) override;

private:
    // TextEditor::Owner
    Control& control() override { return *this; }
    bool takesEdits() const override { return !locked_; }
    bool isMultiLine() const override { return multiLine_; }
    int maxLengthOfEdits() const override { return maxLength_; }
    void tellEdit() override;
    void tellSelection() override { notify(Property::Selection); }
    TextLines shownLines() override;
    // Code changed the text (or not): the view is told, Change runs when it changed.
    void tellCode(bool changed);

    TextEditor editor_{*this};
    bool multiLine_ = false;
    int scrollBars_ = vbSBNone;
    int alignment_ = vbLeftJustify;
    bool locked_ = false;
    int maxLength_ = 0;
    std::string passwordChar_;
};

} // namespace controls
