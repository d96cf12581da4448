// The editable text of a text box or a drop-down combo: the text with its caret and selection
// (in characters), and what each user edit would make of them. It raises no event: the control
// that holds it applies an edit with its own event rules, so a text box and a combo edit alike
// while each keeps what it tells the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace controls {

class EditText {
public:
    // A text to apply, with the caret to put after it.
    struct Edit {
        std::string text;
        int caret;
    };

    const std::string& text() const { return text_; }
    int length() const;
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    std::string selText() const;

    // Takes the text with the caret kept within it and nothing selected.
    void assign(std::string text, int caret);
    // Takes the text, all of it selected.
    void assignSelected(std::string text);
    // SelStart clamps to the text and drops the selection; SelLength clamps to what follows
    // the caret. Negative values raise 380.
    void setSelStart(int v);
    void setSelLength(int v);
    // Left, Right, Home and End: moves the caret and drops the selection. False (nothing
    // moved) for any other key.
    bool moveCaret(int keyCode);

    // The selection replaced by `insert`; with a MaxLength (> 0), `insert` is cut to the room
    // left, and there is no edit when there is none.
    std::optional<Edit> replacingSelection(std::string_view insert, int maxLength = 0) const;
    // A typed character (KeyAscii): Backspace, Enter (a line break where `multiLine`, else
    // nothing) or a printable character, within MaxLength.
    std::optional<Edit> typing(int keyAscii, bool multiLine, int maxLength) const;
    // Delete: the selection, or else the character after the caret.
    std::optional<Edit> deleting() const;
    // Pasted text, up to its first line break unless `multiLine`, within MaxLength.
    std::optional<Edit> pasting(std::string_view text, bool multiLine, int maxLength) const;
    // The selection removed; no edit when nothing is selected.
    std::optional<Edit> cutting() const;

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace controls
