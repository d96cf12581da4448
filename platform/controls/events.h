// The event handlers a control raises. The program's forms set them; the model holds no program
// behaviour. Members of one control array share one Events object, so a handler set on the
// array serves every member, and each handler receives the member's index (-1 for a control
// that is not in an array).
#pragma once

#include <functional>

namespace controls {

struct Events {
    std::function<void(int index)> click;
    std::function<void(int index)> dblClick;
    std::function<void(int index)> change;
    std::function<void(int index)> gotFocus;
    std::function<void(int index)> lostFocus;
    // KeyAscii by reference: the handler may change the character, or cancel it with 0.
    std::function<void(int index, int& keyAscii)> keyPress;
    // KeyCode by reference and the shift state (KeyShift bits).
    std::function<void(int index, int& keyCode, int shift)> keyDown;
    std::function<void(int index, int& keyCode, int shift)> keyUp;
    // The tab control's Click, with the tab that was current before (its PreviousTab).
    std::function<void(int index, int previousTab)> tabClick;
};

// The events of a form.
struct FormEvents {
    std::function<void()> load;
    std::function<void()> activate;
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    // Cancel by reference (non-zero keeps the form), and how the unload came (UnloadMode).
    std::function<void(int& cancel, int unloadMode)> queryUnload;
    std::function<void(int& cancel)> unload;
};

// Why a form is being unloaded (the original QueryUnload UnloadMode values).
enum UnloadMode : int {
    vbFormControlMenu = 0, // the user closed the window with its close box
    vbFormCode = 1,        // the program unloaded it
    vbAppWindows = 2,
    vbAppTaskManager = 3,
};

} // namespace controls
