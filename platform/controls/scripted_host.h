// The host for tests: message boxes are checked exactly against a script (text, title, flags)
// and answered from it, and every box shown is logged; a modal form runs the user actions
// queued for it; the clock is a fake the test sets and advances (DoEvents advances it by a
// step so that waits end; a timed wait is DoEvents passes until its time has passed, and is
// logged). A message box nobody expected, a box that differs from the script,
// or a modal form left open with no more actions throws ScriptFailure and is recorded, so that
// verify() fails the test even when something caught the exception.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/host.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace controls {

class ScriptFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedHost : public Host {
public:
    struct Message {
        std::string text;
        std::string title;
        int flags = 0;
        int answer = 0;
        friend bool operator==(const Message&, const Message&) = default;
    };

    ScriptedHost();

    // --- Script --------------------------------------------------------------------------
    // The next message box must show exactly this; it is answered with `answer`.
    void expectMessage(const std::string& text, const std::string& title, int flags,
                       int answer = vbOK);
    // Appends a user action; the modal forms run them in order (a modal form shown inside an
    // action takes the following ones).
    void queueAction(std::function<void()> action);
    // The printer dialog's answer (true: OK).
    void setPrinterAnswer(bool ok) { printerAnswer_ = ok; }
    // Message boxes shown with nothing scripted are answered with `answer` and logged instead
    // of failing: for tests that judge every message afterwards from messages().
    void answerUnscriptedMessages(int answer) { unscriptedAnswer_ = answer; }

    // --- Observations --------------------------------------------------------------------
    const std::vector<Message>& messages() const { return log_; }
    int pendingMessages() const { return static_cast<int>(expected_.size()); }
    int pendingActions() const { return static_cast<int>(actions_.size()); }
    int printerDialogsShown() const { return printerDialogs_; }
    int mousePointer() const { return mousePointer_; }
    const std::vector<std::string>& failures() const { return failures_; }
    // Throws ScriptFailure when anything went wrong or is left over (expected messages not
    // shown, queued actions not run). Call it at the end of every test.
    void verify() const;

    // --- Clock and screen ----------------------------------------------------------------
    void setTime(double secondsSinceMidnight);
    // Moves the clock on, across midnight into the next day.
    void advance(double seconds);
    void setToday(const runtime::Date& d) { today_ = d; }
    // How far each DoEvents moves the clock (default 0.05 s; 0 keeps it still).
    void setDoEventsStep(double seconds) { step_ = seconds; }
    int doEventsCount() const { return doEventsCount_; }
    // The time asked of each timed wait, in order.
    const std::vector<double>& waits() const { return waits_; }
    void setScreenSize(float widthTwips, float heightTwips);

    // --- Host ----------------------------------------------------------------------------
    int msgBox(const std::string& prompt, int flags, const std::string& title) override;
    void runModal(Form& form) override;
    void doEvents() override;
    // DoEvents passes (each moving the clock a step) until the clock has moved on by `seconds`,
    // across midnight too; with the clock kept still, one pass and the clock moves at once.
    void waitFor(double seconds) override;
    double timer() override { return time_; }
    runtime::Date today() override { return today_; }
    float screenWidth() override { return screenWidth_; }
    float screenHeight() override { return screenHeight_; }
    void mousePointerChanged(int pointer) override { mousePointer_ = pointer; }
    // A fixed advance per character: (size in points x 10) twips, x 1.1 for bold.
    float textWidth(const Font& font, std::string_view text) override;
    bool showPrinterDialog(CommonDialog& dialog) override;

private:
    [[noreturn]] void fail(const std::string& what);

    std::deque<Message> expected_;
    std::vector<Message> log_;
    std::deque<std::function<void()>> actions_;
    std::vector<std::string> failures_;
    double time_ = 12 * 3600.0;
    double step_ = 0.05;
    runtime::Date today_{2000, 1, 1};
    int doEventsCount_ = 0;
    std::vector<double> waits_;
    float screenWidth_ = 1024 * 15.0f;
    float screenHeight_ = 768 * 15.0f;
    int mousePointer_ = vbDefault;
    bool printerAnswer_ = true;
    int printerDialogs_ = 0;
    std::optional<int> unscriptedAnswer_;
};

} // namespace controls
