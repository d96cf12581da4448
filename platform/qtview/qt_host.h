// The host the program runs with: real message boxes, a nested event loop per modal window,
// Qt's event processing for DoEvents, the local clock, the primary screen, the override cursor,
// real font metrics and the system's printer dialog. exec() runs the main loop and rethrows
// whatever the model threw inside it (the program's end), so main() can catch it; every loop
// and dialog opened here ends as soon as such an exception is on its way out.
#pragma once

#include "platform/controls/host.h"
#include "platform/qtview/event_barrier.h"

#include <QEventLoop>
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
    double timer() override;
    runtime::Date today() override;
    float screenWidth() override;
    float screenHeight() override;
    void mousePointerChanged(int pointer) override;
    float textWidth(const controls::Font& font, std::string_view text) override;
    // With no printer installed the dialog is not shown and counts as cancelled.
    bool showPrinterDialog(controls::CommonDialog& dialog) override;

private:
    struct ModalRun {
        controls::Form* form;
        QEventLoop* loop;
    };

    EventBarrier barrier_;
    View* view_ = nullptr;
    QEventLoop* mainLoop_ = nullptr;
    std::vector<ModalRun> modalRuns_;
    bool cursorOverridden_ = false;
};

} // namespace qtview
