// Model texts and positions shown by Qt widgets: see text_mapping.h.
#include "platform/qtview/text_mapping.h"

#include "platform/controls/utf8.h"

#include <algorithm>

namespace qtview {

DisplayText::DisplayText(std::string_view modelText, bool dropCarriageReturns) {
    // One pass over the UTF-8, each character appended as its UTF-16 units: pages of text are
    // shown as often as they are typed into.
    positions_.reserve(modelText.size() + 1);
    text_.reserve(static_cast<qsizetype>(modelText.size()));
    std::size_t i = 0;
    while (i < modelText.size()) {
        positions_.push_back(static_cast<int>(text_.size()));
        const auto byte = static_cast<unsigned char>(modelText[i]);
        const int cp = byte < 0x80 ? (++i, byte) : controls::utf8::decodeAt(modelText, i);
        if (dropCarriageReturns && cp == '\r' && i < modelText.size() && modelText[i] == '\n')
            continue;
        const auto c = static_cast<char32_t>(cp);
        if (QChar::requiresSurrogates(c)) {
            text_.append(QChar(QChar::highSurrogate(c)));
            text_.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text_.append(QChar(static_cast<char16_t>(c)));
        }
    }
    positions_.push_back(static_cast<int>(text_.size()));
}

int DisplayText::toDisplay(int pos) const {
    const int last = static_cast<int>(positions_.size()) - 1;
    return positions_[static_cast<std::size_t>(std::clamp(pos, 0, last))];
}

int DisplayText::toModel(int pos) const {
    // The first model position shown at or after `pos` (a dropped CR is skipped over).
    auto it = std::lower_bound(positions_.begin(), positions_.end(), pos);
    if (it == positions_.end())
        return static_cast<int>(positions_.size()) - 1;
    return static_cast<int>(it - positions_.begin());
}

QString withoutMnemonics(std::string_view caption) {
    const QString in = qt(caption);
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size()) {
            ++i;
            out += in[i];
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace qtview
