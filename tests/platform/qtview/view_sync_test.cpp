// Model changes reach the widgets: texts, captions, enabled and visible states (through
// containers and tab pages too), entries, geometry, focus; and the sample form is drawn to a
// picture in the build folder for a person to look at.
#include "sample_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace qtview::testing {
namespace {

using namespace controls;

// Every row of each widget's model reads as the entry of its control at that place.
void expectRowsAreEntries(
    std::initializer_list<std::pair<const ItemsControl*, QAbstractItemModel*>> shown) {
    for (auto [control, model] : shown) {
        ASSERT_EQ(model->rowCount(), control->listCount());
        for (int row = 0; row < control->listCount(); ++row)
            ASSERT_EQ(model->index(row, 0).data().toString().toStdString(), control->list(row))
                << control->name() << " row " << row;
    }
}

TEST_F(ViewTest, TextsCaptionsAndEntriesFollowTheModel) {
    form.Text1.setText("Bruno");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(form.Text1))->text(), "Bruno");
    form.CmdOK.setCaption("&Save");
    EXPECT_EQ(qobject_cast<QPushButton*>(widget(form.CmdOK))->text(), "&Save");
    form.Label1.setCaption("&Dog && Handler:");
    EXPECT_EQ(qobject_cast<QLabel*>(widget(form.Label1))->text(), "Dog & Handler:");
    form.Frame1.setCaption("Assigned duties");
    EXPECT_EQ(qobject_cast<QGroupBox*>(widget(form.Frame1))->title(), "Assigned duties");
    form.setCaption("Canine Details - Bruno");
    EXPECT_EQ(window()->windowTitle(), "Canine Details - Bruno");

    auto* list = qobject_cast<QListView*>(widget(form.List1));
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* entries = list->model();
    auto entry = [entries](int row, int role) { return entries->index(row, 0).data(role); };
    form.List1.addItem("Search");
    form.List1.setSelected(0, true);
    ASSERT_EQ(entries->rowCount(), 6);
    EXPECT_EQ(entry(5, Qt::DisplayRole).toString(), "Search");
    EXPECT_EQ(entry(0, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    form.List1.removeItem(1);
    EXPECT_EQ(entries->rowCount(), 5);
    EXPECT_EQ(entry(1, Qt::DisplayRole).toString(), "Explosives");
    form.List1.clear();
    EXPECT_EQ(entries->rowCount(), 0);

    auto* combo = qobject_cast<QComboBox*>(widget(form.Combo1));
    form.Combo1.setListIndex(1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->lineEdit()->text(), "Beagle");
    form.Combo1.setListIndex(-1);
    EXPECT_EQ(combo->lineEdit()->text(), "");
    form.Check1.setValue(vbGrayed);
    EXPECT_EQ(qobject_cast<QCheckBox*>(widget(form.Check1))->checkState(), Qt::PartiallyChecked);

    // A multi-line box shows CR LF as one line break and keeps the value as it is.
    form.Text3.setText("first\r\nsecond");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widget(form.Text3))->toPlainText(), "first\nsecond");
    EXPECT_EQ(form.Text3.text(), "first\r\nsecond");
}

// A long sorted fill, removals, retexts and ticks while the window is shown: the widgets show
// the control's own entries, told one by one, so what Qt holds on to (a persistent row, the
// current entry) moves with its entry, and every row reads as the control's entry.
TEST_F(ViewTest, EntriesChangedOneByOneWhileShownStayTheControlsOwn) {
    auto* list = qobject_cast<QListView*>(widget(form.List1));
    auto* combo = qobject_cast<QComboBox*>(widget(form.Combo1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(combo, nullptr);
    form.List1.setSorted(true);
    form.Combo1.setSorted(true);
    form.Combo1.setListIndex(1);
    const std::string chosen = form.Combo1.text();
    const QPersistentModelIndex held(list->model()->index(2, 0));
    const std::string heldText = form.List1.list(2);
    for (int i = 0; i < 1500; ++i) {
        const std::string text = "Entry " + std::to_string(100000 + i * 7919 % 1500);
        form.List1.addItem(text);
        form.Combo1.addItem(text);
        if (i % 7 == 0)
            form.List1.setSelected(form.List1.newIndex(), true);
        if (i % 50 == 49) {
            form.List1.removeItem(held.row() == 0 ? 1 : 0);
            form.Combo1.removeItem(form.Combo1.listIndex() == 0 ? 1 : 0);
        }
        if (i % 97 == 0)
            form.List1.setList(form.List1.newIndex(), text + " (renamed)");
    }
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(form.List1.list(held.row()), heldText) << "the held row moved with its entry";
    EXPECT_EQ(form.Combo1.text(), chosen);
    EXPECT_EQ(combo->currentIndex(), form.Combo1.listIndex());
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), chosen);
    expectRowsAreEntries({{&form.List1, list->model()}, {&form.Combo1, combo->model()}});
    for (int row = 0; row < form.List1.listCount(); ++row)
        ASSERT_EQ(list->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                  form.List1.selected(row) ? Qt::Checked : Qt::Unchecked)
            << "row " << row;
    form.List1.clear();
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_FALSE(held.isValid());
}

