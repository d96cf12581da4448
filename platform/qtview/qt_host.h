// The host the program runs with: real message boxes, a nested event loop per modal window,
// Qt's event processing for DoEvents, a timed wait on a Qt timer, the local clock, the primary
// screen, the override cursor, real font metrics, the lines of a multi-line box as its editor
// draws them, and Qt's printer-setup dialogs. exec() runs
// the main loop and rethrows whatever the model threw inside it (the program's end), so main()
// can catch it; every loop and dialog opened here ends as soon as such an exception is on its
// way out.
//
// Requests to end from outside reach the program's end-request handler in the event loop:
// SIGTERM and SIGINT (closing as the task manager would), SIGHUP and the Quit event sent to the
// application, the form in which Qt passes on the platform's request to end it, as at the end of
// the desktop session (closing as the end of the session). The program never runs
// QApplication::exec(), so aboutToQuit never comes, and a session checkpoint's
// commitDataRequest is no end. The signal handler only writes the signal's number into a pipe
// that the event loop watches. A signal that was ignored when the host started stays ignored
// (nohup, background jobs); with no handler set, a signal does what it does by default and a
// Quit event goes on to Qt, which ends every event loop.
#pragma once

#include "platform/controls/host.h"
#include "platform/qtview/event_barrier.h"

#include <QEventLoop>
#include <memory>
#include <vector>

class QApplication;

namespace qtview {

class View;

class QtHost : public controls::Host {
public:
    // The application must exist; the host gives it the classic look and keeps it running when
    // its windows are hidden (the model decides when the program ends).
    explicit QtHost(QApplication& app);
    ~QtHost() override;

    // Runs the main event loop until quit() or until an exception leaves the model, which is
    // rethrown here.
    int exec();
    void quit(int code = 0);

    EventBarrier& barrier() { return barrier_; }

    // --- For the view --------------------------------------------------------------------
    void setView(View* view) { view_ = view; }
    // A form was shown, hidden or unloaded: its modal loop ends when it is no longer shown.
    void formShownChanged(controls::Form& form);

    // --- Host ----------------------------------------------------------------------------
    int msgBox(const std::string& prompt, int flags, const std::string& title) override;
    void runModal(controls::Form& form) override;
    void doEvents() override;
    // A nested event loop ended by a precise timer.
    void waitFor(double seconds) override;
    double timer() override;
    runtime::Date today() override;
    float screenWidth() override;
    float screenHeight() override;
    void mousePointerChanged(int pointer) override;
    float textWidth(const controls::Font& font, std::string_view text) override;
    // As the box's editor draws them.
    controls::TextLines textLines(const controls::TextBox& box) override;
    // Printer setup only: Qt's printer dialog, or with no printer installed its page setup
    // dialog (paper and orientation); started from the dialog control's last choice, and an
    // accepted choice written back to it.
    bool showPrinterDialog(controls::CommonDialog& dialog) override;

private:
    class EndWatch;
    // A request to end came from outside: the program's handler runs behind the barrier.
    void endRequestedFromOutside(int unloadMode);

    struct ModalRun {
        controls::Form* form;
        QEventLoop* loop;
    };

    EventBarrier barrier_;
    View* view_ = nullptr;
    QEventLoop* mainLoop_ = nullptr;
    std::vector<ModalRun> modalRuns_;
    bool cursorOverridden_ = false;
    std::unique_ptr<EndWatch> endWatch_;
};

} // namespace qtview
