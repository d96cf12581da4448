// The editing a text box and a drop-down combo share: see text_editor.h.
#include "platform/controls/text_editor.h"

#include "platform/controls/keys.h"
#include "platform/controls/typed_paste.h"

namespace controls {

void TextEditor::codeChanged(const std::string& was) {
    // A code change made while the owner tells of a user's edit joins the last history entry, so
    // one undo takes back both. Outside any telling, every code call clears the history, even one
    // that leaves the text unchanged. Inside an undo's Change, only a real change clears it.
    const bool changed = was != edit_.text();
    if (telling_ == Telling::Edit)
        history_.extendLast(was, edit_);
    // An undo's own Change that leaves the text as the undo put it keeps what can be redone.
    else if (telling_ == Telling::Nothing || changed)
        history_.clear();
}

bool TextEditor::codeSets(const std::string& text, int caret) {
    const std::string was = edit_.text();
    // An unchanged text is not reassigned, so its caret and selection stay.
    if (text != was)
        edit_.assign(text, caret);
    codeChanged(was);
    return text != was;
}

void TextEditor::codeSelectsAll(const std::string& text) {
    const std::string was = edit_.text();
    edit_.assignSelected(text);
    codeChanged(was);
}

bool TextEditor::codeReplacesSelection(std::string_view text) {
    const std::optional<EditText::Edit> edit = edit_.replacingSelection(text);
    // With no edit to make it returns false without touching the text or the history.
    return edit && codeSets(edit->text, edit->caret);
}

void TextEditor::tell(Telling what) {
    const Telling outer = telling_;
    telling_ = what;
    // The guard restores the outer value on any exit. A Change handler that starts its own telling
    // therefore leaves the outer one as it found it.
    struct Restore {
        Telling& slot;
        Telling value;
        ~Restore() { slot = value; }
    } restore{telling_, outer};
    owner_.tellEdit();
    // editTold runs after tellEdit, so the history takes the text as the Change handler left it.
    if (what == Telling::Edit)
        history_.editTold(edit_);
}

void TextEditor::apply(const std::optional<EditText::Edit>& edit, EditHistory::Kind kind) {
    if (!edit)
        return;
    // The same text means that only the caret or selection moved: there is no history entry and no
    // Change.
    if (edit->text == edit_.text()) {
        edit_.assign(edit->text, edit->caret);
        owner_.tellSelection();
        return;
    }
    // Recording comes before the assignment because the entry takes edit_ as it was before the
    // edit.
    history_.record(edit_, edit->text, edit->caret, kind);
    edit_.assign(edit->text, edit->caret);
    tell(Telling::Edit);
}

void TextEditor::type(int keyAscii) {
    if (owner_.takesEdits())
        apply(edit_.typing(keyAscii, owner_.isMultiLine(), owner_.maxLengthOfEdits()),
              EditHistory::kindOfKey(edit_, keyAscii == kAsciiBackspace));
}

void TextEditor::undo(bool redo) {
    if (!owner_.takesEdits())
        return;
    const int maxLength = owner_.maxLengthOfEdits();
    std::optional<EditHistory::State> s =
        redo ? history_.redo(edit_, maxLength) : history_.undo(edit_, maxLength);
    if (!s)
        return;
    const bool changed = s->text != edit_.text();
    // The anchor and caret are restored too, so the selection comes back with the text.
    edit_.assign(std::move(s->text), s->anchor, s->caret);
    if (changed)
        tell(Telling::Replay);
    else
        owner_.tellSelection();
}

void TextEditor::pressKey(int keyCode, int shift) {
    // Undo and redo keys are checked before Delete and the caret keys.
    if (isUndoKey(keyCode, shift) || isRedoKey(keyCode, shift)) {
        undo(isRedoKey(keyCode, shift));
        return;
    }
    if (keyCode == vbKeyDelete) {
        if (owner_.takesEdits())
            apply(edit_.deleting(), EditHistory::kindOfKey(edit_, true));
        return;
    }
    std::optional<TextLines> lines;
    // Lines are laid out only for a multi-line box and a key that moves by lines.
    if (owner_.isMultiLine() && EditText::movesByLines(keyCode, shift))
        lines = owner_.shownLines();
    if (edit_.moveCaret(keyCode, shift, lines ? &*lines : nullptr))
        owner_.tellSelection();
}

void TextEditor::paste(std::string_view text) {
    if (!owner_.takesEdits())
        return;
    if (pasteTyped_)
        typePasted(text);
    else
        apply(edit_.pasting(text, owner_.isMultiLine(), owner_.maxLengthOfEdits()),
              EditHistory::Kind::Other);
}

void TextEditor::typePasted(std::string_view text) {
    // The state before the paste is taken first, because typeInPlace changes edit_ without
    // recording.
    EditHistory::State before = EditHistory::stateOf(edit_);
    // If the history is cleared during the paste, the old state is not recorded, because it would
    // undo past the clear.
    const unsigned long clears = history_.clears();
    const bool multiLine = owner_.isMultiLine();
    bool changed = false;
    typePaste(
        owner_.control(), text, multiLine, [this] { return owner_.takesEdits(); }, pasteIndex_,
        [&](int key) {
            changed |=
                owner_.takesEdits() && edit_.typeInPlace(key, multiLine, owner_.maxLengthOfEdits());
        });
    if (!changed)
        return;
    if (history_.clears() == clears)
        history_.record(before, edit_, EditHistory::Kind::Other);
    tell(Telling::Edit);
}

void TextEditor::cut() {
    if (owner_.takesEdits())
        apply(edit_.cutting(), EditHistory::Kind::Other);
}

void TextEditor::focusEntered(bool byKeyboardOrCode) {
    // The history starts afresh on every focus entry, whatever its cause.
    history_.clear();
    if (!byKeyboardOrCode)
        return;
    if (owner_.isMultiLine())
        edit_.setSelStart(edit_.length());
    else
        edit_.selectAll();
    owner_.tellSelection();
}

} // namespace controls
