// The grid: see grid.h. Cells are kept row by row; changing the shape keeps the cells that
// stay inside it.
#include "platform/controls/grid.h"

#include "platform/controls/errors.h"

#include <algorithm>

namespace controls {

// The default is 2 by 2 with one fixed row and one fixed column, so the current cell (1,1) is the
// only non-fixed one. Cells are stored row by row, and each column starts 960 twips wide with
// alignment 0.
Grid::Grid(Form& form, std::string name, int index)
    : Control(form, ControlKind::Grid, std::move(name), index) {
    cells_.assign(static_cast<std::size_t>(rows_ * cols_), std::string());
    colWidths_.assign(static_cast<std::size_t>(cols_), kDefaultColWidth);
    colAlignments_.assign(static_cast<std::size_t>(cols_), 0);
    fixedAlignments_.assign(static_cast<std::size_t>(cols_), 0);
}

void Grid::checkRow(int r) const {
    if (r < 0 || r >= rows_)
        raise(kInvalidRowValue);
}

void Grid::checkCol(int c) const {
    if (c < 0 || c >= cols_)
        raise(kInvalidColValue);
}

// Builds a new row-major vector and moves in only the overlapping cells. For example, going from
// 3x4 to 2x5 moves cell (1,2) from offset 6 to offset 7, drops row 2, and leaves column 4 empty.
// The current row and column are clamped to the last ones; the setters keep rows and cols at 1 or
// more, so the clamp never gives -1.
void Grid::reshape(int rows, int cols) {
    std::vector<std::string> cells(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] =
                std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
    cells_ = std::move(cells);
    colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    colAlignments_.resize(static_cast<std::size_t>(cols), 0);
    fixedAlignments_.resize(static_cast<std::size_t>(cols), 0);
    rows_ = rows;
    cols_ = cols;
    if (row_ >= rows_)
        row_ = rows_ - 1;
    if (col_ >= cols_)
        col_ = cols_ - 1;
    notify(Property::Cells);
}

// Rows may not fall below FixedRows or below 1; either case raises 30009 and leaves the cells
// unchanged.
void Grid::setRows(int v) {
    if (v < fixedRows_ || v < 1)
        raise(kInvalidRowValue);
    reshape(v, cols_);
}

void Grid::setCols(int v) {
    if (v < fixedCols_ || v < 1)
        raise(kInvalidColValue);
    reshape(rows_, v);
}

// FixedRows must stay below Rows, so at least one non-fixed row remains. Out-of-range values raise
// 30009.
void Grid::setFixedRows(int v) {
    if (v < 0 || v >= rows_)
        raise(kInvalidRowValue);
    fixedRows_ = v;
    notify(Property::Cells);
}

void Grid::setFixedCols(int v) {
    if (v < 0 || v >= cols_)
        raise(kInvalidColValue);
    fixedCols_ = v;
    notify(Property::Cells);
}

// Only the range is checked here, so Row may be set to a fixed row.
void Grid::setRow(int v) {
    checkRow(v);
    row_ = v;
    notify(Property::Cells);
}

void Grid::setCol(int v) {
    checkCol(v);
    col_ = v;
    notify(Property::Cells);
}

const std::string& Grid::text() const {
    return textMatrix(row_, col_);
}

void Grid::setText(const std::string& v) {
    setTextMatrix(row_, col_, v);
}

// Both coordinates are checked before the offset is computed, so a bad position raises 30009 or
// 30010 rather than indexing outside cells_. For example, (1,0) in a 2-column grid gives offset 2.
std::size_t Grid::cellAt(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return static_cast<std::size_t>(row * cols_ + col);
}

const std::string& Grid::textMatrix(int row, int col) const {
    return cells_[cellAt(row, col)];
}

void Grid::setTextMatrix(int row, int col, const std::string& v) {
    cells_[cellAt(row, col)] = v;
    notify(Property::Cells);
}

float Grid::colWidth(int col) const {
    checkCol(col);
    return colWidths_[static_cast<std::size_t>(col)];
}

// A negative width raises 380; zero is accepted.
void Grid::setColWidth(int col, float twips) {
    checkCol(col);
    if (twips < 0)
        raise(kInvalidPropertyValue);
    colWidths_[static_cast<std::size_t>(col)] = twips;
    notify(Property::Cells);
}

int Grid::colAlignment(int col) const {
    checkCol(col);
    return colAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, int v) {
    setAlignmentOf(colAlignments_, col, v);
}

int Grid::fixedAlignment(int col) const {
    checkCol(col);
    return fixedAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setFixedAlignment(int col, int v) {
    setAlignmentOf(fixedAlignments_, col, v);
}

// Shared by both alignment arrays. The column is checked first, so a bad column reports 30010 even
// when the value is also bad.
void Grid::setAlignmentOf(std::vector<int>& alignments, int col, int v) {
    checkCol(col);
    if (v < 0 || v > 9)
        raise(kInvalidPropertyValue);
    alignments[static_cast<std::size_t>(col)] = v;
    notify(Property::Cells);
}

// Both coordinates are checked before anything changes, so a bad pick fires no events. The cell
// becomes current before Click, so the handler reads the new Row and Col; DblClick follows Click.
void Grid::userPickCell(int row, int col, bool doubleClick) {
    checkRow(row);
    checkCol(col);
    row_ = row;
    col_ = col;
    notify(Property::Cells);
    fire(on().click);
    if (doubleClick)
        fire(on().dblClick);
}

} // namespace controls
