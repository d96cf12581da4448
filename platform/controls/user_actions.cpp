// The user-action API: see user_actions.h. Each action runs as one event of the screen, so
// that keystrokes the program queued meanwhile are delivered after it.
#include "platform/controls/user_actions.h"

#include "platform/controls/calendar.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control.h"
#include "platform/controls/form.h"
#include "platform/controls/grid.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menu.h"
#include "platform/controls/screen.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/text_box.h"
#include "platform/controls/utf8.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace controls {

// A modal form other than this one blocks every other window, and an unloaded, hidden or disabled
// form cannot be reached. The result is read back from the screen after `activate`, so a form that
// did not end up active reports false.
bool User::reach(Form& form) {
    if (Form* modal = screen_.modalForm(); modal && modal != &form)
        return false;
    if (!form.loaded() || !form.visible() || !form.enabled())
        return false;
    if (screen_.activeForm() != &form)
        screen_.activate(form);
    return screen_.activeForm() == &form;
}

// The form is checked first, so reaching an unusable control on an inactive window still makes
// that window active before this returns false.
bool User::reach(Control& control) {
    return reach(control.form()) && control.isUsable();
}

// The text is decoded into code points first, so a CR LF pair can be found by looking one element
// back. Example: "a\r\nB" gives 'a', CR, LF, 'B'. 'a' is one key press without Shift, CR presses
// Enter, LF is skipped because CR came just before it, and 'B' is sent with the Shift mask. A lone
// LF or a lone CR each press Enter once.
void User::type(std::string_view text) {
    std::vector<int> cps;
    utf8::forEach(text, [&](int cp) { cps.push_back(cp); });
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const int cp = cps[i];
        if (cp == '\n' && i > 0 && cps[i - 1] == '\r')
            continue; // one Enter for a CR LF pair
        // Only ASCII capitals carry Shift. The `cp < 128` test keeps `std::isupper` within the
        // values it accepts.
        const bool upper = cp < 128 && std::isupper(cp);
        const int code = keyCodeOfCharacter(cp);
        if (cp == '\r' || cp == '\n') {
            pressEnter();
            continue;
        }
        if (cp == '\t') {
            pressTab();
            continue;
        }
        // Each character runs as its own event, so whatever the program queued while one key was
        // handled is delivered before the next key.
        screen_.runEvent([&] { screen_.pressKey(code, upper ? kShiftMask : kShiftNone, cp); });
    }
}

// The character delivered with the key comes from `keyAsciiOf` for this code and shift mask, so
// Ctrl+Enter and plain Enter can differ in KeyPress.
void User::press(int keyCode, int shift) {
    screen_.runEvent([&] { screen_.pressKey(keyCode, shift, keyAsciiOf(keyCode, shift)); });
}

// The text goes to whatever control the screen reports as active. With no active control the paste
// is dropped without error.
void User::paste(std::string_view text) {
    screen_.runEvent([&] {
        if (Control* c = screen_.activeControl())
            c->pasteText(text);
    });
}

void User::cut() {
    screen_.runEvent([&] {
        if (Control* c = screen_.activeControl())
            c->cutSelection();
    });
}

namespace {
// Moves the focus to a control that can take it, as a mouse press does.
void mouseFocus(Screen& screen, Control& c) {
    // The focus moves only for a kind of control that takes it, that does not have it yet and that
    // can take it now. Clicking the focused control raises no LostFocus/GotFocus pair.
    if (c.takesFocus() && !c.hasFocus() && c.canFocus())
        screen.transferFocus(c, Screen::FocusBy::Mouse);
}
} // namespace

// Usability is tested again after the focus move, because the LostFocus and GotFocus it raises may
// leave this control hidden or disabled. In that case `act` does not run, but the focus move
// stands.
void User::mouseAction(Control& control, const std::function<void()>& act) {
    screen_.runEvent([&] {
        if (!reach(control))
            return;
        mouseFocus(screen_, control);
        if (control.isUsable())
            act();
    });
}

void User::click(Control& control) {
    // The Click runs even when the old control's LostFocus kept or took back the focus, as
    // long as the control can still be clicked.
    mouseAction(control, [&] { control.userClick(); });
}

// The handler receives the control's index. With no handler bound, the double-click only moves the
// focus.
void User::dblClick(Control& control) {
    mouseAction(control, [&] {
        if (control.on().dblClick)
            control.on().dblClick(control.index());
    });
}

