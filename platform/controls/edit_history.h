// What the user's edits of one text or combo box can take back and do again. Each edit is kept
// as what it changed (the place, the characters it removed and those it put there, and the
// selection before and after), not as a copy of the whole text, so a long text edited often
// costs only its edits. Characters typed one after another at the caret are one edit, and so
// are characters erased one after another, so an undo takes back a run of typing. The box
// clears its history when it gets the focus and when code sets its text, so an undo never goes
// back past the text the box had when the user began; code changing the text while the box
// tells of a user's edit extends that edit instead. An undo or redo that MaxLength refuses is
// passed over: it goes together with the next edit whose text fits.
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
    // A text with its caret, as an undo or a redo leaves it: after what it put back.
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
    // Code turned the text that the last edit left (`was`) into `now`: the last edit now ends
    // there. Nothing when there is no edit to extend.
    void extendLast(std::string_view was, const EditText& now);
    // The box has told of the last edit, which leaves `now`: a run of typing or erasing goes
    // on from there.
    void editTold(const EditText& now);

    // The text before the last edit, which moves to the redo side, the caret after what the
    // undo put back; none when there is nothing to undo. An edit whose undo would make the
    // text longer than `maxLength` (> 0) allows is taken back together with the edits before
    // it, up to the first that leaves a text that fits; none when no such edit is left.
    std::optional<State> undo(const EditText& now, int maxLength);
    // The text after the edit last undone, the caret after what it put back; MaxLength as for
    // undo().
    std::optional<State> redo(const EditText& now, int maxLength);

    static State stateOf(const EditText& text);

private:
    struct Step {
        std::size_t at = 0; // byte where the edit starts
        std::string removed;
        std::string inserted;
    };

    void add(std::string_view before, int anchor, int caret, int length, std::string_view after,
             int afterCaret, Kind kind);
    // What turns `before` into `after`: the bytes between their common start and common end.
    static Step difference(std::string_view before, std::string_view after);
    // The text before and after a step, from the text after or before it.
    static std::string textBefore(const Step& step, std::string after);
    static std::string textAfter(const Step& step, std::string before);
    // Joins the step to the last one where both are of a run and the step goes on from it,
    // characters typed or erased in a row at once, any other run from the texts.
    bool joins(const Step& step, Kind kind, std::string_view before, std::string_view after);
    // Takes back (or does again) steps from the back of `from`, as many as it takes to leave a
    // text within `maxLength`, moving them as one step onto `to`.
    std::optional<State> replay(std::vector<Step>& from, std::vector<Step>& to, const EditText& now,
                                int maxLength, bool back);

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
