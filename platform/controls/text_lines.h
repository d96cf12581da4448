// The lines a multi-line text box shows, as a person sees them: its text split at each line
// break and wrapped at the box's width, and how many of them the box shows at once. Up, Down,
// Home, End, Page Up and Page Down move the caret by these lines. The host lays them out
// (Host::textLines): the Qt view reads them from the box's editor as it draws it; without a
// view they are laid out here with every character as wide as the host measures a digit.
#pragma once

#include <string_view>
#include <vector>

namespace controls {

struct Font;

struct TextLines {
    // The character position where each line begins, ascending, the first 0. A line runs to
    // the next one's start, its line break included; after a final line break an empty line
    // begins at the text's end.
    std::vector<int> starts{0};
    // How many lines the box shows at once, at least 1.
    int pageLines = 1;

    int count() const { return static_cast<int>(starts.size()); }
    // The line the caret at `pos` stands on.
    int lineOf(int pos) const;
};

// The headless lay-out's measures, in twips: the borders and margins on the two sides of the
// text together (across and down alike), the vertical scroll bar, and a line's height.
inline constexpr float kTextEdgesTwips = 120;
inline constexpr float kScrollBarTwips = 255;
float lineHeightTwips(const Font& font);

// Lines laid out with `charsPerLine` characters to a line: a line break (CR LF, or a lone CR
// or LF) ends a line; a longer line wraps after the last blank that fits (blanks at a wrap
// stay at the line's end), or after `charsPerLine` characters within a longer word.
TextLines fixedWidthLines(std::string_view text, int charsPerLine, int pageLines);

} // namespace controls
