// What the user's edits of one text or combo box can take back and do again. Each edit is kept
// as what it changed (the place, the characters it removed and those it put there, and the
// selection before and after), not as a copy of the whole text, so a long text edited often
// costs only its edits. Characters typed one after another at the caret are one edit, and so
// are characters erased one after another, so an undo takes back a run of typing. The box
// clears its history when it gets the focus and when code sets its text, so an undo never goes
// back past the text the box had when the user began.
#pragma once

#include "platform/controls/edit_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class EditHistory {
public:
    // A text with its selection, as an undo or a redo leaves it.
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
    // The kind of edit a key makes in `now`: a character starts or goes on a run of typing;
    // Backspace and Delete (`erases`) go on a run of erasing, or erase a selection as an edit
    // of its own.
    static Kind kindOfKey(const EditText& now, bool erases);

    // Called before the user's edit turns `now` into `after` with the caret at `afterCaret`:
    // keeps the edit (joined to a run of its kind where it goes on one) and forgets what could
    // be done again.
    void record(const EditText& now, std::string_view after, int afterCaret, Kind kind);
    // The same for an edit already made in place, from a copy of what was before it.
    void record(const State& before, const EditText& after, Kind kind);

    // The text and selection before the last edit, which moves to the redo side; none when
    // there is nothing to undo or the text would be longer than `maxLength` (> 0) allows.
    std::optional<State> undo(const EditText& now, int maxLength);
    // The text and selection after the edit last undone; none as for undo().
    std::optional<State> redo(const EditText& now, int maxLength);

    static State stateOf(const EditText& text);

private:
    struct Step {
        std::size_t at = 0; // byte where the edit starts
        std::string removed;
        std::string inserted;
        int anchorBefore = 0;
        int caretBefore = 0;
        int caretAfter = 0;
    };

    void add(std::string_view before, int anchor, int caret, int length, std::string_view after,
             int afterCaret, Kind kind);
    // Joins the step to the last one where both are of a run and the step goes on from it.
    bool joins(const Step& step, Kind kind);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    unsigned long clears_ = 0;
    // A run of typing or erasing that the next key of its kind joins: its caret and length
    // after it.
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
