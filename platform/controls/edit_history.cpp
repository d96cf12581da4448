// The undo and redo history of a box's edits: see edit_history.h.
#include "platform/controls/edit_history.h"

#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

#include <algorithm>

namespace controls {

namespace {
// Only Shift, Ctrl and Alt take part in the comparisons below; any other bit in `shift` is
// ignored.
constexpr int kModifiers = kShiftMask | kCtrlMask | kAltMask;

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

// Ctrl alone: Ctrl+Shift+Z is redo, and Ctrl+Alt+Z is neither.
bool isUndoKey(int keyCode, int shift) {
    return keyCode == vbKeyZ && (shift & kModifiers) == kCtrlMask;
}

bool isRedoKey(int keyCode, int shift) {
    return (keyCode == vbKeyY && (shift & kModifiers) == kCtrlMask) ||
           (keyCode == vbKeyZ && (shift & kModifiers) == (kCtrlMask | kShiftMask));
}

EditHistory::Kind EditHistory::kindOfKey(const EditText& now, bool erases) {
    if (!erases)
        return Kind::Typing;
    // Erasing a selection is Other, so it never joins a run of Backspace or Delete.
    return now.selLength() > 0 ? Kind::Other : Kind::Erasing;
}

EditHistory::State EditHistory::stateOf(const EditText& text) {
    return {text.text(), text.anchor(), text.caret()};
}

void EditHistory::clear() {
    undo_.clear();
    redo_.clear();
    runOpen_ = false;
    // The count only grows, so a caller holding an older value can tell that a clear came between.
    ++clears_;
}

void EditHistory::record(const EditText& now, std::string_view after, int afterCaret, Kind kind) {
    add(now.text(), now.anchor(), now.caret(), now.length(), after, afterCaret, kind);
}

void EditHistory::record(const State& before, const EditText& after, Kind kind) {
    add(before.text, before.anchor, before.caret, utf8::length(before.text), after.text(),
        after.caret(), kind);
}

// For "abcd" to "abXd": prefix 2, suffix 1, so the step is at 2, removed "c", inserted "X".
EditHistory::Step EditHistory::difference(std::string_view before, std::string_view after) {
    // Each end kept to whole characters.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(shorter),
                      after.begin())
            .first -
        before.begin());
    // A mismatch inside a multi-byte character moves the start back to that character's first
    // byte.
    while (prefix > 0 && prefix < before.size() && continuationByte(before[prefix]))
        --prefix;
    std::size_t suffix = 0;
    // The suffix stops where the prefix ends, so the two never overlap: "aa" to "aaa" gives prefix
    // 2, suffix 0, inserted "a" at 2.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && continuationByte(before[before.size() - suffix]))
        --suffix;
    return {prefix, std::string(before.substr(prefix, before.size() - prefix - suffix)),
            std::string(after.substr(prefix, after.size() - prefix - suffix))};
}

std::string EditHistory::textBefore(const Step& step, std::string after) {
    return after.replace(step.at, step.inserted.size(), step.removed);
}

std::string EditHistory::textAfter(const Step& step, std::string before) {
    return before.replace(step.at, step.removed.size(), step.inserted);
}

void EditHistory::add(std::string_view before, int anchor, int caret, int length,
                      std::string_view after, int afterCaret, Kind kind) {
    Step step = difference(before, after);
    // Lengths are in characters: 5 characters, one removed and two inserted, leave 6.
    const int afterLength = length - utf8::length(step.removed) + utf8::length(step.inserted);
    // A key goes on the run only with nothing selected and with the caret and length just where
    // the run left them, so any move or change between keys starts a new step.
    const bool goesOn = kind != Kind::Other && runOpen_ && kind == runKind_ && anchor == caret &&
                        caret == runCaret_ && length == runLength_;
    if (!goesOn || !joins(step, kind, before, after))
        undo_.push_back(std::move(step));
    // Any new edit makes what was undone unreachable.
    redo_.clear();
    runOpen_ = kind != Kind::Other;
    runKind_ = kind;
    runCaret_ = afterCaret;
    runLength_ = afterLength;
}

bool EditHistory::joins(const Step& step, Kind kind, std::string_view before,
                        std::string_view after) {
    if (undo_.empty())
        return false;
    Step& last = undo_.back();
    // Typing joins when the new character starts where the run's inserted text ends: a run at 3
    // with "ab" takes a key at 5 as "abc".
    if (kind == Kind::Typing && step.removed.empty() && step.at == last.at + last.inserted.size()) {
        last.inserted += step.inserted;
    } else if (kind == Kind::Erasing && step.inserted.empty() && last.inserted.empty() &&
               step.at + step.removed.size() == last.at) {
        // Backspace: the character before the run.
        last.at = step.at;
        // The erased character goes in front, since Backspace erases leftward from the run.
        last.removed.insert(0, step.removed);
    } else if (kind == Kind::Erasing && step.inserted.empty() && last.inserted.empty() &&
               step.at == last.at) {
        // Delete: the character after it.
        last.removed += step.removed;
    } else {
        // A run whose text code changed as well (a combo's completion): the step from the
        // text before the run to the text after this key.
        last = difference(textBefore(last, std::string(before)), after);
    }
    // Every branch has merged the step into the last one, so the caller pushes nothing.
    return true;
}

void EditHistory::extendLast(std::string_view was, const EditText& now) {
    if (undo_.empty())
        return;
    Step& last = undo_.back();
    // The last step is rebuilt as a whole from the text before it to the text now, so it takes
    // back code's change as well.
    last = difference(textBefore(last, std::string(was)), now.text());
}

void EditHistory::editTold(const EditText& now) {
    // Only the run's position moves; the undo steps stay as they are.
    runCaret_ = now.caret();
    runLength_ = now.length();
}

std::optional<EditHistory::State> EditHistory::replay(std::vector<Step>& from,
                                                      std::vector<Step>& to, const EditText& now,
                                                      int maxLength, bool back) {
    // An undo or redo closes any run, so the next key starts a step of its own.
    runOpen_ = false;
    std::string text = now.text();
    // Step k is the k-th from the back; `text` holds the text with k steps applied.
    for (std::size_t k = 1; k <= from.size(); ++k) {
        const Step& step = from[from.size() - k];
        text = back ? textBefore(step, std::move(text)) : textAfter(step, std::move(text));
        // Too long for MaxLength: one more step is tried together with this one.
        if (maxLength > 0 && utf8::length(text) > maxLength)
            continue;
        // A single step moves as it is; several are merged into one step, always kept in the
        // forward sense (older text to newer) so that either stack can replay it.
        Step done = k == 1 ? std::move(from.back())
                           : (back ? difference(text, now.text()) : difference(now.text(), text));
        // Drops the k steps just merged from the back of `from`.
        from.resize(from.size() - k);
        const std::string& put = back ? done.removed : done.inserted;
        // The caret goes after what was put back, counted in characters: undoing {2, "c", "X"} on
        // "abXd" gives "abcd", caret 3.
        const int caret = utf8::length(std::string_view(text).substr(0, done.at + put.size()));
        to.push_back(std::move(done));
        return State{std::move(text), caret, caret};
    }
    // Reached when `from` is empty or no number of steps fits; `from` is left untouched.
    return std::nullopt;
}

std::optional<EditHistory::State> EditHistory::undo(const EditText& now, int maxLength) {
    return replay(undo_, redo_, now, maxLength, true);
}

std::optional<EditHistory::State> EditHistory::redo(const EditText& now, int maxLength) {
    return replay(redo_, undo_, now, maxLength, false);
}

} // namespace controls
