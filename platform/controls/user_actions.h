// The user-action API: what a person does at the keyboard and with the mouse, in the order the
// original platform delivered it. Tests call it; the Qt view calls the same functions when a
// person acts. Each action is one event: keystrokes the program queued while it ran are
// delivered after it. Acting on a control that is not usable (hidden, disabled, in a disabled
// container, on a window behind a modal one) does nothing, as a click there does nothing.
#pragma once

#include "platform/controls/keys.h"
#include "platform/runtime/dates.h"

#include <functional>
#include <string>
#include <string_view>

namespace controls {

class Screen;
class Control;
class Form;
class ListBox;
class ComboBox;
class Menu;
class TabControl;
class Calendar;
class Grid;

class User {
public:
    explicit User(Screen& screen) : screen_(screen) {}

    // Keyboard, to the focused control. type() sends each character as its own key press:
    // KeyDown, KeyPress (which may change or cancel it), the edit, Change, KeyUp.
    void type(std::string_view text);
    // A key without a character or a special key: Tab, Enter, Backspace, Delete, Escape,
    // Space, arrows, Home, End. shift is a KeyShift mask (Shift+Tab goes back, Ctrl+Enter
    // arrives in KeyPress as 10).
    void press(int keyCode, int shift = kShiftNone);
    void pressTab() { press(vbKeyTab); }
    void pressShiftTab() { press(vbKeyTab, kShiftMask); }
    void pressEnter() { press(vbKeyReturn); }
    void pressCtrlEnter() { press(vbKeyReturn, kCtrlMask); }
    // Paste and cut in the focused text or combo box (MaxLength limits paste). A paste raises
    // no KeyPress, except in a text box whose pastes are typed (TextBox::setPasteTyped).
    void paste(std::string_view text);
    void cut();

    // Mouse. A click on a control that can take the focus first moves the focus (old
    // LostFocus, new GotFocus), then raises Click; a check box toggles. A double-click moves
    // the focus, then raises DblClick.
    void click(Control& control);
    void dblClick(Control& control);
    // Moves the focus with the mouse without any Click of the control's own.
    void focus(Control& control);
    // Selects text in a text or combo box with the mouse (focus first).
    void selectText(Control& control, int start, int length);
    // Clicks into a text or combo box and types there.
    void typeInto(Control& control, std::string_view text);

    void chooseMenu(Menu& menu);

    // Lists: pick entry i (focus, then the entry becomes current, Click); tick or untick the
    // check box of entry i; double-click entry i (focus, current, DblClick).
    void pick(ListBox& list, int index);
    void tick(ListBox& list, int index, bool ticked);
    void dblClickItem(ListBox& list, int index);
    // Combos: choose entry i, or the entry with this exact text, from the drop-down.
    void pick(ComboBox& combo, int index);
    void pick(ComboBox& combo, std::string_view entryText);

    void clickTab(TabControl& tabs, int tab);
    void pickDate(Calendar& calendar, const runtime::Date& date, bool doubleClick = true);
    void pickCell(Grid& grid, int row, int col, bool doubleClick);

    // Windows: bring a window to the front (a click on its caption); close it with its close
    // box (QueryUnload with mode 0, then Unload).
    void activateWindow(Form& form);
    void closeWindow(Form& form);

private:
    // Whether the user can reach the control's window now (not behind a modal one), making it
    // the active window first when needed.
    bool reach(Form& form);
    bool reach(Control& control);
    // A mouse action on a control, as one event: the press moves the focus to it, then `act`
    // runs when the control can still be used.
    void mouseAction(Control& control, const std::function<void()>& act);

    Screen& screen_;
};

} // namespace controls
