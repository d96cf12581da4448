// The list grid of the reference-table window in the real (offscreen) Qt window, scrolled with
// real events: its key column stays at the left edge, grey, while the other columns scroll
// sideways (a sideways wheel, a click on the scroll bar), and its heading row stays at the top
// while the rows scroll down (the wheel). A column clicked where the key column half covers it
// comes out beside the keys. A click on a key after scrolling makes that row's key the current
// cell and leaves the grid where it was; a double-click on it opens the row. Pictures before and
// after scrolling are saved.
#include "core/frm_tables.h"
#include "platform/controls/visual.h"
#include "platform/qtview/look.h"
#include "reftables/window_state.h"
#include "tests/app/qt/real_window.h"

#include <QImage>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

namespace {

using namespace realwindow;
using reftables::Button;

// A wheel turned over the point `at` of the grid's cells, by `steps` notches sideways or down.
void turnWheel(QTableWidget* grid, QPoint at, int sideways, int down) {
    QWidget* cells = grid->viewport();
    const QPoint delta(-120 * sideways, -120 * down);
    QWheelEvent wheel(at, cells->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(cells, &wheel);
    settle();
}

// The part of the picture of the grid that `r`, in the cells' coordinates, covers.
QImage part(const QImage& picture, const QTableWidget* grid, QRect r) {
    return picture.copy(r.translated(grid->viewport()->geometry().topLeft()));
}

TEST(ListGridInTheWindow, TheKeyColumnAndTheHeadingRowStayWhileTheGridScrolls) {
    const auto folder = unitFolder("list-grid-qt");
    const auto file = folder / db::kDatabaseFileName;
    std::vector<std::vector<dao::Value>> canines;
    const std::string none;
    for (int i = 1; i <= 40; ++i)
        canines.push_back({"Canine " + std::to_string(i), std::string("Shepherd"), none,
                           std::string("01/02/2015"), std::string("Male"), none,
                           std::string("Trained for narcotics and tracking"), dao::Value{},
                           dao::Value{}, "01/01/" + std::to_string(1980 + i)});
    testsupport::addRows(file, "TblCanine", canines);
    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        logOnAdministrator(view, main);

        choose(view, main.MnuCanine, [&] {
            core::FrmTables& w = *program.existingFrmTables();
            clickOn(view.widget(w.CmdRecordControls(Button::kList)));
            auto* grid = qobject_cast<QTableWidget*>(view.widget(w.MSFlexGrid1));
            ASSERT_NE(grid, nullptr);
            ASSERT_TRUE(grid->isVisible());
            ASSERT_EQ(w.MSFlexGrid1.rows(), 42);
            QScrollBar* sideways = grid->horizontalScrollBar();
            QScrollBar* down = grid->verticalScrollBar();
            ASSERT_EQ(sideways->value(), 0);
            ASSERT_EQ(down->value(), 0);

            const QRect cells(QPoint(0, 0), grid->viewport()->size());
            const int keyWidth = grid->columnWidth(0);
            const int headingHeight = grid->rowHeight(0);
            // The key column is as wide as the fill made it, and no narrower than its text.
            EXPECT_GE(keyWidth,
                      static_cast<int>(w.MSFlexGrid1.colWidth(0) / qtview::kTwipsPerPixel));
            const QRect keys(0, 0, keyWidth, cells.height());
            const QRect heading(0, 0, cells.width(), headingHeight);
            const QRect rest = cells.adjusted(keyWidth, headingHeight, 0, 0);
            const QImage before = grid->grab().toImage();
            EXPECT_TRUE(save(QPixmap::fromImage(before), "list_grid_before.png"));

            // Sideways: a sideways wheel, then a click on the scroll bar right of its handle.
            turnWheel(grid, rest.center(), 2, 0);
            EXPECT_GT(sideways->value(), 0);
            // A click on a column partly under the key column brings it out beside the keys.
            const QPoint beside(keyWidth + 2, headingHeight * 3 / 2);
            const int partly = grid->columnAt(beside.x());
            ASSERT_LT(grid->columnViewportPosition(partly), keyWidth);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, beside);
            settle();
            EXPECT_EQ(w.MSFlexGrid1.row(), 1);
            EXPECT_EQ(w.MSFlexGrid1.col(), partly);
            EXPECT_EQ(grid->columnViewportPosition(partly), keyWidth);
            const int wheeled = sideways->value();
            QTest::mouseClick(
                sideways, Qt::LeftButton, {},
                QPoint(sideways->width() - sideways->height() - 4, sideways->height() / 2));
            settle();
            EXPECT_GT(sideways->value(), wheeled);
            const QImage aside = grid->grab().toImage();
            EXPECT_TRUE(save(QPixmap::fromImage(aside), "list_grid_scrolled_sideways.png"));
            EXPECT_EQ(part(aside, grid, keys), part(before, grid, keys));
            EXPECT_NE(part(aside, grid, rest), part(before, grid, rest));
            // The key cells are grey to their right edge; the column beside them is not.
            const QColor grey = qtview::toQColor(controls::kButtonFace);
            const QPoint inRow2 =
                grid->viewport()->geometry().topLeft() + QPoint(0, headingHeight * 3 / 2);
            EXPECT_EQ(aside.pixelColor(inRow2 + QPoint(keyWidth - 3, 0)), grey);
            EXPECT_NE(aside.pixelColor(inRow2 + QPoint(keyWidth + 3, 0)), grey);

            // Down: the heading row stays, the rows below it move; the key column stays too.
            turnWheel(grid, rest.center(), 0, 3);
            EXPECT_GT(down->value(), 0);
            const QImage lower = grid->grab().toImage();
            EXPECT_TRUE(save(QPixmap::fromImage(lower), "list_grid_scrolled_down.png"));
            EXPECT_EQ(part(lower, grid, heading), part(aside, grid, heading));
            EXPECT_NE(part(lower, grid, rest), part(aside, grid, rest));
            const QRect corner(0, 0, keyWidth, headingHeight);
            EXPECT_EQ(part(lower, grid, corner), part(before, grid, corner));

            // A click on a key makes its row current at the key, and the grid stays where it is.
            const int y = headingHeight + grid->rowHeight(1) * 5 / 2;
            const int row = grid->rowAt(y);
            ASSERT_GT(row, 2);
            const int across = sideways->value();
            const int along = down->value();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(keyWidth / 2, y));
            settle();
            EXPECT_EQ(w.MSFlexGrid1.row(), row);
            EXPECT_EQ(w.MSFlexGrid1.col(), 0);
            EXPECT_EQ(sideways->value(), across);
            EXPECT_EQ(down->value(), along);
            EXPECT_TRUE(save(grid->grab(), "list_grid_key_clicked.png"));

            // A double-click on the key opens that row in the boxes and puts the grid away.
            const std::string key = w.MSFlexGrid1.textMatrix(row, 0);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(keyWidth / 2, y));
            settle();
            EXPECT_FALSE(grid->isVisible());
            EXPECT_EQ(w.TxtTable(0).text(), key);
            EXPECT_EQ(w.TxtTable(1).text(), w.MSFlexGrid1.textMatrix(row, 1));
            clickOn(view.widget(w.CmdRecordControls(Button::kClose)));
        });
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
