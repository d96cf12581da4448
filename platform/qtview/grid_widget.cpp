// The grid's widget: see grid_widget.h. It scrolls sideways by the pixel, since its columns differ
// in width, and down by whole rows, so that the row under the headings is never cut.
#include "platform/qtview/grid_widget.h"

#include "platform/qtview/look.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace qtview {

namespace {

// What the table and the views laid over it share: no headings of Qt's own, rows 240 twips
// high, no editing or wrapping, no context menu.
void setUpCells(QTableView& view) {
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(pixels(240));
    view.verticalHeader()->setMinimumSectionSize(1);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setContextMenuPolicy(Qt::NoContextMenu);
    view.setWordWrap(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

// The pixels the first `count` sections of a header take.
int leadingLength(const QHeaderView& header, int count) {
    int length = 0;
    for (int i = 0; i < std::min(count, header.count()); ++i)
        length += header.sectionSize(i);
    return length;
}

// Which of the first `count` sections lies at `pos`, counted from the header's unscrolled start;
// -1 for none.
int leadingSectionAt(const QHeaderView& header, int count, int pos) {
    for (int i = 0, start = 0; i < std::min(count, header.count()); ++i) {
        start += header.sectionSize(i);
        if (pos < start)
            return i;
    }
    return -1;
}

// Scrolls back a step at a time while a cell's leading edge lies under the fixed cells.
template <class Edge> void uncover(QScrollBar& bar, int fixed, Edge edge) {
    while (edge() < fixed && bar.value() > bar.minimum())
        bar.setValue(bar.value() - 1);
}

} // namespace

// A view of the table's cells laid over one of its edges. It scrolls only as the table does, in
// the directions it follows, and never by itself.
class FixedCells : public QTableView {
public:
    FixedCells(QTableView& table, Qt::Orientations follows)
        : QTableView(&table), table_(table), follows_(follows) {
        setUpCells(*this);
        setModel(table.model());
        setSelectionModel(table.selectionModel());
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAutoScroll(false);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void follow() {
        if (follows_ & Qt::Horizontal)
            horizontalScrollBar()->setValue(table_.horizontalScrollBar()->value());
        if (follows_ & Qt::Vertical)
            verticalScrollBar()->setValue(table_.verticalScrollBar()->value());
    }

protected:
    // The scroll range is known only once the cells are laid out.
    void updateGeometries() override {
        QTableView::updateGeometries();
        follow();
    }

private:
    QTableView& table_;
    Qt::Orientations follows_;
};

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent) {
    setUpCells(*this);
    columns_ = new FixedCells(*this, Qt::Vertical);
    rows_ = new FixedCells(*this, Qt::Horizontal);
    corner_ = new FixedCells(*this, {});
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        for (QTableView* v : overlays())
            v->setColumnWidth(col, size);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (QTableView* v : overlays())
            v->setRowHeight(row, size);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { rows_->follow(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { columns_->follow(); });
}

void GridWidget::setFixed(int rows, int cols) {
    fixedRows_ = rows;
    fixedCols_ = cols;
    placeOverlays();
}

QModelIndex GridWidget::indexAt(const QPoint& point) const {
    const int row = point.y() < fixedHeight()
                        ? leadingSectionAt(*verticalHeader(), fixedRows_, point.y())
                        : rowAt(point.y());
    const int col = point.x() < fixedWidth()
                        ? leadingSectionAt(*horizontalHeader(), fixedCols_, point.x())
                        : columnAt(point.x());
    return row < 0 || col < 0 ? QModelIndex() : model()->index(row, col);
}

void GridWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const int wasAcross = across->value();
    const int wasDown = down->value();
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.column() < fixedCols_)
        across->setValue(wasAcross);
    else
        uncover(*across, fixedWidth(), [&] { return visualRect(index).left(); });
    if (index.row() < fixedRows_)
        down->setValue(wasDown);
    else
        uncover(*down, fixedHeight(), [&] { return visualRect(index).top(); });
}

void GridWidget::updateGeometries() {
    QTableWidget::updateGeometries();
    placeOverlays();
}

std::array<FixedCells*, 3> GridWidget::overlays() const {
    return {columns_, rows_, corner_};
}

void GridWidget::placeOverlays() {
    if (!corner_)
        return; // the table is still being set up
    const QRect cells = viewport()->geometry();
    const int width = std::min(fixedWidth(), cells.width());
    const int height = std::min(fixedHeight(), cells.height());
    columns_->setGeometry(QRect(cells.topLeft(), QSize(width, cells.height())));
    rows_->setGeometry(QRect(cells.topLeft(), QSize(cells.width(), height)));
    corner_->setGeometry(QRect(cells.topLeft(), QSize(width, height)));
    columns_->setVisible(width > 0);
    rows_->setVisible(height > 0);
    corner_->setVisible(width > 0 && height > 0);
    corner_->raise();
    for (FixedCells* v : overlays())
        v->follow();
}

int GridWidget::fixedWidth() const {
    return leadingLength(*horizontalHeader(), fixedCols_);
}

int GridWidget::fixedHeight() const {
    return leadingLength(*verticalHeader(), fixedRows_);
}

} // namespace qtview