// A fill while the window is shown: the widgets catch up once, when it ends, and then show
// every entry the control holds, the current entry and the combo's text as they were.
TEST_F(ViewTest, AFillWhileShownIsShownWholeWhenItEnds) {
    auto* list = qobject_cast<QListView*>(widget(form.List1));
    auto* combo = qobject_cast<QComboBox*>(widget(form.Combo1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(combo, nullptr);
    form.Combo1.setSorted(true);
    form.Combo1.setListIndex(1);
    const std::string chosen = form.Combo1.text();
    const int listRows = list->model()->rowCount();
    {
        EntryFill listFill(form.List1);
        EntryFill comboFill(form.Combo1);
        for (int i = 0; i < 500; ++i) {
            const std::string text = "Entry " + std::to_string(100000 + i * 7919 % 500);
            form.List1.addItem(text);
            form.Combo1.addItem(text);
        }
        EXPECT_EQ(list->model()->rowCount(), listRows) << "told nothing while the fill goes on";
    }
    expectRowsAreEntries({{&form.List1, list->model()}, {&form.Combo1, combo->model()}});
    EXPECT_EQ(form.Combo1.text(), chosen);
    EXPECT_EQ(combo->currentIndex(), form.Combo1.listIndex());
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), chosen);
    settle();
    const QDir dir(TRELMOR_SCREENSHOT_DIR);
    ASSERT_TRUE(dir.mkpath("."));
    ASSERT_TRUE(window()->grab().save(dir.filePath("fill_while_shown.png")));
}

TEST_F(ViewTest, EnabledVisibleAndPagesFollowTheModelThroughContainers) {
    form.Check1.setEnabled(false);
    EXPECT_FALSE(widget(form.Check1)->isEnabled());
    form.Frame1.setEnabled(false);
    EXPECT_FALSE(widget(form.List1)->isEnabled());
    form.Frame1.setVisible(false);
    EXPECT_FALSE(widget(form.List1)->isVisible());
    EXPECT_TRUE(form.List1.visible()); // the model keeps the control's own Visible
    form.Frame1.setVisible(true);
    EXPECT_TRUE(widget(form.List1)->isVisible());

    EXPECT_TRUE(widget(form.Text2)->isVisible());
    EXPECT_FALSE(widget(form.Text3)->isVisible());
    form.SSTab1.setTab(1);
    EXPECT_FALSE(widget(form.Text2)->isVisible());
    EXPECT_TRUE(widget(form.Text3)->isVisible());

    form.Text1.move(300, 150, 3000, 330);
    EXPECT_EQ(widget(form.Text1)->geometry(), QRect(20, 10, 200, 22));
}

TEST_F(ViewTest, TheModelsFocusIsQtsFocus) {
    form.Text2.setFocus();
    EXPECT_TRUE(widget(form.Text2)->hasFocus());
    form.Combo1.setFocus();
    EXPECT_TRUE(widget(form.Combo1)->hasFocus());
    // Hiding the focused control leaves no control focused, in Qt as in the model.
    form.Combo1.setVisible(false);
    EXPECT_EQ(screen.activeControl(), nullptr);
    EXPECT_FALSE(widget(form.Combo1)->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), window()->client());
}

TEST_F(ViewTest, ControlsAddedLaterGetWidgetsAndRemovedOnesLoseThem) {
    auto extra = std::make_unique<TextBox>(form, "Text9");
    extra->move(120, 1080, 1500, 315);
    extra->setText("late");
    auto* edit = qobject_cast<QLineEdit*>(widget(*extra));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "late");
    EXPECT_TRUE(edit->isVisible());
    extra.reset();
    EXPECT_EQ(view.widget(form.Text1) != nullptr, true);
    settle();
    EXPECT_TRUE(window()->findChildren<QLineEdit*>().size() > 0);
    for (QLineEdit* e : window()->findChildren<QLineEdit*>())
        EXPECT_NE(e->text(), "late");
}

TEST_F(ViewTest, TheSampleFormIsDrawnForAPersonToLookAt) {
    form.Text1.setText("Bruno");
    form.Combo1.setListIndex(0);
    form.Check1.setValue(vbChecked);
    form.List1.setSelected(0, true);
    form.List1.setSelected(3, true);
    form.List1.setListIndex(1);
    form.Text2.setText("Sgt. Miller");
    form.Text1.setFocus();
    settle();
    const QDir dir(TRELMOR_SCREENSHOT_DIR);
    ASSERT_TRUE(dir.mkpath("."));
    const QString path = dir.filePath("sample_form.png");
    const QPixmap picture = window()->grab();
    ASSERT_TRUE(picture.save(path));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), window()->size());
    // The client area is the form's ScaleWidth x ScaleHeight at 15 twips to a pixel.
    EXPECT_EQ(window()->client()->size(), QSize(432, 333));
}

} // namespace
} // namespace qtview::testing
