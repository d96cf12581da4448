// Model texts and positions shown by Qt widgets: see text_mapping.h.
#include "platform/qtview/text_mapping.h"

#include "platform/controls/utf8.h"

#include <algorithm>

namespace qtview {

DisplayText::DisplayText(std::string_view modelText, bool dropCarriageReturns) {
    // One pass over the UTF-8, runs of plain ASCII appended whole: pages of text are shown as
    // often as they are typed into.
    text_.reserve(static_cast<qsizetype>(modelText.size()));
    const std::size_t n = modelText.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = i;
        while (run < n && static_cast<unsigned char>(modelText[run]) < 0x80 &&
               modelText[run] != '\r')
            ++run;
        if (run > i) {
            text_.append(QLatin1StringView(modelText.data() + i, static_cast<qsizetype>(run - i)));
            length_ += static_cast<int>(run - i);
            i = run;
            continue;
        }
        const int cp = controls::utf8::decodeAt(modelText, i);
        if (dropCarriageReturns && cp == '\r' && i < n && modelText[i] == '\n') {
            dropped_.push_back(length_++);
            continue;
        }
        const auto c = static_cast<char32_t>(cp);
        if (QChar::requiresSurrogates(c)) {
            wide_.push_back(length_);
            text_.append(QChar(QChar::highSurrogate(c)));
            text_.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text_.append(QChar(static_cast<char16_t>(c)));
        }
        ++length_;
    }
}

int DisplayText::toDisplay(int pos) const {
    const int p = std::clamp(pos, 0, length_);
    auto before = [p](const std::vector<int>& at) {
        return static_cast<int>(std::lower_bound(at.begin(), at.end(), p) - at.begin());
    };
    return p - before(dropped_) + before(wide_);
}

int DisplayText::toModel(int pos) const {
    // The first model position shown at or after `pos` (a dropped CR is skipped over).
    int low = 0;
    int high = length_;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (toDisplay(mid) >= pos)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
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
