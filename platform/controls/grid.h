// The grid: Rows x Cols text cells with fixed rows and columns, a current cell (Row, Col) whose
// Text is read and written, TextMatrix by position, and per-column widths (twips) and
// alignments. Bad rows raise 30009, bad columns 30010.
#pragma once

#include "platform/controls/control.h"

#include <string>
#include <vector>

namespace controls {

class Grid : public Control {
public:
    Grid(Form& form, std::string name, int index = -1);

    int rows() const { return rows_; }
    void setRows(int v);
    int cols() const { return cols_; }
    void setCols(int v);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int v);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int v);

    int row() const { return row_; }
    void setRow(int v);
    int col() const { return col_; }
    void setCol(int v);
    // The current cell's text.
    const std::string& text() const;
    void setText(const std::string& v);
    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const std::string& v);

    float colWidth(int col) const;
    void setColWidth(int col, float twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int v);
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int v);

    static constexpr float kDefaultColWidth = 960.0f;

    // The user clicks or double-clicks a cell: the focus moves to the grid, the cell becomes
    // current, then Click (and DblClick).
    void userPickCell(int row, int col, bool doubleClick);

private:
    void checkRow(int r) const;
    void checkCol(int c) const;
    void reshape(int rows, int cols);
    // The place in cells_ of a checked position.
    std::size_t cellAt(int row, int col) const;
    // ColAlignment and FixedAlignment: 0 to 9, per checked column.
    void setAlignmentOf(std::vector<int>& alignments, int col, int v);

    int rows_ = 2;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    std::vector<std::string> cells_;
    std::vector<float> colWidths_;
    std::vector<int> colAlignments_;
    std::vector<int> fixedAlignments_;
};

} // namespace controls
