// A key press on the focused control, in the original order: Tab moves the focus and reaches
// no handler; any other key raises KeyDown, then KeyPress for a key with a character (the
// handler may change it, or cancel it with 0), then the control's own edit (which raises
// Change), then KeyUp on the control that has the focus by then.
#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/keys.h"
#include "platform/controls/screen.h"

namespace controls {

void Screen::pressKey(int keyCode, int shift, int keyAscii) {
    Control* c = focused_;
    if (!c) {
        // With no control focused, Tab enters the active window's tab sequence.
        if (keyCode == vbKeyTab && activeForm_)
            if (Control* first = activeForm_->nextTabStop(nullptr, (shift & kShiftMask) != 0))
                transferFocus(*first);
        return;
    }
    if (keyCode == vbKeyTab) {
        if (Control* next = c->form().nextTabStop(c, (shift & kShiftMask) != 0))
            transferFocus(*next);
        return;
    }
    int code = keyCode;
    if (c->on().keyDown)
        c->on().keyDown(c->index(), code, shift);
    if (keyAscii != 0) {
        int key = keyAscii;
        if (c->on().keyPress)
            c->on().keyPress(c->index(), key);
        if (key != 0)
            c->typeCharacter(key);
    } else {
        c->pressNavigationKey(keyCode, shift);
    }
    if (Control* now = focused_; now && now->on().keyUp) {
        int up = keyCode;
        now->on().keyUp(now->index(), up, shift);
    }
}

} // namespace controls
