// The scripted host for tests: see scripted_host.h.
#include "platform/controls/scripted_host.h"

#include "platform/controls/form.h"
#include "platform/runtime/dates.h"

#include <sstream>

namespace controls {

namespace {
// Quotes text and title, so that empty or padded strings show in failure messages.
std::string describe(const ScriptedHost::Message& m) {
    std::ostringstream s;
    s << "text \"" << m.text << "\", title \"" << m.title << "\", flags " << m.flags;
    return s.str();
}
} // namespace

ScriptedHost::ScriptedHost() = default;

// Because fail never returns, msgBox needs no return after calling it.
void ScriptedHost::fail(const std::string& what) {
    failures_.push_back(what);
    throw ScriptFailure(what);
}

void ScriptedHost::expectMessage(const std::string& text, const std::string& title, int flags,
                                 int answer) {
    expected_.push_back({text, title, flags, answer});
}

void ScriptedHost::queueAction(std::function<void()> action) {
    actions_.push_back(std::move(action));
}

// With nothing scripted, a set unscripted answer is logged and returned; otherwise the box is
// logged and fail throws. A scripted entry is taken from the front even when it does not match, so
// one mismatch is not reported again at the next box.
int ScriptedHost::msgBox(const std::string& prompt, int flags, const std::string& title) {
    Message shown{prompt, title, flags, 0};
    if (expected_.empty()) {
        if (unscriptedAnswer_) {
            shown.answer = *unscriptedAnswer_;
            log_.push_back(shown);
            return shown.answer;
        }
        log_.push_back(shown);
        fail("unexpected message box: " + describe(shown));
    }
    const Message expected = expected_.front();
    expected_.pop_front();
    if (expected.text != prompt || expected.title != title || expected.flags != flags) {
        log_.push_back(shown);
        fail("message box differs from the script: expected " + describe(expected) + "; shown " +
             describe(shown));
    }
    shown.answer = expected.answer;
    log_.push_back(shown);
    return shown.answer;
}

// The form is checked again after each action, so a form that closes on the third action uses
// three. An action that opens another modal form runs that loop nested, drawing on the same queue.
void ScriptedHost::runModal(Form& form) {
    while (form.loaded() && form.visible()) {
        if (actions_.empty())
            fail("modal form " + form.name() + " left open with no more user actions");
        std::function<void()> action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }
}

// Each call is counted and moves the fake clock by step_, so a program polling Timer sees time
// pass.
void ScriptedHost::doEvents() {
    ++doEventsCount_;
    advance(step_);
}

// The wait is logged first. With step_ at 0 or less, DoEvents never moves the clock, so one pass
// is made and the clock jumps by the whole wait.
void ScriptedHost::waitFor(double seconds) {
    waits_.push_back(seconds);
    if (step_ <= 0) {
        doEvents();
        advance(seconds);
        return;
    }
    // Readings of the clock unfolded across midnight, as a program waiting on Timer reads them.
    const double start = time_;
    double previous = start;
    double days = 0.0;
    double elapsed = 0.0;
    // With step 1, start 86399 and a 2-second wait: pass 1 wraps the clock to 0, days becomes 1
    // and elapsed is 1; pass 2 reaches 1, elapsed is 2 and the loop stops.
    do {
        doEvents();
        if (time_ < previous)
            days += 1.0;
        previous = time_;
        elapsed = (time_ - start) + days * 86400.0;
    } while (elapsed < seconds);
}

// Only [0, 86400) is accepted; 86400 itself would be midnight of the next day.
void ScriptedHost::setTime(double secondsSinceMidnight) {
    if (secondsSinceMidnight < 0 || secondsSinceMidnight >= 86400)
        throw std::invalid_argument("time outside one day");
    time_ = secondsSinceMidnight;
}

// Each wrap past 86400 moves today_ on by one day: advancing 172800 seconds from 43200 wraps
// twice, leaving 43200 two days later.
void ScriptedHost::advance(double seconds) {
    time_ += seconds;
    while (time_ >= 86400) {
        time_ -= 86400;
        today_ = runtime::dateFromDayNumber(runtime::dayNumber(today_) + 1);
    }
}

void ScriptedHost::setScreenSize(float widthTwips, float heightTwips) {
    screenWidth_ = widthTwips;
    screenHeight_ = heightTwips;
}

// Characters are counted as UTF-8 code points by skipping continuation bytes (top bits 10), so a
// two-byte character counts once. One character of a bold 10-point font gives 10 x 10 x 1.1 = 110
// twips.
float ScriptedHost::textWidth(const Font& font, std::string_view text) {
    int chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++chars;
    return static_cast<float>(chars) * font.size * 10.0f * (font.bold ? 1.1f : 1.0f);
}

// Counts the dialog and returns the scripted answer without touching the dialog.
bool ScriptedHost::showPrinterDialog(CommonDialog&) {
    ++printerDialogs_;
    return printerAnswer_;
}

// Gathers every problem into one message: recorded failures, scripted boxes still waiting and
// actions never run. With nothing failed or left over, it does not throw.
void ScriptedHost::verify() const {
    std::string problems;
    for (const std::string& f : failures_)
        problems += f + "\n";
    for (const Message& m : expected_)
        problems += "expected message box never shown: " + describe(m) + "\n";
    if (!actions_.empty())
        problems += std::to_string(actions_.size()) + " queued user action(s) never run\n";
    if (!problems.empty())
        throw ScriptFailure(problems);
}

} // namespace controls
