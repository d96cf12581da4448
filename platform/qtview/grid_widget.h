// The grid's widget: a table whose fixed rows and columns (the headings and the key column) stay
// in place while the other cells scroll under them. Qt's table has no fixed cells, so the fixed
// part is drawn by views of the same cells laid over the table's edges: the fixed columns at the
// left, following the table down; the fixed rows at the top, following it sideways; and their
// corner, which never moves. They take no input: the mouse goes through them to the table, which
// answers for the cell a person sees under a point.
#pragma once

#include <QTableWidget>
#include <array>

namespace qtview {

class FixedCells;

class GridWidget : public QTableWidget {
public:
    explicit GridWidget(QWidget* parent);

    // How many leading rows and columns stay in place.
    void setFixed(int rows, int cols);

    QModelIndex indexAt(const QPoint& point) const override;
    // A fixed cell is always in sight and moves nothing; any other cell is brought out from
    // under the fixed ones.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;

private:
    std::array<FixedCells*, 3> overlays() const;
    void placeOverlays();
    // The pixels the fixed columns take across and the fixed rows down.
    int fixedWidth() const;
    int fixedHeight() const;

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    FixedCells* columns_ = nullptr;
    FixedCells* rows_ = nullptr;
    FixedCells* corner_ = nullptr;
};

} // namespace qtview
