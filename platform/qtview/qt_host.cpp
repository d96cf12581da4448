// The Qt host: see qt_host.h.
#include "platform/qtview/qt_host.h"

#include "platform/controls/common_dialog.h"
#include "platform/controls/events.h"
#include "platform/controls/form.h"
#include "platform/controls/text_box.h"
#include "platform/qtview/look.h"
#include "platform/qtview/message_box.h"
#include "platform/qtview/page_sizes.h"
#include "platform/qtview/text_mapping.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qtview {

namespace {

// The signals that ask the program to end, with the unload reason each stands for.
struct EndSignal {
    int number;
    int unloadMode;
};
constexpr std::array<EndSignal, 3> kEndSignals{{
    {SIGTERM, controls::vbAppTaskManager},
    {SIGINT, controls::vbAppTaskManager},
    // The terminal or the session the program ran in has gone.
    {SIGHUP, controls::vbAppWindows},
}};

// The signal handler's only links to the host: the pipe's write end and the process that
// watches it (a child between fork and exec inherits both and must not speak for it).
std::atomic<int> signalPipe{-1};
// The process id that owns the pipe; 0 while no host watches, so no process id matches it.
std::atomic<pid_t> signalWatcher{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

// Runs inside a signal handler, so it only reads atomics and calls write, getpid, signal and
// raise. errno is saved and restored because write may change it under the code the signal
// interrupted.
void onEndSignal(int number) {
    const int savedErrno = errno;
    // A process that is not the watcher, such as a forked child, restores the default action and
    // raises the signal again, ending itself as if no handler were installed.
    if (::getpid() != signalWatcher.load(std::memory_order_relaxed)) {
        std::signal(number, SIG_DFL);
        std::raise(number);
    } else {
        // The signal number fits one byte; readSignals maps the byte back to its entry in
        // kEndSignals.
        const unsigned char byte = static_cast<unsigned char>(number);
        // A full pipe holds a request already; this one may go.
        [[maybe_unused]] const ssize_t written =
            ::write(signalPipe.load(std::memory_order_relaxed), &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

// Watches the signals through a self-pipe and the application's Quit event. One host of the
// process watches the signals: the first one made while no other does.
class QtHost::EndWatch : public QObject {
public:
    // The Quit filter is installed even when this host does not watch signals. If another host
    // already holds the pipe, pipe_ stays -1 and the destructor skips the signal teardown.
    EndWatch(QtHost& host, QApplication& app) : host_(host) {
        app.installEventFilter(this);
        if (signalPipe.load() >= 0 || ::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        signalWatcher = ::getpid();
        signalPipe = pipe_[1];
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
            struct sigaction current {};
            // A signal that was ignored when the host started, such as SIGHUP under a session that
            // ignores it, stays ignored.
            if (::sigaction(kEndSignals[i].number, nullptr, &current) != 0 ||
                current.sa_handler == SIG_IGN)
                continue;
            struct sigaction ours {};
            ours.sa_handler = onEndSignal;
            sigemptyset(&ours.sa_mask);
            // SA_RESTART lets system calls interrupted by the signal resume instead of failing
            // with EINTR.
            ours.sa_flags = SA_RESTART;
            installed_[i] = ::sigaction(kEndSignals[i].number, &ours, &previous_[i]) == 0;
        }
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, this,
                         [this] { readSignals(); });
    }

    ~EndWatch() override {
        // Only the watching host owns a pipe and handlers to restore.
        if (pipe_[0] < 0)
            return;
        // The previous handlers go back first, then the shared pipe is cleared before its
        // descriptors close, so a late signal cannot write to a closed or reused descriptor
        // through this host's handler.
        for (std::size_t i = 0; i < kEndSignals.size(); ++i)
            if (installed_[i])
                ::sigaction(kEndSignals[i].number, &previous_[i], nullptr);
        signalPipe = -1;
        signalWatcher = 0;
        notifier_.reset();
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }

    EndWatch(const EndWatch&) = delete;
    EndWatch& operator=(const EndWatch&) = delete;

protected:
    // Quit is taken over only when the model has an end-request handler. Then it becomes an unload
    // with vbAppWindows and is swallowed, so the model decides whether the program ends.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() ||
            !host_.hasEndRequestHandler())
            return false;
        host_.endRequestedFromOutside(controls::vbAppWindows);
        return true;
    }

private:
    void readSignals() {
        unsigned char numbers[16];
        ssize_t count;
        // The pipe is non-blocking, so the loop drains every pending byte and stops once read
        // returns 0 or -1.
        while ((count = ::read(pipe_[0], numbers, sizeof numbers)) > 0) {
            for (ssize_t i = 0; i < count; ++i) {
                const auto it =
                    std::find_if(kEndSignals.begin(), kEndSignals.end(),
                                 [&](const EndSignal& s) { return s.number == numbers[i]; });
                if (it == kEndSignals.end())
                    continue;
                if (!host_.hasEndRequestHandler()) {
                    // Nobody decides for the program: the signal does what it does by default.
                    std::signal(it->number, SIG_DFL);
                    std::raise(it->number);
                    continue;
                }
                host_.endRequestedFromOutside(it->unloadMode);
            }
        }
    }

    QtHost& host_;
    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, kEndSignals.size()> previous_{};
    std::array<bool, kEndSignals.size()> installed_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// EndWatch is built first, in the initializer, so signals and Quit are watched before the look is
// applied.
QtHost::QtHost(QApplication& app) : endWatch_(std::make_unique<EndWatch>(*this, app)) {
    applyClassicLook(app);
    // Closing the last window does not quit by itself; the model ends the program through quit().
    app.setQuitOnLastWindowClosed(false);
}

QtHost::~QtHost() {
    if (cursorOverridden_)
        QGuiApplication::restoreOverrideCursor();
}

void QtHost::endRequestedFromOutside(int unloadMode) {
    barrier_.call([&] { requestEnd(unloadMode); });
}

// Errors left pending by earlier model calls surface before the loop starts and again after it
// ends. mainLoop_ points at the loop only while it runs, so quit() outside exec does nothing.
int QtHost::exec() {
    barrier_.rethrowPending();
    QEventLoop loop;
    mainLoop_ = &loop;
    const int result = barrier_.runLoop(loop);
    mainLoop_ = nullptr;
    barrier_.rethrowPending();
    return result;
}

void QtHost::quit(int code) {
    if (mainLoop_)
        mainLoop_->exit(code);
}

// A form that is still loaded and visible ends nothing. Otherwise every modal loop running for
// that form exits, which lets its runModal call return.
void QtHost::formShownChanged(controls::Form& form) {
    if (form.loaded() && form.visible())
        return;
    for (const ModalRun& run : modalRuns_)
        if (run.form == &form)
            run.loop->exit(0);
}

int QtHost::msgBox(const std::string& prompt, int flags, const std::string& title) {
    const int answer = showMessageBox(barrier_, QApplication::activeWindow(), prompt, flags, title);
    barrier_.rethrowPending();
    return answer;
}

void QtHost::runModal(controls::Form& form) {
    if (!form.loaded() || !form.visible())
        return;
    if (view_)
        view_->setModal(form, true);
    QEventLoop loop;
    modalRuns_.push_back({&form, &loop});
    barrier_.runLoop(loop);
    // Entries are removed by their loop, not from the back, so nested modal runs that end in any
    // order each remove only their own entry.
    std::erase_if(modalRuns_, [&](const ModalRun& r) { return r.loop == &loop; });
    if (view_)
        view_->setModal(form, false);
    barrier_.rethrowPending();
}

void QtHost::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    barrier_.rethrowPending();
}

// The wait is capped at one day and rounded up to whole milliseconds: 0.0004 seconds waits 1 ms.
// Zero or a negative wait runs one pass of pending events instead.
void QtHost::waitFor(double seconds) {
    if (seconds > 0) {
        using Milliseconds = std::chrono::milliseconds;
        const auto duration = Milliseconds(
            static_cast<Milliseconds::rep>(std::ceil(std::min(seconds, 86400.0) * 1000.0)));
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        end.setTimerType(Qt::PreciseTimer);
        QObject::connect(&end, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
        end.start(duration);
        barrier_.runLoop(loop);
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    barrier_.rethrowPending();
}

// Seconds since local midnight with milliseconds: 01:00:00.250 gives 3600.25. It restarts at 0 at
// midnight.
double QtHost::timer() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

runtime::Date QtHost::today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

// Without a primary screen, the size is taken as 1024 by 768 pixels: 15360 twips wide.
float QtHost::screenWidth() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().width()) : twips(1024);
}

float QtHost::screenHeight() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().height()) : twips(768);
}

