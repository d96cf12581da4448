// The screen's services and bookkeeping: host pass-throughs, the forms it knows, the event
// levels that decide when queued keystrokes are delivered, and the modal loop levels. Focus
// and activation are in focus.cpp, the keyboard in keyboard.cpp.
#include "platform/controls/screen.h"

#include "platform/controls/control.h"
#include "platform/controls/form.h"

#include <algorithm>

namespace controls {

Screen::Screen(Host& host) : host_(host) {}

Screen::~Screen() = default;

float Screen::width() const {
    return host_.screenWidth();
}
float Screen::height() const {
    return host_.screenHeight();
}

// An equal value returns early, so the host hears only of real changes.
void Screen::setMousePointer(int pointer) {
    if (pointer == mousePointer_)
        return;
    mousePointer_ = pointer;
    host_.mousePointerChanged(pointer);
}

int Screen::msgBox(const std::string& prompt, int flags) {
    return host_.msgBox(prompt, flags, programTitle_);
}

int Screen::msgBox(const std::string& prompt, int flags, const std::string& title) {
    return host_.msgBox(prompt, flags, title);
}

// The host's events run first, so keys they queue are delivered in this same call.
void Screen::doEvents() {
    host_.doEvents();
    deliverQueuedKeys();
}

void Screen::waitFor(double seconds) {
    host_.waitFor(seconds);
    deliverQueuedKeys();
}

double Screen::timer() {
    return host_.timer();
}
runtime::Date Screen::today() {
    return host_.today();
}

void Screen::addForm(Form& f) {
    forms_.push_back(&f);
}

// Every list and every pointer into the leaving form is cleared: focus, pending GotFocus and
// active form. setFocused and setActiveForm also tell the observer.
void Screen::removeForm(Form& f) {
    std::erase(forms_, &f);
    std::erase(activationHistory_, &f);
    std::erase(modalStack_, &f);
    if (focused_ && &focused_->form() == &f)
        setFocused(nullptr);
    if (pendingGotFocus_ && &pendingGotFocus_->form() == &f)
        pendingGotFocus_ = nullptr;
    if (activeForm_ == &f)
        setActiveForm(nullptr);
}

// A destroyed control may still be the focus or the control awaiting GotFocus; both are dropped
// before the observer is told.
void Screen::forgetControl(Control& c) {
    if (focused_ == &c)
        setFocused(nullptr);
    if (pendingGotFocus_ == &c)
        pendingGotFocus_ = nullptr;
    if (observer_)
        observer_->controlDestroyed(c);
}

// Each event adds one level of depth, and an exception restores the depth and passes on without
// delivering keys. Keys go out only when the depth is back at the current loop's base. With
// loopBase_ 0, an event run inside another ends at depth 1 and delivers nothing; only the
// outermost one, ending at 0, delivers.
void Screen::runEvent(const std::function<void()>& event) {
    ++eventDepth_;
    try {
        event();
    } catch (...) {
        --eventDepth_;
        throw;
    }
    --eventDepth_;
    if (eventDepth_ == loopBase_)
        deliverQueuedKeys();
}

// delivering_ blocks re-entry: keys queued while this loop runs join the deque it is already
// draining. Each key is pressed one level deeper, so events inside it never end at the base.
void Screen::deliverQueuedKeys() {
    if (delivering_)
        return;
    delivering_ = true;
    try {
        while (!queuedKeys_.empty()) {
            const QueuedKey k = queuedKeys_.front();
            queuedKeys_.pop_front();
            ++eventDepth_;
            pressKey(k.keyCode, k.shift, k.keyAscii);
            --eventDepth_;
        }
    } catch (...) {
        // The level added for the failing key is still counted, so it is taken off here.
        --eventDepth_;
        delivering_ = false;
        throw;
    }
    delivering_ = false;
}

// The current depth becomes the loop's base, so events inside the modal form deliver keys when
// they end. delivering_ is cleared so keys can go out even when the loop opened during a delivery.
// Base, flag and modal stack are restored on return and on exception alike.
void Screen::runModalLoop(Form& form) {
    const int savedBase = loopBase_;
    const bool savedDelivering = delivering_;
    loopBase_ = eventDepth_;
    delivering_ = false;
    auto restore = [&] {
        loopBase_ = savedBase;
        delivering_ = savedDelivering;
        if (form.modal_) {
            form.modal_ = false;
            std::erase(modalStack_, &form);
        }
    };
    try {
        // A form already unloaded or hidden gets no host loop, but restore still runs.
        if (form.loaded() && form.visible())
            host_.runModal(form);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void Screen::setFocused(Control* c) {
    if (c == focused_)
        return;
    focused_ = c;
    if (observer_)
        observer_->focusChanged(c);
}

void Screen::setActiveForm(Form* f) {
    if (f == activeForm_)
        return;
    activeForm_ = f;
    if (observer_)
        observer_->activeFormChanged(f);
}

} // namespace controls
