// The screen: the one place that knows the whole program's windows. It owns the link to the
// host, the focused control (one for the whole program), the active form, the stack of modal
// forms, and the keystrokes the program sends to itself. It is the original Screen object plus
// the program-wide services that go through the host (MsgBox, DoEvents, a timed wait, Timer,
// SendKeys).
#pragma once

#include "platform/controls/host.h"
#include "platform/controls/observer.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class Control;
class Form;

class Screen {
public:
    explicit Screen(Host& host);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Host& host() const { return host_; }

    // Screen size in twips.
    float width() const;
    float height() const;
    // Twips per pixel, as the view draws.
    static constexpr float kTwipsPerPixel = 15.0f;

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);

    // The program's active window and the control that has the focus (nullptr when none).
    Form* activeForm() const { return activeForm_; }
    Control* activeControl() const { return focused_; }
    const std::vector<Form*>& forms() const { return forms_; }
    // The modal form currently running, nullptr when none. While one runs, the user can act
    // only on it.
    Form* modalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }

    // The program's title, shown by a message box that names no title of its own; empty until
    // the program sets it.
    const std::string& programTitle() const { return programTitle_; }
    void setProgramTitle(std::string title) { programTitle_ = std::move(title); }

    // A modal message box: the host shows it and answers. Raises no focus or activation event.
    // Without a title of its own, it shows the program's title.
    int msgBox(const std::string& prompt, int flags = vbOKOnly);
    int msgBox(const std::string& prompt, int flags, const std::string& title);
    // Lets pending events run: the host's events, then any keystroke the program queued.
    void doEvents();
    // Lets events run until `seconds` have passed, with the processor idle in between (the
    // host's timed wait), then any keystroke the program queued.
    void waitFor(double seconds);
    // Seconds since midnight and today's date, from the host's clock.
    double timer();
    runtime::Date today();

    // Keystrokes the program sends to the focused control, in the original notation
    // ("{TAB}", "+{TAB}", "~" Enter, "^~" Ctrl+Enter, "{BS}", "{DEL}", plain characters).
    // With wait, they run to completion before the call returns; without, they are queued
    // and delivered after the current event.
    void sendKeys(std::string_view keys, bool wait);
    bool hasQueuedKeys() const { return !queuedKeys_.empty(); }

    void setObserver(ModelObserver* observer) { observer_ = observer; }
    ModelObserver* observer() const { return observer_; }

    // --- Used by the model and the user-action layer -------------------------------------
    // A key press on the focused control: KeyDown, KeyPress, the edit, KeyUp (Tab moves the
    // focus). keyAscii is the character (0 for keys without one).
    void pressKey(int keyCode, int shift, int keyAscii);
    // Gives the focus to a control that can take it (the transfer rules of SetFocus). A text
    // or combo box entered by the keyboard or by code selects its whole text before its
    // GotFocus runs; entered by the mouse, it keeps the caret the click puts.
    enum class FocusBy { KeyboardOrCode, Mouse };
    void transferFocus(Control& target, FocusBy by = FocusBy::KeyboardOrCode);
    // Drops the focus when its control can no longer take it (hidden, disabled, tab switched),
    // without LostFocus.
    void revalidateFocus();
    // Makes a form the active window: remembers the old form's focused control, runs the
    // new form's Activate and restores or chooses its focus.
    void activate(Form& form);
    // The active form was hidden or unloaded: the window shown before it becomes active.
    void activateNext(const Form& leaving);
    // Runs one event (a user action, a delivered keystroke). Keystrokes queued by the program
    // are delivered when the outermost event of the current loop level ends.
    void runEvent(const std::function<void()>& event);
    // Runs a modal loop level: events inside it deliver queued keys at their own end.
    void runModalLoop(Form& form);
    long nextZValue() { return ++zCounter_; }
    long backZValue() { return --zBottom_; }

private:
    friend class Form;
    friend class Control;
    void addForm(Form& f);
    void removeForm(Form& f);
    void forgetControl(Control& c);
    void deliverQueuedKeys();
    void setFocused(Control* c);
    void setActiveForm(Form* f);

    struct QueuedKey {
        int keyCode;
        int shift;
        int keyAscii;
    };

    Host& host_;
    ModelObserver* observer_ = nullptr;
    std::string programTitle_;
    std::vector<Form*> forms_;
    std::vector<Form*> activationHistory_;
    std::vector<Form*> modalStack_;
    Form* activeForm_ = nullptr;
    Control* focused_ = nullptr;
    unsigned long focusSerial_ = 0;
    // The control the focus moved to whose GotFocus has not run yet.
    Control* pendingGotFocus_ = nullptr;
    int mousePointer_ = vbDefault;
    std::deque<QueuedKey> queuedKeys_;
    int eventDepth_ = 0;
    int loopBase_ = 0;
    bool delivering_ = false;
    long zCounter_ = 0;
    long zBottom_ = 0;
};

} // namespace controls
