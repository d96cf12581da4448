// The Qt host: real message boxes answer with the original codes, modal windows run a nested
// loop until hidden, and an exception thrown by a handler during a Qt event ends every loop
// and comes out of exec() (through the program's code that opened a modal window on the way).
// A timed wait lets events run and leaves the processor idle. Signals and the end of the
// session reach the program's end-request handler from the event loop, also while a message box
// is open.
#include "sample_form.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <vector>

namespace qtview::testing {
namespace {

using namespace controls;

struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("end") {}
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time this process has used, in seconds.
double processorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Lets the event loop run until `done` holds, for two seconds at most.
void waitUntil(QtHost& host, const std::function<bool()>& done) {
    const auto start = Clock::now();
    while (!done() && secondsSince(start) < 2.0)
        host.waitFor(0.01);
}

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

TEST_F(ViewTest, ATimedWaitLetsEventsRunAndLeavesTheProcessorIdle) {
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    const auto start = Clock::now();
    const double processorBefore = processorSeconds();
    screen.waitFor(0.5);
    const double wall = secondsSince(start);
    const double processor = processorSeconds() - processorBefore;
    EXPECT_GE(wall, 0.5);
    EXPECT_LT(wall, 3.0);
    EXPECT_GE(ticks, 10) << "events ran during the wait";
    // A busy wait would use the whole half second.
    EXPECT_LT(processor, 0.1) << "processor time " << processor << " s in " << wall << " s";
}

TEST_F(ViewTest, AnExceptionDuringATimedWaitEndsItAndComesOut) {
    form.CmdOK.on().click = [](int) { throw ProgramEnded(); };
    QTimer::singleShot(50, [&] { QTest::mouseClick(widget(form.CmdOK), Qt::LeftButton); });
    const auto start = Clock::now();
    EXPECT_THROW(host.waitFor(5.0), ProgramEnded);
    EXPECT_LT(secondsSince(start), 2.5);
    EXPECT_FALSE(host.barrier().pending());
}

TEST_F(ViewTest, SignalsAndTheEndOfTheSessionReachTheHandlerFromTheEventLoop) {
    const struct {
        const char* what;
        std::function<void()> send;
        bool signal;
        int unloadMode;
    } cases[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }, true, vbAppTaskManager},
        {"SIGINT", [] { std::raise(SIGINT); }, true, vbAppTaskManager},
        {"SIGHUP", [] { std::raise(SIGHUP); }, true, vbAppWindows},
        {"the session's Quit event",
         [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
         },
         false, vbAppWindows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> requests;
        host.setEndRequestHandler([&](int unloadMode) { requests.push_back(unloadMode); });
        c.send();
        if (c.signal) {
            // The signal handler only noted it; the request waits for the event loop.
            EXPECT_TRUE(requests.empty());
        }
        waitUntil(host, [&] { return !requests.empty(); });
        EXPECT_EQ(requests, std::vector<int>{c.unloadMode});
    }
    // The process is still here, and so is the form: the handler decided to go on.
    EXPECT_TRUE(form.visible());
}

TEST_F(ViewTest, SignalsWhileAMessageBoxIsOpenEndThroughTheHandlerOnce) {
    int requests = 0;
    host.setEndRequestHandler([&](int) {
        ++requests;
        throw ProgramEnded();
    });
    bool boxReturned = false;
    form.CmdOK.on().click = [&](int) {
        screen.msgBox("Waiting", vbOKOnly);
        boxReturned = true;
    };
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget(form.CmdOK), Qt::LeftButton); });
    QTimer::singleShot(50, [&] {
        ASSERT_NE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr);
        std::raise(SIGTERM);
        std::raise(SIGINT);
    });
    EXPECT_THROW(host.exec(), ProgramEnded);
    ViewTest::settle();
    EXPECT_FALSE(boxReturned) << "the end unwound through the code that showed the box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(requests, 1);
}

TEST(QtHostSignals, AnIgnoredSignalStaysIgnoredAndTheHostRestoresWhatItFound) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction hangUpBefore {
    }, terminateBefore{};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &hangUpBefore), 0);
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &terminateBefore), 0);
    {
        QtHost host(*qApp);
        std::vector<int> requests;
        host.setEndRequestHandler([&](int unloadMode) { requests.push_back(unloadMode); });
        std::raise(SIGHUP); // ignored, as by nohup
        std::raise(SIGTERM);
        waitUntil(host, [&] { return !requests.empty(); });
        host.waitFor(0.05);
        EXPECT_EQ(requests, std::vector<int>{vbAppTaskManager});
    }
    struct sigaction hangUpAfter {
    }, terminateAfter{};
    ::sigaction(SIGHUP, &hangUpBefore, &hangUpAfter);
    ::sigaction(SIGTERM, nullptr, &terminateAfter);
    EXPECT_EQ(hangUpAfter.sa_handler, SIG_IGN);
    EXPECT_EQ(terminateAfter.sa_handler, terminateBefore.sa_handler);
}

// A child forked from the program (on its way to starting another program) is not the
// program: a signal to it does what it does by default, and never reaches the program's pipe.
TEST(QtHostSignalsDeathTest, AForkedChildDiesOfTheSignal) {
    GTEST_FLAG_SET(death_test_style, "fast");
    QtHost host(*qApp);
    int requests = 0;
    host.setEndRequestHandler([&](int) { ++requests; });
    EXPECT_EXIT(
        {
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    host.waitFor(0.1);
    EXPECT_EQ(requests, 0);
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
