// Real Qt key and mouse events on the sample form reach the model's handlers, and the widgets
// then show what the model decided.
#include "sample_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace qtview::testing {
namespace {

using namespace controls;
using Log = std::vector<std::string>;

// The four typed keys give four KeyPress entries but only three Change entries, since the '9' is
// dropped. The first entry records 97, the code before upper-casing. The caret ends at 3, after
// "ABC".
TEST_F(ViewTest, TypedKeysRunKeyPressAndChangeAndShowTheModelsText) {
    auto* edit = qobject_cast<QLineEdit*>(widget(form.Text1));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->hasFocus());
    // KeyPress upper-cases letters and swallows the 9; the widget shows the model's result.
    QTest::keyClicks(edit, "ab9c");
    EXPECT_EQ(form.Text1.text(), "ABC");
    EXPECT_EQ(edit->text(), "ABC");
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "Text1_Change"), 3);
    EXPECT_EQ(form.log.front(), "Text1_KeyPress 97");

    // Left puts the caret between B and C, at 2. Backspace then removes B, leaving "AC" with the
    // caret and selStart at 1 in both the model and the widget.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.text(), "AC");
    EXPECT_EQ(form.Text1.selStart(), 1);
    EXPECT_EQ(edit->text(), "AC");
    EXPECT_EQ(edit->cursorPosition(), 1);
}

// A length set from code is never cut, and the widget keeps QLineEdit's default limit. Typing
// "wxyz" therefore keeps "WXY" only because the model refuses the fourth key.
TEST_F(ViewTest, MaxLengthIsTheModelsToEnforceNotTheWidgets) {
    auto* edit = qobject_cast<QLineEdit*>(widget(form.Text1));
    form.Text1.setMaxLength(3);
    form.Text1.setText("abcdef"); // code is never limited
    EXPECT_EQ(edit->text(), "abcdef");
    EXPECT_EQ(edit->maxLength(), QLineEdit().maxLength());
    form.Text1.setText("");
    QTest::keyClicks(edit, "wxyz");
    EXPECT_EQ(form.Text1.text(), "WXY");
    EXPECT_EQ(edit->text(), "WXY");
}

