// The lines of a multi-line box laid out without a view: see text_lines.h.
#include "platform/controls/text_lines.h"

#include "platform/controls/host.h"
#include "platform/controls/text_box.h"
#include "platform/controls/utf8.h"

#include <algorithm>
#include <cmath>

namespace controls {

int TextLines::lineOf(int pos) const {
    const auto it = std::upper_bound(starts.begin(), starts.end(), pos);
    return std::max(0, static_cast<int>(it - starts.begin()) - 1);
}

float lineHeightTwips(const Font& font) {
    // The point size times 20 twips per point, times 1.2 for spacing: a 10-point font gives 240
    // twips.
    return font.size * 20.0f * 1.2f;
}

namespace {
bool isBlank(int cp) {
    return cp == ' ' || cp == '\t';
}
} // namespace

TextLines fixedWidthLines(std::string_view text, int charsPerLine, int pageLines) {
    std::vector<int> cps;
    utf8::forEach(text, [&](int cp) { cps.push_back(cp); });
    auto at = [&](int i) { return cps[static_cast<std::size_t>(i)]; };
    const int n = static_cast<int>(cps.size());
    // A width of at least 1 makes every wrap advance.
    const int width = std::max(1, charsPerLine);
    TextLines r;
    r.pageLines = std::max(1, pageLines);
    int i = 0;
    while (i < n) {
        int end = i;
        while (end < n && at(end) != '\r' && at(end) != '\n')
            ++end;
        // Wraps the paragraph [i, end).
        int s = i;
        while (end - s > width) {
            int next = s + width;
            // When the first character that does not fit is blank, the line takes the following
            // blanks, so that they stay at its end.
            if (isBlank(at(next))) {
                while (next < end && isBlank(at(next)))
                    ++next;
            } else {
                // Otherwise the wrap goes after the last blank within the line. "ab cd" at width 3
                // wraps at 3 and gives starts {0,3}. A word that fills the whole line is cut at
                // the width.
                int k = next - 1;
                while (k > s && !isBlank(at(k)))
                    --k;
                if (k > s)
                    next = k + 1;
            }
            // A wrap that reaches the paragraph's end adds no line.
            if (next >= end)
                break;
            r.starts.push_back(next);
            s = next;
        }
        if (end == n)
            break;
        // A CR LF pair is skipped as one break of two characters, and a lone CR or LF as one
        // character.
        i = end + (at(end) == '\r' && end + 1 < n && at(end + 1) == '\n' ? 2 : 1);
        r.starts.push_back(i);
    }
    return r;
}

// Without a view: the box's text area's width in the host's width of "0".
TextLines Host::textLines(const TextBox& box) {
    // The digit width is at least 1, so the divisions below never divide by zero.
    const float digit = std::max(1.0f, textWidth(box.font(), "0"));
    float across = box.width() - kTextEdgesTwips;
    if (box.scrollBars() & vbVertical)
        across -= kScrollBarTwips;
    const float down = box.height() - kTextEdgesTwips;
    // The floors may give 0 or less, and fixedWidthLines raises both counts to at least 1.
    return fixedWidthLines(box.text(), static_cast<int>(std::floor(across / digit)),
                           static_cast<int>(std::floor(down / lineHeightTwips(box.font()))));
}

} // namespace controls
