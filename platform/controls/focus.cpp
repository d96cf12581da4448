// The focus and the active window, program-wide: one focused control, transfers that run the
// old control's LostFocus to its end before the new one's GotFocus (nested transfers
// supersede the outer one), the focus dropped silently when its control can no longer hold
// it, and activation with the remembered focus of each form.
#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"

#include <algorithm>

namespace controls {

void Screen::transferFocus(Control& target, FocusBy by) {
    if (focused_ == &target)
        return;
    Control* old = focused_;
    // A control the focus moved to whose GotFocus never ran never had the focus to lose.
    const bool oldHadFocus = old && old != pendingGotFocus_;
    const unsigned long serial = ++focusSerial_;
    target.form().holdsFocus_ = false;
    setFocused(&target);
    target.form().remembered_ = &target;
    pendingGotFocus_ = &target;
    if (oldHadFocus)
        old->fire(old->on().lostFocus);
    if (focusSerial_ != serial)
        return; // a transfer asked for inside LostFocus took over
    pendingGotFocus_ = nullptr;
    if (focused_ != &target)
        return; // LostFocus made the target unable to hold the focus
    target.focusEntered(by == FocusBy::KeyboardOrCode);
    target.fire(target.on().gotFocus);
}

void Screen::revalidateFocus() {
    if (!focused_ || focused_->canFocus())
        return;
    if (focused_->form().remembered_ == focused_)
        focused_->form().remembered_ = nullptr;
    if (pendingGotFocus_ == focused_)
        pendingGotFocus_ = nullptr;
    setFocused(nullptr);
}

void Screen::activate(Form& form) {
    if (activeForm_ == &form)
        return;
    Form* old = activeForm_;
    bool oldHeldFocus = false;
    if (old) {
        if (focused_ && &focused_->form() == old)
            old->remembered_ = focused_;
        oldHeldFocus = old->holdsFocus_;
        old->holdsFocus_ = false;
    }
    // The old window's control keeps no focus while another window is active; it gets no
    // LostFocus and is given the focus back when its window returns.
    pendingGotFocus_ = nullptr;
    setFocused(nullptr);
    setActiveForm(&form);
    std::erase(activationHistory_, &form);
    activationHistory_.push_back(&form);
    const bool first = !form.everActivated_;
    form.everActivated_ = true;
    if (old && oldHeldFocus && old->events_.lostFocus)
        old->events_.lostFocus();
    if (activeForm_ != &form)
        return;
    const unsigned long serial = focusSerial_;
    if (form.events_.activate)
        form.events_.activate();
    if (activeForm_ != &form || focusSerial_ != serial || focused_)
        return; // Activate moved the activation or the focus itself
    Control* remembered = form.remembered_;
    if (!first && remembered) {
        if (remembered->canFocus()) {
            setFocused(remembered);
            return;
        }
        form.remembered_ = nullptr;
    }
    if (first)
        if (Control* c = form.nextTabStop(nullptr, false)) {
            transferFocus(*c);
            if (focused_)
                return;
        }
    if (activeForm_ == &form && !focused_) {
        form.holdsFocus_ = true;
        if (form.events_.gotFocus)
            form.events_.gotFocus();
    }
}

void Screen::activateNext(const Form& leaving) {
    if (focused_ && &focused_->form() == &leaving) {
        if (pendingGotFocus_ == focused_)
            pendingGotFocus_ = nullptr;
        setFocused(nullptr);
    }
    std::erase(activationHistory_, &leaving);
    const_cast<Form&>(leaving).holdsFocus_ = false;
    if (activeForm_ != &leaving)
        return;
    setActiveForm(nullptr);
    Form* top = modalForm();
    for (auto it = activationHistory_.rbegin(); it != activationHistory_.rend(); ++it) {
        Form* f = *it;
        if (f->loaded() && f->visible() && (!top || f == top)) {
            activate(*f);
            return;
        }
    }
}

} // namespace controls
