// The editable text: see edit_text.h. Every edit replaces a range of characters by a piece,
// and the caret ends after the piece.
#include "platform/controls/edit_text.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

#include <algorithm>
#include <vector>

namespace controls {

// Typed characters still pending are joined first, so a reader always sees them.
const std::string& EditText::text() const {
    join();
    return text_;
}

// Possible from const readers because text_, pending_ and pendingAt_ are mutable.
void EditText::join() const {
    if (pending_.empty())
        return;
    text_.insert(pendingAt_, pending_);
    pending_.clear();
}

std::string EditText::selText() const {
    return utf8::slice(text(), selStart(), selLength());
}

// Pending characters belong to the old text and are dropped, not joined. The caret is clamped
// first, then moved off any line break's middle.
void EditText::assign(std::string text, int caret) {
    pending_.clear();
    text_ = std::move(text);
    length_ = utf8::length(text_);
    caret_ = anchor_ = outsideBreak(std::clamp(caret, 0, length_));
    // -1 makes the next Up or Down take its column afresh.
    lineMoveCaret_ = -1;
}

void EditText::assign(std::string text, int anchor, int caret) {
    assign(std::move(text), caret);
    // Both ends start at the caret in the call above; only the anchor moves here.
    anchor_ = outsideBreak(std::clamp(anchor, 0, length_));
}

// In "a\r\nb", position 2 is at the byte after the CR and on the LF, so it lies inside; 0 and the
// length never do.
bool EditText::insideBreak(int pos) const {
    join();
    if (pos <= 0 || pos >= length_)
        return false;
    const std::size_t b = utf8::offset(text_, pos);
    return text_[b - 1] == '\r' && text_[b] == '\n';
}

// From 3 in "a\r\nb", 2 lies inside the break, so the step lands on 1, past both halves.
int EditText::stepBack(int pos) const {
    return pos <= 0 ? 0 : outsideBreak(pos - 1);
}

int EditText::stepForward(int pos) const {
    if (pos >= length_)
        return length_;
    // From 1 in "a\r\nb", 2 lies inside, so the step goes to 3.
    return insideBreak(pos + 1) ? pos + 2 : pos + 1;
}

void EditText::assignSelected(std::string text) {
    assign(std::move(text), 0);
    selectAll();
}

void EditText::selectAll() {
    join();
    anchor_ = 0;
    caret_ = length_;
}

void EditText::setSelStart(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    join();
    // A value past the end clamps to the length; one inside a break goes before it.
    caret_ = anchor_ = outsideBreak(std::min(v, length_));
}

void EditText::setSelLength(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    join();
    anchor_ = selStart();
    // Start 7 of a 10-character text with length 5 puts the caret at 10.
    caret_ = outsideBreak(anchor_ + std::min(v, length_ - anchor_));
}

namespace {
bool isBlank(int cp) {
    return cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n';
}

// Where Ctrl with Left or Right takes the caret: the start of the word it is in or after,
// or the start of the next word.
int wordStop(const std::string& text, int caret, bool forward) {
    std::vector<int> cps;
    // Positions index this list of code points.
    utf8::forEach(text, [&](int cp) { cps.push_back(cp); });
    const int n = static_cast<int>(cps.size());
    auto at = [&](int i) { return cps[static_cast<std::size_t>(i)]; };
    int i = caret;
    if (forward) {
        // Forward skips the rest of the word, then the blanks: in "ab cd" from 1 the caret stops
        // at 3. Backward from 4 goes to 3.
        while (i < n && !isBlank(at(i)))
            ++i;
        while (i < n && isBlank(at(i)))
            ++i;
    } else {
        while (i > 0 && isBlank(at(i - 1)))
            --i;
        while (i > 0 && !isBlank(at(i - 1)))
            --i;
    }
    return i;
}
} // namespace

bool EditText::movesByLines(int keyCode, int shift) {
    switch (keyCode) {
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyPageUp:
    case vbKeyPageDown:
        return true;
    case vbKeyHome:
    case vbKeyEnd:
        // With Ctrl, Home and End go to the ends of the whole text.
        return (shift & kCtrlMask) == 0;
    default:
        return false;
    }
}

int EditText::lineMove(int keyCode, const TextLines& lines) {
    const int from = lines.lineOf(caret_);
    // The column is taken afresh only when the caret moved since the last line move, so Down
    // through a 3-character line from column 8 comes back to column 8 on the next long line.
    if (caret_ != lineMoveCaret_)
        goalColumn_ = caret_ - lines.starts[static_cast<std::size_t>(from)];
    int to = from;
    switch (keyCode) {
    case vbKeyUp:
        to = from - 1;
        break;
    case vbKeyDown:
        to = from + 1;
        break;
    case vbKeyPageUp:
        to = from - lines.pageLines;
        break;
    default:
        to = from + lines.pageLines;
        break;
    }
    to = std::clamp(to, 0, lines.count() - 1);
    // Already at the first or last line: the caret and the kept column stay.
    if (to == from)
        return caret_;
    const int start = lines.starts[static_cast<std::size_t>(to)];
    // Remembered so that the next line move knows it follows this one.
    lineMoveCaret_ = std::min(start + goalColumn_, lineEnd(lines, to));
    return lineMoveCaret_;
}

int EditText::lineEnd(const TextLines& lines, int line) const {
    const int start = lines.starts[static_cast<std::size_t>(line)];
    // The last line runs to the end of the text.
    if (line + 1 >= lines.count())
        return length_;
    const int next = lines.starts[static_cast<std::size_t>(line + 1)];
    const std::size_t b = utf8::offset(text_, next);
    const char last = b > 0 ? text_[b - 1] : '\0';
    // A line ended by a line break ends before it; a wrapped line before its last character
    // (the blank it wraps at), as the position after that is shown at the next line's start.
    if (last == '\n' || last == '\r')
        return std::max(start, stepBack(next));
    return std::max(start, next - 1);
}

bool EditText::moveCaret(int keyCode, int shift, const TextLines* lines) {
    // The caret keys read text_ directly, so pending characters are joined first.
    join();
    const bool extend = (shift & kShiftMask) != 0;
    const bool byWord = (shift & kCtrlMask) != 0;
    if (keyCode == vbKeyA) {
        // Plain A is a typed character, not a caret key.
        if (!byWord)
            return false;
        selectAll();
        return true;
    }
    int to = caret_;
    const bool byLines = lines && movesByLines(keyCode, shift);
    switch (keyCode) {
    case vbKeyLeft:
        // Without Shift, stepping starts from the selection's start.
        to = byWord ? wordStop(text_, caret_, false) : stepBack(extend ? caret_ : selStart());
        break;
    case vbKeyRight:
        if (byWord)
            to = wordStop(text_, caret_, true);
        else if (!extend && selLength() > 0)
            to = selStart() + selLength();
        else
            to = stepForward(caret_);
        break;
    case vbKeyHome:
        to = byLines ? lines->starts[static_cast<std::size_t>(lines->lineOf(caret_))] : 0;
        break;
    case vbKeyEnd:
        to = byLines ? lineEnd(*lines, lines->lineOf(caret_)) : length_;
        break;
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyPageUp:
    case vbKeyPageDown:
        if (!byLines)
            return false;
        to = lineMove(keyCode, *lines);
        break;
    default:
        return false;
    }
    caret_ = to;
    // Without Shift the anchor follows, so the selection drops.
    if (!extend)
        anchor_ = to;
    return true;
}

namespace {
// The characters [from, from + count) of `text` replaced by `piece`.
EditText::Edit replaced(const std::string& text, int from, int count, std::string_view piece) {
    // Character positions become byte offsets; the caret ends after the piece, in characters.
    const std::size_t b = utf8::offset(text, from);
    const std::size_t e = utf8::offset(text, from + count);
    return {text.substr(0, b) + std::string(piece) + text.substr(e), from + utf8::length(piece)};
}
} // namespace

std::optional<EditText::Edit> EditText::replacingSelection(std::string_view insert,
                                                           int maxLength) const {
    std::string piece(insert);
    if (maxLength > 0) {
        // Room counts the characters outside the selection: MaxLength 10, 8 characters with 2
        // selected leave room for 4.
        const int room = maxLength - (length_ - selLength());
        if (room <= 0)
            return std::nullopt;
        if (utf8::length(piece) > room) {
            piece = utf8::slice(piece, 0, room);
            // A line break goes in whole or not at all.
            if (!piece.empty() && piece.back() == '\r' && insert[piece.size()] == '\n')
                piece.pop_back();
        }
    }
    return replaced(text(), selStart(), selLength(), piece);
}

std::optional<EditText::Edit> EditText::typing(int keyAscii, bool multiLine, int maxLength) const {
    if (keyAscii == kAsciiBackspace) {
        if (selLength() > 0)
            return cutting();
        // Without a selection, Backspace at position 0 has nothing to erase.
        if (caret_ == 0)
            return std::nullopt;
        // stepBack makes Backspace erase a whole line break.
        const int from = stepBack(caret_);
        return replaced(text(), from, caret_ - from, "");
    }
    if (keyAscii == kAsciiEnter || keyAscii == kAsciiLineFeed) {
        if (!multiLine)
            return std::nullopt;
        return replacingSelection("\r\n", maxLength);
    }
    // Other control characters and DEL make no edit.
    if (keyAscii < 32 || keyAscii == kAsciiDelete)
        return std::nullopt;
    return replacingSelection(utf8::encode(keyAscii), maxLength);
}

std::optional<EditText::Edit> EditText::deleting() const {
    if (selLength() > 0)
        return cutting();
    if (caret_ >= length_)
        return std::nullopt;
    // stepForward makes Delete remove a whole line break.
    return replaced(text(), caret_, stepForward(caret_) - caret_, "");
}

std::optional<EditText::Edit> EditText::pasting(std::string_view text, bool multiLine,
                                                int maxLength) const {
    if (!multiLine) {
        // A one-line box takes the pasted text up to its first line break.
        return replacingSelection(text.substr(0, text.find_first_of("\r\n")), maxLength);
    }
    std::string piece;
    piece.reserve(text.size());
    // "a\nb\r\nc\rd" becomes three CR LF breaks; a CR LF pair counts once.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            piece += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            piece += text[i];
        }
    }
    return replacingSelection(piece, maxLength);
}

