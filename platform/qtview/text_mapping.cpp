// Model texts and positions shown by Qt widgets: see text_mapping.h.
#include "platform/qtview/text_mapping.h"

#include "platform/controls/utf8.h"

#include <algorithm>

namespace qtview {

DisplayText::DisplayText(std::string_view modelText, bool dropCarriageReturns) {
    std::vector<int> cps;
    controls::utf8::forEach(modelText, [&](int cp) { cps.push_back(cp); });
    positions_.reserve(cps.size() + 1);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        positions_.push_back(static_cast<int>(text_.size()));
        const int cp = cps[i];
        if (dropCarriageReturns && cp == '\r' && i + 1 < cps.size() && cps[i + 1] == '\n')
            continue;
        const char32_t c = static_cast<char32_t>(cp);
        text_ += QString::fromUcs4(&c, 1);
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