// Qt stacks override cursors. The one set earlier is removed first, so at most one override from
// this host is ever on the stack. Pointers other than hourglass and arrow leave none, and the
// widgets' own cursors show.
void QtHost::mousePointerChanged(int pointer) {
    if (cursorOverridden_) {
        QGuiApplication::restoreOverrideCursor();
        cursorOverridden_ = false;
    }
    if (pointer == controls::vbHourglass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cursorOverridden_ = true;
    } else if (pointer == controls::vbArrow) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        cursorOverridden_ = true;
    }
}

// The width is measured in pixels with the same font mapping the widgets use, then turned into
// twips at 15 per pixel.
float QtHost::textWidth(const controls::Font& font, std::string_view text) {
    const QFontMetricsF metrics(toQFont(font));
    return static_cast<float>(metrics.horizontalAdvance(qt(text))) * kTwipsPerPixel;
}

// The lines as the widget shows them are preferred. Without a view, or when the view has no answer
// for this box, the base Host computes them.
controls::TextLines QtHost::textLines(const controls::TextBox& box) {
    if (view_)
        if (std::optional<controls::TextLines> lines = view_->shownLines(box))
            return *lines;
    return Host::textLines(box);
}

bool QtHost::showPrinterDialog(controls::CommonDialog& dialog) {
    // The dialog starts from the setup chosen last.
    const controls::PrinterChoice& last = dialog.printerChoice();
    QPrinter printer;
    if (!last.printer.empty())
        printer.setPrinterName(QString::fromStdString(last.printer));
    // An unknown or empty paper name gives an invalid size, and the printer keeps its own default
    // paper.
    if (const QPageSize size = pageSizeNamed(last.paper); size.isValid())
        printer.setPageSize(size);
    printer.setPageOrientation(last.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    int result = QDialog::Rejected;
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer installed: the paper and its orientation are still chosen, for the pages
        // the report program's preview saves as PDF.
        QPageSetupDialog setup(&printer, QApplication::activeWindow());
        result = barrier_.runDialog(setup);
    } else {
        // Setup only: the printer and its properties, nothing of a print job.
        QPrintDialog setup(&printer, QApplication::activeWindow());
        // All options are cleared, so the dialog offers no page range, copies or other print-job
        // settings.
        setup.setOptions(QAbstractPrintDialog::PrintDialogOptions());
        setup.setWindowTitle(QStringLiteral("Printer Setup"));
        result = barrier_.runDialog(setup);
    }
    // Pending errors are rethrown before the result is read, so a dialog ended by the barrier
    // never updates the choice.
    barrier_.rethrowPending();
    if (result != QDialog::Accepted)
        return false;
    // The choice is read back from the printer, so whatever the dialog changed is kept even if it
    // differs from what the dialog started with.
    controls::PrinterChoice chosen;
    chosen.printer = printer.printerName().toStdString();
    chosen.paper = printer.pageLayout().pageSize().key().toStdString();
    chosen.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    dialog.setPrinterChoice(std::move(chosen));
    return true;
}

} // namespace qtview
