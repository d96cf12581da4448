// The barrier between Qt's event loops and the program: C++ exceptions must never cross a Qt
// event loop. Every call from Qt into the model goes through call(), which catches whatever
// the model throws (the program's end above all), keeps it, and ends every event loop and
// dialog this barrier runs, nested modal ones included. Each loop, once it has ended, rethrows
// the kept exception, so that it unwinds on through the program's code that opened the loop
// (a modal Show, a message box, DoEvents) up to the outermost run, which rethrows it to main().
#pragma once

#include <QPointer>
#include <exception>
#include <functional>
#include <vector>

class QDialog;
class QEventLoop;

namespace qtview {

class EventBarrier {
public:
    // Runs a call into the model. Returns false when it threw (the exception is kept) or was
    // not made because an exception is already on its way out.
    bool call(const std::function<void()>& intoModel);

    bool pending() const { return static_cast<bool>(pending_); }
    // Throws the kept exception, if any, and forgets it (it is caught and kept again by the
    // next barrier it unwinds to).
    void rethrowPending();

    // Runs an event loop or a dialog that an exception must be able to end. Returns the loop's
    // or dialog's own result; the caller rethrows.
    int runLoop(QEventLoop& loop);
    int runDialog(QDialog& dialog);

private:
    void endAll();

    std::exception_ptr pending_;
    std::vector<QEventLoop*> loops_;
    std::vector<QPointer<QDialog>> dialogs_;
};

} // namespace qtview
