// The editable text of a text box or a drop-down combo: the text with its selection (an anchor
// where it began and the caret at its moving end, in characters), and what each user edit would
// make of them. It raises no event: the control that holds it applies an edit with its own event
// rules, so a text box and a combo edit alike while each keeps what it tells the program.
// Characters typed in a row (a typed paste) go in place, each at the caret, and the text is
// joined only when it is next read, so that pages typed in a row cost no more than the pages.
// A line break (CR LF) counts two characters in positions and lengths, as the program's texts
// store it, but is one character to the caret: no position the caret or the selection takes
// lies between its two halves, and no edit splits one or leaves a lone CR.
#pragma once

#include "platform/controls/text_lines.h"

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

    const std::string& text() const;
    int length() const { return length_; }
    int selStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    int selLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
    // Where the selection began, and its moving end (the caret); equal when nothing is selected.
    int anchor() const { return anchor_; }
    int caret() const { return caret_; }
    std::string selText() const;

    // Takes the text with the caret kept within it and nothing selected.
    void assign(std::string text, int caret);
    // Takes the text with the selection from `anchor` to `caret`, each kept within it.
    void assign(std::string text, int anchor, int caret);
    // Takes the text, all of it selected.
    void assignSelected(std::string text);
    // Selects the whole text, the caret at its end.
    void selectAll();
    // SelStart clamps to the text and drops the selection; SelLength clamps to what follows
    // the start and puts the caret at the selection's end. Negative values raise 380. A
    // position inside a line break goes before it.
    void setSelStart(int v);
    void setSelLength(int v);
    // The caret keys: Left and Right, by words with Ctrl; Home and End to the ends of the
    // text. With the lines of a multi-line box, Up and Down move a line, keeping the column
    // while the keys follow one another, where the line is long enough; Page Up and Page Down
    // move by the lines the box shows; Home and End go to the ends of the line, with Ctrl to
    // the ends of the text. With Shift the selection stretches from its anchor to where the
    // caret goes, without it the selection drops. Ctrl+A selects the whole text. False
    // (nothing moved) for any other key.
    bool moveCaret(int keyCode, int shift, const TextLines* lines = nullptr);
    // Whether the key moves the caret by the lines of a multi-line box.
    static bool movesByLines(int keyCode, int shift);

    // The selection replaced by `insert`; with a MaxLength (> 0), `insert` is cut to the room
    // left, and there is no edit when there is none.
    std::optional<Edit> replacingSelection(std::string_view insert, int maxLength = 0) const;
    // A typed character (KeyAscii): Backspace, Enter (a line break where `multiLine`, else
    // nothing) or a printable character, within MaxLength.
    std::optional<Edit> typing(int keyAscii, bool multiLine, int maxLength) const;
    // Delete: the selection, or else the character after the caret.
    std::optional<Edit> deleting() const;
    // Pasted text, up to its first line break unless `multiLine`, where every line break
    // (CR LF, a lone CR or LF) is stored CR LF; within MaxLength.
    std::optional<Edit> pasting(std::string_view text, bool multiLine, int maxLength) const;
    // The selection removed; no edit when nothing is selected.
    std::optional<Edit> cutting() const;

    // Types a character in place, as typing() would edit; whether the text changed. A printable
    // character or line break joins those typed just before it at the caret without copying
    // the text.
    bool typeInPlace(int keyAscii, bool multiLine, int maxLength);

private:
    // Joins the characters typed in place into the text.
    void join() const;
    // Whether the position lies between the two halves of a line break.
    bool insideBreak(int pos) const;
    // The position before a line break when `pos` lies inside it.
    int outsideBreak(int pos) const { return insideBreak(pos) ? pos - 1 : pos; }
    // One character before or after `pos`, a line break being one.
    int stepBack(int pos) const;
    int stepForward(int pos) const;
    // Where Up, Down, Page Up and Page Down take the caret.
    int lineMove(int keyCode, const TextLines& lines);
    // Where End takes the caret on the line.
    int lineEnd(const TextLines& lines, int line) const;

    mutable std::string text_;
    // Characters typed in place, not yet joined: they stand at byte `pendingAt_` of text_.
    mutable std::string pending_;
    mutable std::size_t pendingAt_ = 0;
    int length_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
    // The column that Up and Down keep, and where the last of them left the caret.
    int goalColumn_ = 0;
    int lineMoveCaret_ = -1;
};

} // namespace controls
