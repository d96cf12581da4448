// The editable text: see edit_text.h. Every edit replaces a range of characters by a piece,
// and the caret ends after the piece.
#include "platform/controls/edit_text.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/utf8.h"

#include <algorithm>

namespace controls {

int EditText::length() const {
    return utf8::length(text_);
}

std::string EditText::selText() const {
    return utf8::slice(text_, selStart_, selLength_);
}

void EditText::assign(std::string text, int caret) {
    text_ = std::move(text);
    selStart_ = std::clamp(caret, 0, length());
    selLength_ = 0;
}

void EditText::assignSelected(std::string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = length();
}

void EditText::setSelStart(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    selStart_ = std::min(v, length());
    selLength_ = 0;
}

void EditText::setSelLength(int v) {
    if (v < 0)
        raise(kInvalidPropertyValue);
    selLength_ = std::min(v, length() - selStart_);
}

bool EditText::moveCaret(int keyCode) {
    switch (keyCode) {
    case vbKeyLeft:
        selStart_ = std::max(0, selStart_ - 1);
        break;
    case vbKeyRight:
        selStart_ = selLength_ > 0 ? selStart_ + selLength_ : std::min(length(), selStart_ + 1);
        break;
    case vbKeyHome:
        selStart_ = 0;
        break;
    case vbKeyEnd:
        selStart_ = length();
        break;
    default:
        return false;
    }
    selLength_ = 0;
    return true;
}

namespace {
// The characters [from, from + count) of `text` replaced by `piece`.
EditText::Edit replaced(const std::string& text, int from, int count, std::string_view piece) {
    const std::size_t b = utf8::offset(text, from);
    const std::size_t e = utf8::offset(text, from + count);
    return {text.substr(0, b) + std::string(piece) + text.substr(e), from + utf8::length(piece)};
}
} // namespace

std::optional<EditText::Edit> EditText::replacingSelection(std::string_view insert,
                                                           int maxLength) const {
    std::string piece(insert);
    if (maxLength > 0) {
        const int room = maxLength - (length() - selLength_);
        if (room <= 0)
            return std::nullopt;
        if (utf8::length(piece) > room)
            piece = utf8::slice(piece, 0, room);
    }
    return replaced(text_, selStart_, selLength_, piece);
}

std::optional<EditText::Edit> EditText::typing(int keyAscii, bool multiLine, int maxLength) const {
    if (keyAscii == kAsciiBackspace) {
        if (selLength_ > 0)
            return cutting();
        if (selStart_ == 0)
            return std::nullopt;
        return replaced(text_, selStart_ - 1, 1, "");
    }
    if (keyAscii == kAsciiEnter || keyAscii == kAsciiLineFeed) {
        if (!multiLine)
            return std::nullopt;
        return replacingSelection("\r\n", maxLength);
    }
    if (keyAscii < 32 || keyAscii == 127)
        return std::nullopt;
    return replacingSelection(utf8::encode(keyAscii), maxLength);
}

std::optional<EditText::Edit> EditText::deleting() const {
    if (selLength_ > 0)
        return cutting();
    if (selStart_ >= length())
        return std::nullopt;
    return replaced(text_, selStart_, 1, "");
}

std::optional<EditText::Edit> EditText::pasting(std::string_view text, bool multiLine,
                                                int maxLength) const {
    std::string_view piece = text;
    if (!multiLine) {
        // A one-line box takes the pasted text up to its first line break.
        const std::size_t cut = piece.find_first_of("\r\n");
        if (cut != std::string_view::npos)
            piece = piece.substr(0, cut);
    }
    return replacingSelection(piece, maxLength);
}

std::optional<EditText::Edit> EditText::cutting() const {
    if (selLength_ == 0)
        return std::nullopt;
    return replaced(text_, selStart_, selLength_, "");
}

} // namespace controls
