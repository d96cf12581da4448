// The editing that a text box and a drop-down combo share: the text with its caret and
// selection (EditText), the user's edits of it with what Ctrl+Z takes back and Ctrl+Y does
// again (EditHistory), the caret keys (by the lines the box shows in a multi-line box), pastes
// typed through KeyPress, and how code changing the text meets the history. Code forgets the
// user's edits, except while the control tells of one of them (its Change runs): what code
// changes then, such as the entry a combo completes the typing to, becomes part of that edit,
// so that one undo takes back the typing with what it caused. The control keeps its own rules
// (whether it takes edits, MaxLength, multi-line) and raises its own events.
#pragma once

#include "platform/controls/edit_history.h"
#include "platform/controls/edit_text.h"
#include "platform/controls/text_lines.h"

#include <string>
#include <string_view>

namespace controls {

class Control;

class TextEditor {
public:
    // The control that holds the text.
    class Owner {
    public:
        virtual Control& control() = 0;
        // Whether the user's edits are taken now (not Locked, not a drop-down list).
        virtual bool takesEdits() const = 0;
        virtual bool isMultiLine() const = 0;
        virtual int maxLengthOfEdits() const = 0;
        // The user's edit, an undo or a redo changed the text: the control tells of it
        // (Change). Code changing the text meanwhile is part of the edit.
        virtual void tellEdit() = 0;
        // The caret or the selection moved, the text staying as it was.
        virtual void tellSelection() = 0;
        // The lines the box shows (asked only of a multi-line box).
        virtual TextLines shownLines() = 0;

    protected:
        ~Owner() = default;
    };

    explicit TextEditor(Owner& owner) : owner_(owner) {}

    const EditText& text() const { return edit_; }

    // --- Code ----------------------------------------------------------------------------
    // Code sets the text with the caret at `caret`; an unchanged text keeps its caret. Whether
    // the text changed.
    bool codeSets(const std::string& text, int caret);
    // Code sets the text, all of it selected (an entry chosen).
    void codeSelectsAll(const std::string& text);
    // Code replaces the selection (SelText; MaxLength does not apply).
    bool codeReplacesSelection(std::string_view text);
    void setSelStart(int v) { edit_.setSelStart(v); }
    void setSelLength(int v) { edit_.setSelLength(v); }
    // Forgets the user's edits (the control locked).
    void forget() { history_.clear(); }

    // --- The user ------------------------------------------------------------------------
    // A typed character (KeyAscii), after KeyPress.
    void type(int keyAscii);
    // Delete, Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z, and the caret keys; any other key does nothing.
    void pressKey(int keyCode, int shift);
    void paste(std::string_view text);
    void cut();
    // The control got the focus: the history starts afresh. Entered by the keyboard or by
    // code, a one-line text is selected whole and a multi-line one gets the caret at its end,
    // so that one key does not replace it whole; entered by the mouse, the caret stays.
    void focusEntered(bool byKeyboardOrCode);

    // Whether a paste is typed: each pasted character offered to KeyPress and, unless
    // cancelled there, typed; one edit and one Change for the whole paste (typed_paste.h).
    bool pasteTyped() const { return pasteTyped_; }
    void setPasteTyped(bool v) { pasteTyped_ = v; }
    int pasteIndex() const { return pasteIndex_; }

private:
    enum class Telling { Nothing, Edit, Replay };

    // Takes the user's edit of the kind, and tells of it.
    void apply(const std::optional<EditText::Edit>& edit, EditHistory::Kind kind);
    void tell(Telling what);
    // Code has changed the text from `was`: part of the edit being told, or the history goes.
    void codeChanged(const std::string& was);
    void undo(bool redo);
    void typePasted(std::string_view text);

    Owner& owner_;
    EditText edit_;
    EditHistory history_;
    Telling telling_ = Telling::Nothing;
    bool pasteTyped_ = false;
    int pasteIndex_ = -1;
};

} // namespace controls