void User::focus(Control& control) {
    screen_.runEvent([&] {
        if (reach(control))
            mouseFocus(screen_, control);
    });
}

// For any kind of control other than a text box or combo box, only the focus moves and the start
// and length are ignored.
void User::selectText(Control& control, int start, int length) {
    screen_.runEvent([&] {
        if (!reach(control))
            return;
        mouseFocus(screen_, control);
        if (control.kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(control);
            box.setSelStart(start);
            box.setSelLength(length);
        } else if (control.kind() == ControlKind::ComboBox) {
            auto& combo = static_cast<ComboBox&>(control);
            combo.setSelStart(start);
            combo.setSelLength(length);
        }
    });
}

// The focus move and the typing run as separate events. The `hasFocus` check means nothing is
// typed when the control could not be reached or the focus ended up elsewhere.
void User::typeInto(Control& control, std::string_view text) {
    focus(control);
    if (control.hasFocus())
        type(text);
}

// The path is built by walking parent links and inserting each at the front, so it runs from the
// top-level menu down to the chosen item. Example: File, Export, CSV gives [File, Export, CSV],
// and Click is raised on each in that order. A level found unchoosable partway stops the remaining
// Clicks.
void User::chooseMenu(Menu& menu) {
    screen_.runEvent([&] {
        if (!reach(menu.form()) || !menu.isChoosable())
            return;
        std::vector<Menu*> path;
        for (Menu* m = &menu; m; m = m->parent())
            path.insert(path.begin(), m);
        // Opening each menu on the way raises its Click, then choosing the item raises its own.
        for (Menu* m : path) {
            if (!m->isChoosable())
                return;
            if (m->on().click)
                m->on().click(m->index());
        }
    });
}

void User::pick(ListBox& list, int index) {
    mouseAction(list, [&] { list.userChoose(index, false); });
}

// The second argument is true only when the entry's state differs from the one wanted. Ticking an
// entry that is already ticked passes false, as `pick` does, instead of toggling it back.
void User::tick(ListBox& list, int index, bool ticked) {
    mouseAction(list, [&] { list.userChoose(index, list.selected(index) != ticked); });
}

// The entry becomes current before DblClick is raised. The handler gets the list control's index,
// not the entry's.
void User::dblClickItem(ListBox& list, int index) {
    mouseAction(list, [&] {
        list.userChoose(index, false);
        if (list.on().dblClick)
            list.on().dblClick(list.index());
    });
}

void User::pick(ComboBox& combo, int index) {
    mouseAction(combo, [&] { combo.userChoose(index); });
}

// The comparison is exact and case-sensitive, and the first matching entry wins. When none
// matches, `invalid_argument` naming the combo is thrown before any event runs.
void User::pick(ComboBox& combo, std::string_view entryText) {
    int found = -1;
    for (int i = 0; i < combo.listCount() && found < 0; ++i)
        if (combo.list(i) == entryText)
            found = i;
    if (found < 0)
        throw std::invalid_argument("no entry \"" + std::string(entryText) + "\" in " +
                                    combo.name());
    pick(combo, found);
}

// Unlike the list and combo actions, choosing a tab does not move the focus first.
void User::clickTab(TabControl& tabs, int tab) {
    screen_.runEvent([&] {
        if (reach(tabs))
            tabs.userChooseTab(tab);
    });
}

void User::pickDate(Calendar& calendar, const runtime::Date& date, bool doubleClick) {
    mouseAction(calendar, [&] { calendar.userPick(date, doubleClick); });
}

void User::pickCell(Grid& grid, int row, int col, bool doubleClick) {
    mouseAction(grid, [&] { grid.userPickCell(row, col, doubleClick); });
}

// `reach` performs the activation, and its result is not used.
void User::activateWindow(Form& form) {
    screen_.runEvent([&] { reach(form); });
}

// Only a modal window other than this one blocks the close; a disabled form can still be closed. A
// form that is unloaded or hidden is left alone. The unload is given `vbFormControlMenu` as its
// mode.
void User::closeWindow(Form& form) {
    screen_.runEvent([&] {
        if (Form* modal = screen_.modalForm(); modal && modal != &form)
            return;
        if (form.loaded() && form.visible())
            form.unload(vbFormControlMenu);
    });
}

} // namespace controls