std::optional<EditText::Edit> EditText::cutting() const {
    if (selLength() == 0)
        return std::nullopt;
    return replaced(text(), selStart(), selLength(), "");
}

bool EditText::typeInPlace(int keyAscii, bool multiLine, int maxLength) {
    std::string piece;
    // n counts characters, not bytes: a line break is 2, an encoded character 1 however many bytes
    // it takes.
    int n = 1;
    if ((keyAscii == kAsciiEnter || keyAscii == kAsciiLineFeed) && multiLine) {
        piece = "\r\n";
        n = 2;
    } else if (keyAscii >= 32 && keyAscii < kAsciiDelete) {
        piece = static_cast<char>(keyAscii);
    } else if (keyAscii > kAsciiDelete) {
        piece = utf8::encode(keyAscii);
    }
    // Backspace, refused keys and pieces that MaxLength would cut go through typing() as
    // whole-text edits; changed compares the texts, since a refused key can leave the text as it
    // was.
    if (piece.empty() || (maxLength > 0 && maxLength - (length_ - selLength()) < n)) {
        // Rubbing out, or a piece cut to the room left: an edit of its own.
        const std::optional<Edit> edit = typing(keyAscii, multiLine, maxLength);
        if (!edit)
            return false;
        const bool changed = edit->text != text();
        assign(edit->text, edit->caret);
        return changed;
    }
    // With nothing pending, text_ is the whole text, so the selection can be erased from it
    // directly.
    if (pending_.empty()) {
        // The first of a row: the selection goes, and the row starts at the caret. Nothing
        // moves the caret between two characters of a row without joining it.
        if (selLength() > 0) {
            const std::size_t b = utf8::offset(text_, selStart());
            text_.erase(b, utf8::offset(text_, selStart() + selLength()) - b);
            length_ -= selLength();
            caret_ = selStart();
        }
        // Byte place where the row's characters will be joined.
        pendingAt_ = utf8::offset(text_, caret_);
    }
    // Later characters of the row only append to pending_ and move the caret, leaving text_
    // untouched until the next read.
    pending_ += piece;
    length_ += n;
    caret_ += n;
    anchor_ = caret_;
    return true;
}

} // namespace controls
