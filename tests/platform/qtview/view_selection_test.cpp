// Selecting by real keys in the sample form's text and combo boxes: Shift and Ctrl with the caret
// keys, Ctrl+A, Tab entering a box; the widgets show the model's selection with its direction,
// and a picture of a box with a selection is saved. A paste of pages into the multi-line box is
// one edit that the widget takes once.
#include "sample_form.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace qtview::testing {
namespace {

using namespace controls;

void click(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w, key, modifiers);
}

TEST_F(ViewTest, ShiftCtrlAndCtrlASelectAndTypingReplacesTheSelection) {
    auto* edit = qobject_cast<QLineEdit*>(widget(form.Text1));
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "abc");
    click(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "ABC");
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(form.Text1.text(), "X");
    EXPECT_EQ(edit->text(), "X");

    QTest::keyClicks(edit, "ab cd");
    click(edit, Qt::Key_Home);
    click(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(edit, "y");
    EXPECT_EQ(form.Text1.text(), "Y");

    // Backwards from the end: the caret stands at the selection's start, where it moved.
    QTest::keyClicks(edit, " one two");
    click(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    click(edit, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(form.Text1.selText(), " TWO");
    EXPECT_EQ(edit->selectedText(), " TWO");
    EXPECT_EQ(edit->cursorPosition(), 5);
    click(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "Y ONE");
    click(edit, Qt::Key_Left, Qt::ControlModifier);
    click(edit, Qt::Key_Right, Qt::ShiftModifier);
    click(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "Y NE");
}

TEST_F(ViewTest, TabSelectsTheComboTextAndTheKeysSelectInItsEditPart) {
    form.Combo1.setText("Zeus");
    click(widget(form.Text1), Qt::Key_Tab);
    ASSERT_EQ(screen.activeControl(), &form.Combo1);
    QLineEdit* edit = static_cast<QComboBox*>(widget(form.Combo1))->lineEdit();
    EXPECT_EQ(edit->selectedText(), "Zeus");
    QTest::keyClicks(edit, "Rex");
    EXPECT_EQ(form.Combo1.text(), "Rex");
    EXPECT_EQ(edit->text(), "Rex");
    click(edit, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), "Rex");
    click(edit, Qt::Key_Delete);
    EXPECT_EQ(form.Combo1.text(), "");

    // Shift+Tab back into the text box selects its text too.
    form.Text1.setText("MIAMI");
    click(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    auto* text = qobject_cast<QLineEdit*>(widget(form.Text1));
    EXPECT_EQ(text->selectedText(), "MIAMI");
    const QPixmap picture = window()->grab();
    const QDir dir(TRELMOR_SCREENSHOT_DIR);
    ASSERT_TRUE(dir.mkpath("."));
    EXPECT_TRUE(picture.save(dir.filePath("text_box_selected_by_tab.png")));
    QTest::keyClicks(text, "x");
    EXPECT_EQ(form.Text1.text(), "X");
}

TEST_F(ViewTest, PagesPastedIntoAMultiLineBoxAreOneEditTheWidgetTakesOnce) {
    form.Text3.setPasteTyped(true);
    int offered = 0;
    form.Text3.on().keyPress = [&](int, int&) { ++offered; };
    form.SSTab1.setTab(1);
    form.Text3.setText("[]");
    form.Text3.setFocus();
    form.Text3.setSelStart(1);
    auto* edit = qobject_cast<QPlainTextEdit*>(widget(form.Text3));
    ASSERT_TRUE(edit->hasFocus());
    int widgetChanges = 0;
    QObject::connect(edit, &QPlainTextEdit::textChanged, [&] { ++widgetChanges; });

    QString page;
    for (int line = 0; line < 200; ++line)
        page += QString("line %1 of the pasted narrative\n").arg(line);
    QApplication::clipboard()->setText(page);
    click(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widgetChanges, 1);
    EXPECT_EQ(edit->toPlainText(), "[" + page + "]");
    EXPECT_EQ(offered, page.size() - 200);
    std::string expected = "[" + page.toStdString() + "]";
    for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2)
        expected.insert(at, "\r");
    EXPECT_EQ(form.Text3.text(), expected);
    EXPECT_EQ(edit->textCursor().position(), page.size() + 1);

    // One more key in the long text is one small change of the widget's text.
    click(edit, Qt::Key_Home, Qt::ControlModifier);
    std::vector<std::vector<int>> changes;
    QObject::connect(edit->document(), &QTextDocument::contentsChange,
                     [&](int at, int removed, int added) {
                         changes.push_back({at, removed, added});
                     });
    QTest::keyClicks(edit, "!");
    EXPECT_EQ(changes, (std::vector<std::vector<int>>{{0, 0, 1}}));
    EXPECT_EQ(edit->toPlainText(), "![" + page + "]");
}

} // namespace
} // namespace qtview::testing
