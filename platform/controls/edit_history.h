// What the user's edits of one text or combo box can take back and do again: the text and
// selection before each edit (Ctrl+Z), and those an undo left (Ctrl+Y, Ctrl+Shift+Z). Characters
// typed one after another at the caret are one edit, so an undo takes back a run of typing. The
// box clears its history when it gets the focus and when code sets its text, so an undo never
// goes back past the text the box had when the user began.
#pragma once

#include "platform/controls/edit_text.h"

#include <optional>
#include <string>
#include <vector>

namespace controls {

class EditHistory {
public:
    // A text with its selection, as it stood.
    struct State {
        std::string text;
        int anchor = 0;
        int caret = 0;
    };

    // What an edit was: characters typed one after another at the caret join into one edit,
    // and so do characters erased one after another (Backspace or Delete without a selection);
    // anything else is an edit of its own.
    enum class Kind { Typing, Erasing, Other };

    void clear();
    // Counts the clears, so that an edit spanning handlers can tell that code set the text
    // meanwhile.
    unsigned long clears() const { return clears_; }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // Called before the user's edit changes `now`: remembers it (unless the edit goes on a run
    // of its kind) and forgets what could be done again.
    void recording(const EditText& now, Kind kind);
    // Called after the edit: where a run stands, so that the next key of its kind joins it.
    void recorded(const EditText& now, Kind kind);
    // Remembers a state taken before an edit that has changed the text since.
    void push(State before);

    // The state to go back to, with `now` kept for a redo; none when there is nothing to undo
    // or the state is longer than `maxLength` (> 0) allows.
    std::optional<State> undo(const EditText& now, int maxLength);
    // The state an undo left, with `now` kept for an undo; none as for undo().
    std::optional<State> redo(const EditText& now, int maxLength);

    static State stateOf(const EditText& text);

private:
    static std::optional<State> step(std::vector<State>& from, std::vector<State>& to,
                                     const EditText& now, int maxLength);

    std::vector<State> undo_;
    std::vector<State> redo_;
    // A run of typing or erasing that the next key of its kind joins: its caret and length
    // after it.
    unsigned long clears_ = 0;
    bool runOpen_ = false;
    Kind runKind_ = Kind::Other;
    int runCaret_ = 0;
    int runLength_ = 0;
};

// Whether a key with its shift bits is the undo key (Ctrl+Z) or a redo key (Ctrl+Y,
// Ctrl+Shift+Z).
bool isUndoKey(int keyCode, int shift);
bool isRedoKey(int keyCode, int shift);

} // namespace controls
