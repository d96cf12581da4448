// The undo and redo history of a box's edits: see edit_history.h.
#include "platform/controls/edit_history.h"

#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

namespace controls {

namespace {
constexpr int kKeyY = vbKeyA + ('Y' - 'A');
constexpr int kKeyZ = vbKeyA + ('Z' - 'A');
constexpr int kModifiers = kShiftMask | kCtrlMask | kAltMask;
} // namespace

bool isUndoKey(int keyCode, int shift) {
    return keyCode == kKeyZ && (shift & kModifiers) == kCtrlMask;
}

bool isRedoKey(int keyCode, int shift) {
    return (keyCode == kKeyY && (shift & kModifiers) == kCtrlMask) ||
           (keyCode == kKeyZ && (shift & kModifiers) == (kCtrlMask | kShiftMask));
}

EditHistory::State EditHistory::stateOf(const EditText& text) {
    return {text.text(), text.anchor(), text.caret()};
}

void EditHistory::clear() {
    undo_.clear();
    redo_.clear();
    runOpen_ = false;
    ++clears_;
}

void EditHistory::recording(const EditText& now, Kind kind) {
    const bool joinsRun = kind != Kind::Other && runOpen_ && kind == runKind_ &&
                          now.selLength() == 0 && now.caret() == runCaret_ &&
                          now.length() == runLength_;
    if (!joinsRun)
        undo_.push_back(stateOf(now));
    redo_.clear();
}

void EditHistory::recorded(const EditText& now, Kind kind) {
    runOpen_ = kind != Kind::Other;
    runKind_ = kind;
    runCaret_ = now.caret();
    runLength_ = now.length();
}

void EditHistory::push(State before) {
    undo_.push_back(std::move(before));
    redo_.clear();
    runOpen_ = false;
}

std::optional<EditHistory::State> EditHistory::step(std::vector<State>& from,
                                                    std::vector<State>& to, const EditText& now,
                                                    int maxLength) {
    if (from.empty())
        return std::nullopt;
    if (maxLength > 0 && utf8::length(from.back().text) > maxLength)
        return std::nullopt;
    State target = std::move(from.back());
    from.pop_back();
    to.push_back(stateOf(now));
    return target;
}

std::optional<EditHistory::State> EditHistory::undo(const EditText& now, int maxLength) {
    runOpen_ = false;
    return step(undo_, redo_, now, maxLength);
}

std::optional<EditHistory::State> EditHistory::redo(const EditText& now, int maxLength) {
    runOpen_ = false;
    return step(redo_, undo_, now, maxLength);
}

} // namespace controls
