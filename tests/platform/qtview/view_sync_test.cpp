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
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace qtview::testing {
namespace {

using namespace controls;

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

    auto* list = qobject_cast<QListWidget*>(widget(form.List1));
    form.List1.addItem("Search");
    form.List1.setSelected(0, true);
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(5)->text(), "Search");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    form.List1.removeItem(1);
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(1)->text(), "Explosives");
    form.List1.clear();
    EXPECT_EQ(list->count(), 0);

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