// Tab goes from Text1 to Combo1, the next control in the model's order. The log shows the old
// control losing focus before the new one gains it. Backtab is sent to whichever widget holds Qt's
// focus.
TEST_F(ViewTest, TabAndShiftTabMoveTheFocusInTheModelsOrder) {
    QTest::keyClick(widget(form.Text1), Qt::Key_Tab);
    EXPECT_EQ(screen.activeControl(), &form.Combo1);
    EXPECT_TRUE(widget(form.Combo1)->hasFocus());
    EXPECT_EQ(form.log, (Log{"Text1_LostFocus", "Combo1_GotFocus"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(screen.activeControl(), &form.Text1);
    EXPECT_TRUE(widget(form.Text1)->hasFocus());
}

// A mouse click first moves focus, logging LostFocus and GotFocus, and only then runs Click.
// Return on the already focused button logs only the Click.
TEST_F(ViewTest, ButtonClickMovesTheFocusThenRunsClick) {
    QTest::mouseClick(widget(form.CmdOK), Qt::LeftButton);
    EXPECT_EQ(form.log, (Log{"Text1_LostFocus", "CmdOK_GotFocus", "CmdOK_Click"}));
    EXPECT_TRUE(widget(form.CmdOK)->hasFocus());
    // Enter on the focused button clicks it through the model.
    form.log.clear();
    QTest::keyClick(widget(form.CmdOK), Qt::Key_Return);
    EXPECT_EQ(form.log, (Log{"CmdOK_Click"}));
}

// The four clicks leave the box checked, unchecked, checked and unchecked. Clicks two and four run
// with refuseCheck set, so Check1_Click writes vbUnchecked; the model and widget must agree
// afterwards.
TEST_F(ViewTest, CheckBoxTogglesOnlyThroughTheModel) {
    auto* box = qobject_cast<QCheckBox*>(widget(form.Check1));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(form.Check1.value(), vbChecked);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(form.log.back(), "Check1_Click");

    // The program puts it back: the widget follows the model, not the click.
    form.refuseCheck = true;
    QTest::mouseClick(box, Qt::LeftButton);
    form.refuseCheck = false;
    QTest::mouseClick(box, Qt::LeftButton);
    form.refuseCheck = true;
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(form.Check1.value(), vbUnchecked);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(ViewTest, ComboEntryChosenInItsListRaisesClickNotChange) {
    auto* combo = qobject_cast<QComboBox*>(widget(form.Combo1));
    ASSERT_NE(combo, nullptr);
    // The click lands 5 pixels inside the right edge, on the drop-down arrow, which opens the
    // list.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
    auto* popup = combo->view();
    ASSERT_TRUE(popup->isVisible());
    // Row 2 is "Collie", counting from 0 in the order the constructor added the breeds.
    const QRect entry = popup->visualRect(popup->model()->index(2, 0));
    // The list ignores a release that comes right after it opened, as a person cannot be that
    // quick; the pointer moves over the entry first.
    QTest::mouseMove(popup->viewport(), entry.center());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(form.Combo1.listIndex(), 2);
    EXPECT_EQ(form.Combo1.text(), "Collie");
    EXPECT_EQ(combo->lineEdit()->text(), "Collie");
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "Combo1_Click"), 1);
    // Choosing an entry from the list must raise exactly one Click and no Change.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "Combo1_Change"), 0);

    // Typing edits the text: Change, and the selection drops.
    form.log.clear();
    // End and then "s" append to the chosen text. Editing drops listIndex to -1 and logs only
    // Change.
    QTest::keyClick(combo->lineEdit(), Qt::Key_End);
    QTest::keyClicks(combo->lineEdit(), "s");
    EXPECT_EQ(form.Combo1.text(), "Collies");
    EXPECT_EQ(form.Combo1.listIndex(), -1);
    EXPECT_EQ(form.log, (Log{"Combo1_Change"}));
    EXPECT_EQ(combo->lineEdit()->text(), "Collies");
}

TEST_F(ViewTest, CheckListTicksOnItsBoxAndSelectsOnItsText) {
    auto* list = qobject_cast<QListView*>(widget(form.List1));
    ASSERT_NE(list, nullptr);
    auto tick = [list](int row) {
        return list->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    };
    const QRect second = list->visualRect(list->model()->index(1, 0));
    // 6 pixels from the row's left edge lands on the tick box, so row 1 is ticked and List1 takes
    // focus.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(second.left() + 6, second.center().y()));
    EXPECT_TRUE(form.List1.selected(1));
    EXPECT_EQ(tick(1), Qt::Checked);
    EXPECT_EQ(screen.activeControl(), &form.List1);

    const QRect fourth = list->visualRect(list->model()->index(3, 0));
    // 60 pixels in lands on the entry's text. Row 3 becomes current without being ticked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(fourth.left() + 60, fourth.center().y()));
    EXPECT_EQ(form.List1.listIndex(), 3);
    EXPECT_FALSE(form.List1.selected(3));
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(tick(3), Qt::Unchecked);
    // Space ticks the current entry, through the model.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(form.List1.selected(3));
    EXPECT_EQ(tick(3), Qt::Checked);
    // Three clicks are logged: the tick on row 1, the move to row 3 and the Space tick.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "List1_Click"), 3);
}

TEST_F(ViewTest, TabHeaderClickSwitchesThePageThroughTheModel) {
    auto* tabs = static_cast<TabControlWidget*>(widget(form.SSTab1));
    // The test takes a point at three quarters of the width, inside the first kRowHeight, to be
    // the second tab's header.
    const QPoint second(tabs->width() * 3 / 4, TabControlWidget::kRowHeight / 2);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, second);
    EXPECT_EQ(form.SSTab1.tab(), 1);
    EXPECT_EQ(form.log.back(), "SSTab1_Click 0");
    EXPECT_EQ(screen.activeControl(), &form.SSTab1);
    EXPECT_TRUE(widget(form.Text3)->isVisible());
    EXPECT_FALSE(widget(form.Text2)->isVisible());

    // A disabled tab cannot be chosen.
    form.SSTab1.setTabEnabled(0, false);
    form.log.clear();
    // This point is treated as the first header, which is now disabled. The tab stays 1 and no
    // handler runs.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tabs->width() / 4, 10));
    EXPECT_EQ(form.SSTab1.tab(), 1);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(ViewTest, MenuChosenWithTheMouseRunsItsClick) {
    QMenuBar* bar = window()->menuBar();
    QAction* file = view.action(form.MnuFile);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text(), "&File");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    QMenu* menu = file->menu();
    ASSERT_TRUE(menu->isVisible());
    QAction* open = view.action(form.MnuOpen);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
    // Opening File runs its own Click before the chosen item's Click, and neither moves focus away
    // from Text1.
    EXPECT_EQ(form.log, (Log{"MnuFile_Click", "MnuOpen_Click"}));
    EXPECT_EQ(screen.activeControl(), &form.Text1); // a menu moves no focus
    EXPECT_TRUE(view.action(form.MnuSep)->isSeparator());
}

TEST_F(ViewTest, TheCloseBoxAsksTheModelWhichDecides) {
    form.keepOpen = true;
    // close() goes through the model's QueryUnload with mode 0. While keepOpen is set, the form
    // stays loaded and visible.
    window()->close();
    EXPECT_EQ(form.log, (Log{"Form_QueryUnload 0"}));
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(window()->isVisible());

    form.keepOpen = false;
    window()->close();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(ViewTest, MouseSelectionInATextBoxReachesTheModel) {
    form.Text1.setText("Rex the dog");
    auto* edit = qobject_cast<QLineEdit*>(widget(form.Text1));
    // A double click at x=3 selects the first word: selStart 0 and selLength 3. Typing "m" then
    // replaces the selection, and KeyPress upper-cases it to "M".
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    EXPECT_EQ(form.Text1.selStart(), 0);
    EXPECT_EQ(form.Text1.selLength(), 3);
    EXPECT_EQ(form.Text1.selText(), "Rex");
    QTest::keyClicks(edit, "m");
    EXPECT_EQ(form.Text1.text(), "M the dog");
}

} // namespace
} // namespace qtview::testing
