// The exception barrier between Qt and the model: see event_barrier.h.
#include "platform/qtview/event_barrier.h"

#include <QDialog>
#include <QEventLoop>
#include <algorithm>
#include <utility>

namespace qtview {

bool EventBarrier::call(const std::function<void()>& intoModel) {
    // While an exception is kept, no further call reaches the model until it has been rethrown.
    if (pending_)
        return false;
    try {
        intoModel();
        return true;
    } catch (...) {
        pending_ = std::current_exception();
        // Ending every loop and dialog returns control to the code that opened them, where the
        // exception is rethrown.
        endAll();
        return false;
    }
}

void EventBarrier::rethrowPending() {
    if (!pending_)
        return;
    // pending_ is cleared before the rethrow, so the next barrier the exception reaches can keep
    // it again.
    std::exception_ptr e = std::exchange(pending_, nullptr);
    std::rethrow_exception(e);
}

int EventBarrier::runLoop(QEventLoop& loop) {
    if (pending_)
        return -1;
    loops_.push_back(&loop);
    const int result = loop.exec();
    // A finished loop is removed so that endAll never exits it.
    std::erase(loops_, &loop);
    return result;
}

int EventBarrier::runDialog(QDialog& dialog) {
    if (pending_)
        return QDialog::Rejected;
    dialogs_.emplace_back(&dialog);
    const int result = dialog.exec();
    // Entries for dialogs that have already been deleted are dropped along with this one.
    std::erase_if(dialogs_, [&](const QPointer<QDialog>& d) { return d == &dialog || !d; });
    return result;
}

void EventBarrier::endAll() {
    for (const QPointer<QDialog>& d : dialogs_)
        if (d)
            d->reject();
    for (QEventLoop* loop : loops_)
        loop->exit(-1);
}

} // namespace qtview
