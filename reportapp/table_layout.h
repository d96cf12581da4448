// How a table and a text are laid out on a page, as pure functions of their texts and of what a
// text measures in each face: the lines of a text in a width, the widths of a table's columns
// (or its rows set as blocks of labelled values where its columns cannot all stand side by
// side), and a row's cells as set in those widths. Nothing here draws or needs a printer, so
// that a layout is tested on its own; the page writer measures with the printer's fonts.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reportapp {

// The faces a table is set in: values in the body face; headings, labels and totals bold.
enum class Face { Body, Bold };

// What a layout is measured with.
struct Measures {
    std::function<double(const QString&, Face)> width; // of a text of one line
    double pad = 0;                                    // the page's small unit of room
    double pageWidth = 0;                              // the width a table may take

    // The room a cell keeps after its text, well more than a word space, that the next
    // column's text never seems to go on from it; a figure set to the right keeps more still.
    // A column is measured with the room its cells keep, so that its text fits as it is set.
    double gap(bool right) const { return right ? pad * 3 : pad * 2; }
};

// How a table is set: in columns, or, where its columns cannot all hold their longest words on
// the page, as a block per row of labelled values, two pairs or one to a line.
struct TableLayout {
    enum class Kind { Columns, PairsOfTwo, PairsOfOne } kind = Kind::Columns;
    std::vector<double> widths;     // of the columns as set (a block's: label, value, ...)
    std::vector<bool> rightAligned; // per column of the table: every value of it a number
    // The first rows, as many as are kept on the page of the table's heading, and how many
    // rows the table has.
    std::vector<std::vector<std::string>> opening;
    std::size_t rows = 0;
};

using Cells = std::vector<std::string_view>;
using EachCells = std::function<void(const Cells&)>;
// Hands each row of a table in order to the function it is given; may be asked twice, so that
// a long table is never copied whole.
using Rows = std::function<void(const EachCells&)>;

// A cell as set: its lines, its face, its alignment, the width of its column and the width its
// lines are set in (the column's less the room kept after the text).
struct SetCell {
    std::vector<QString> lines;
    Face face = Face::Body;
    bool right = false;
    double width = 0;
    double lineWidth = 0;
};

// A table of up to so many rows is kept on one page; a longer one keeps its first
// kOpeningRows under its heading.
inline constexpr std::size_t kShortTable = 8;
inline constexpr std::size_t kOpeningRows = 2;

// The width of the widest word of `text`, its words parted by blanks and line breaks.
double widestWord(const QString& text, const std::function<double(const QString&)>& width);

// The lines of `s` in `lineWidth`, as `width` measures them: its own line breaks kept, a tab
// set as a space, broken at spaces, and inside a word only where the word alone is wider than
// the line. At least one line.
std::vector<QString> linesOf(const QString& s, double lineWidth,
                             const std::function<double(const QString&)>& width);

// Widths that fill `room`, each from the least its column needs up to what it wants, those
// that want more cut to one common width; none when even the least do not fit. Room to spare
// widens every column in proportion.
std::optional<std::vector<double>> fit(const std::vector<double>& least,
                                       const std::vector<double>& most, double room);

// The layout of a table of `columns` (their headings), its rows and its totals (none when
// empty).
TableLayout layoutOf(const Cells& columns, const Rows& rows, const Cells& totals,
                     const Measures& m);

// A row of the table in columns, set in `face`.
std::vector<SetCell> cellsOf(const TableLayout& layout, const Cells& cells, Face face,
                             const Measures& m);

// A row of the table as a block: a line of cells (label, value, label, value) for each pair or
// two of label and value, the values set in `face`.
std::vector<std::vector<SetCell>> blockOf(const TableLayout& layout,
                                          const std::vector<std::string>& columns,
                                          const Cells& cells, Face face, const Measures& m);

// How many lines down a row of cells takes.
std::size_t bandsOf(const std::vector<SetCell>& cells);

} // namespace reportapp
