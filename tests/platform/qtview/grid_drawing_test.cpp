// The grid's fixed rows and columns, for each count of them the model gives, stay in place while
// the wheel scrolls the other cells sideways and down, and the fixed columns are as wide as the
// model makes them; with none fixed, everything scrolls. Pictures of each scrolled grid are
// saved.
#include "platform/controls/controls.h"
#include "platform/controls/visual.h"
#include "platform/qtview/look.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>

namespace qtview::testing {
namespace {

struct GridForm : controls::Form {
    explicit GridForm(controls::Screen& screen) : Form(screen, "FrmGrid") {
        move(600, 600, 6000, 4500);
        Grid1.move(120, 120, 5600, 3600);
        Grid1.setCols(12);
        Grid1.setRows(40);
        for (int r = 0; r < Grid1.rows(); ++r)
            for (int c = 0; c < Grid1.cols(); ++c)
                Grid1.setTextMatrix(r, c, std::to_string(r * 100 + c));
    }
    controls::Grid Grid1{*this, "Grid1"};
};

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Three notches of the wheel over the middle of the grid's cells, sideways or down; the grid's
// picture after them.
QImage turnWheel(QTableWidget& grid, bool sideways) {
    QWidget* cells = grid.viewport();
    const QPoint at = cells->rect().center();
    const QPoint delta = sideways ? QPoint(-360, 0) : QPoint(0, -360);
    QWheelEvent wheel(at, cells->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(cells, &wheel);
    settle();
    return grid.grab().toImage();
}

struct Case {
    int fixedRows;
    int fixedCols;
    float colWidth; // twips, of each fixed column
};

TEST(GridDrawing, FixedRowsAndColumnsStayInPlaceWhileTheRestScrolls) {
    for (const Case& k : {Case{1, 1, 2400}, Case{2, 2, 1200}, Case{0, 0, 960}}) {
        SCOPED_TRACE(std::to_string(k.fixedRows) + " fixed rows, " + std::to_string(k.fixedCols) +
                     " fixed columns");
        QtHost host{*qApp};
        controls::Screen screen{host};
        View view{screen, host};
        GridForm form{screen};
        controls::Grid& model = form.Grid1;
        model.setFixedRows(k.fixedRows);
        model.setFixedCols(k.fixedCols);
        for (int c = 0; c < k.fixedCols; ++c)
            model.setColWidth(c, k.colWidth);
        model.setRow(k.fixedRows);
        model.setCol(k.fixedCols);
        form.show();
        settle();
        auto* grid = qobject_cast<QTableWidget*>(view.widget(model));
        ASSERT_NE(grid, nullptr);

        const QRect cells = grid->viewport()->geometry();
        const int width = k.fixedCols * pixels(k.colWidth);
        const int height = k.fixedRows * grid->rowHeight(0);
        const QRect fixedCols(cells.topLeft(), QSize(std::max(width, 20), cells.height()));
        const QRect fixedRows(cells.topLeft(), QSize(cells.width(), std::max(height, 20)));
        const QImage before = grid->grab().toImage();
        const QImage aside = turnWheel(*grid, true);
        ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
        const QImage after = turnWheel(*grid, false);
        ASSERT_GT(grid->verticalScrollBar()->value(), 0);
        const QString name = QString("grid_fixed_%1x%2.png").arg(k.fixedRows).arg(k.fixedCols);
        EXPECT_TRUE(QDir(TRELMOR_SCREENSHOT_DIR).mkpath(".") &&
                    after.save(QDir(TRELMOR_SCREENSHOT_DIR).filePath(name)));

        // Sideways the fixed columns stay, down the fixed rows; with none fixed, all moves.
        const bool stays = k.fixedCols > 0;
        EXPECT_EQ(aside.copy(fixedCols) == before.copy(fixedCols), stays);
        EXPECT_EQ(after.copy(fixedRows) == aside.copy(fixedRows), stays);
        if (stays) {
            // The fixed cells are grey right up to the model's widths, and no further.
            const QColor grey = toQColor(controls::kButtonFace);
            const QPoint lastFixed = cells.topLeft() + QPoint(width - 3, height - 3);
            EXPECT_EQ(after.pixelColor(lastFixed), grey);
            EXPECT_NE(after.pixelColor(lastFixed + QPoint(6, 6)), grey);
        }
    }
}

} // namespace
} // namespace qtview::testing
