// The Qt host: real message boxes answer with the original codes, modal windows run a nested
// loop until hidden, and an exception thrown by a handler during a Qt event ends every loop
// and comes out of exec() (through the program's code that opened a modal window on the way).
#include "sample_form.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace qtview::testing {
namespace {

using namespace controls;

struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("end") {}
};

// Answers the message box shown next by pressing a key on it.
void answerNextBox(Qt::Key key, QString* text = nullptr, QString* title = nullptr) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        if (title)
            *title = box->windowTitle();
        QTest::keyClick(box, key);
    });
}

TEST_F(ViewTest, MessageBoxesAnswerWithTheOriginalCodes) {
    screen.setProgramTitle("Trelmor");
    QString text, title;
    answerNextBox(Qt::Key_Return, &text, &title);
    EXPECT_EQ(screen.msgBox("Save the case?\r\nAll & sundry.", vbYesNo + vbQuestion, "SAVE"),
              vbYes);
    EXPECT_EQ(text, "Save the case?\nAll & sundry.");
    EXPECT_EQ(title, "SAVE");

    answerNextBox(Qt::Key_Return);
    EXPECT_EQ(screen.msgBox("Delete?", vbYesNo + vbDefaultButton2), vbNo);

    answerNextBox(Qt::Key_Escape, nullptr, &title);
    EXPECT_EQ(screen.msgBox("Continue?", vbOKCancel), vbCancel);
    EXPECT_EQ(title, "Trelmor");
    // Message boxes raise no focus or activation events.
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(screen.activeControl(), &form.Text1);
}

TEST_F(ViewTest, AModalWindowRunsUntilItIsHidden) {
    SampleForm dialog(screen);
    dialog.setCaption("Modal");
    dialog.CmdOK.on().click = [&](int) { dialog.hide(); };
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.window(dialog)));
        // The window behind is blocked while the modal one runs.
        EXPECT_TRUE(window()->isEnabled());
        EXPECT_EQ(view.window(dialog)->windowModality(), Qt::ApplicationModal);
        QTest::mouseClick(view.widget(dialog.CmdOK), Qt::LeftButton);
    });
    dialog.show(vbModal);
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(view.window(dialog)->isVisible());
    EXPECT_EQ(screen.activeForm(), &form);
}

TEST_F(ViewTest, AnExceptionFromAHandlerEndsTheLoopAndComesOutOfExec) {
    form.CmdOK.on().click = [](int) { throw ProgramEnded(); };
    bool laterClickRan = false;
    form.CmdCancel.on().click = [&](int) { laterClickRan = true; };
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget(form.CmdOK), Qt::LeftButton); });
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget(form.CmdCancel), Qt::LeftButton); });
    EXPECT_THROW(host.exec(), ProgramEnded);
    EXPECT_FALSE(host.barrier().pending());
    // Input queued behind the failing event no longer reaches the model.
    EXPECT_FALSE(laterClickRan);
    // The host runs again afterwards.
    QTimer::singleShot(0, [&] { host.quit(7); });
    EXPECT_EQ(host.exec(), 7);
}

TEST_F(ViewTest, AnExceptionInsideAModalWindowUnwindsThroughTheCodeThatShowedIt) {
    SampleForm dialog(screen);
    dialog.CmdOK.on().click = [](int) { throw ProgramEnded(); };
    std::vector<std::string> steps;
    form.CmdOK.on().click = [&](int) {
        steps.push_back("before modal");
        dialog.show(vbModal);
        steps.push_back("after modal");
    };
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget(form.CmdOK), Qt::LeftButton); });
    QTimer::singleShot(50, [&] {
        ASSERT_TRUE(dialog.visible());
        QTest::mouseClick(view.widget(dialog.CmdOK), Qt::LeftButton);
    });
    EXPECT_THROW(host.exec(), ProgramEnded);
    EXPECT_EQ(steps, std::vector<std::string>{"before modal"});
    EXPECT_EQ(screen.modalForm(), nullptr);
}

TEST_F(ViewTest, AnExceptionWhileAMessageBoxIsOpenClosesItAndComesOut) {
    form.CmdOK.on().click = [&](int) { screen.msgBox("Waiting", vbOKOnly); };
    form.CmdCancel.on().click = [](int) { throw ProgramEnded(); };
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget(form.CmdOK), Qt::LeftButton); });
    // While the box is up, a timer-driven event reaches the model and throws.
    QTimer::singleShot(50, [&] {
        ASSERT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr);
        view.deliver(&form.CmdCancel, [&] { form.CmdCancel.on().click(-1); });
    });
    EXPECT_THROW(host.exec(), ProgramEnded);
    ViewTest::settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ViewTest, ClockScreenAndTextWidthComeFromTheRealWorld) {
    const double t = host.timer();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
    const runtime::Date today = host.today();
    const QDate d = QDate::currentDate();
    EXPECT_EQ(today, (runtime::Date{d.year(), d.month(), d.day()}));
    EXPECT_GT(host.screenWidth(), 0.0f);
    EXPECT_EQ(static_cast<int>(host.screenWidth()) % 15, 0);
    Font plain;
    Font bold = plain;
    bold.bold = true;
    const float w = form.textWidth("Trelmor");
    EXPECT_GT(w, 0.0f);
    EXPECT_GT(host.textWidth(plain, "Trelmor Trelmor"), w);
    EXPECT_GE(host.textWidth(bold, "Trelmor"), w);
    screen.setMousePointer(vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.setMousePointer(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qtview::testing
