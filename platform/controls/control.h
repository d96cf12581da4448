// The base of every control: the properties all controls share (geometry in twips, Enabled,
// Visible, TabStop, TabIndex, colours, font, tooltip, tag, container, z-order), the focus rules
// and the events, and what every kind answers in its own way: Caption and the design styles.
// Concrete controls add their own properties and their editing behaviour.
#pragma once

#include "platform/controls/events.h"
#include "platform/controls/observer.h"
#include "platform/controls/style.h"
#include "platform/controls/visual.h"

#include <memory>
#include <string>
#include <string_view>

namespace controls {

class Form;
class Screen;

enum class ControlKind {
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    CommandButton,
    Label,
    Frame,
    Line,
    PictureBox,
    Menu,
    TabControl,
    Calendar,
    Grid,
    CommonDialog,
};

// How the program writes a control: "Text1(23)" for an array member, "Text2" for another.
std::string controlReference(std::string_view name, int index);

// Position, size, BackColor and Font are Visual's, as for forms; a control's position is
// relative to its container.
class Control : public Visual {
public:
    Control(Form& form, ControlKind kind, std::string name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Screen& screen() const;
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Index within its control array, -1 when not in one.
    int index() const { return index_; }
    // "Text1(23)" or "Text2".
    std::string reference() const { return controlReference(name_, index_); }

    // Event handlers; shared by the members of a control array.
    Events& on() { return *events_; }
    const Events& on() const { return *events_; }
    void shareEvents(std::shared_ptr<Events> events) { events_ = std::move(events); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);

    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v);
    // Place in its form's tab sequence (-1 for menus and lines, which have none). Assigning
    // n moves the control to place n and shifts the others, keeping their order.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int n);

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    void setFontBold(bool v);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    const std::string& toolTipText() const { return toolTipText_; }
    void setToolTipText(const std::string& v);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& v) { tag_ = v; }

    // Caption, on the kinds that have one (label, check box, frame, command button, menu, and
    // the tab control's current tab); on any other kind both raise 438.
    virtual const std::string& caption() const;
    virtual void setCaption(const std::string& v);

    // Applies design styles (Style bits). Every kind takes Hidden, Disabled and NoTabStop here;
    // a kind overrides this for the styles it supports and passes the rest on. A style the
    // kind does not support is an error in the design: std::logic_error naming the control,
    // thrown before anything is applied.
    virtual void applyStyle(unsigned styles);

    // The label or frame whose caption names this control, as a screen reader reads it;
    // nullptr when none does (a check box or button names itself). Tells the view.
    Control* captionedBy() const { return captionedBy_; }
    void setCaptionedBy(Control* captioner);

    // The container (frame, picture box or tab control) holding this control; nullptr when it
    // lies on the form itself. On a tab control, containerTab() is the tab page.
    Control* container() const { return container_; }
    int containerTab() const { return containerTab_; }
    void setContainer(Control* container, int tab = -1);

    // ZOrder 0 brings to the front of its siblings, 1 sends to the back. zValue() orders them.
    void zOrder(int position = 0);
    long zValue() const { return zValue_; }

    // Whether the control can hold the focus at all (labels, frames, lines, menus, the common
    // dialog cannot).
    bool takesFocus() const;
    // Whether it can take the focus now: itself and its containers visible and enabled, on the
    // current tab of a tab control, its form visible, enabled and the active form.
    bool canFocus() const;
    // Whether it is seen: itself and its containers visible and on the current tab page, its
    // form shown.
    bool isShown() const;
    // Whether the user can act on it: shown and enabled, and every container enabled.
    bool isUsable() const;
    bool hasFocus() const;
    // Gives the focus to the control: LostFocus of the old one, then GotFocus of this one.
    // Throws runtime::Error 5 when the control cannot take the focus; nothing when it has it.
    void setFocus();

    // Whether this control lies inside `ancestor` (through containers).
    bool isInside(const Control& ancestor) const;

    // Keyboard input from the user-action layer, delivered to the focused control.
    // A character (KeyAscii) that survived KeyPress: the control's own edit.
    virtual void typeCharacter(int keyAscii);
    // A key without a character (Delete, arrows, Home, End): the control's own reaction.
    virtual void pressNavigationKey(int keyCode, int shift);
    // Pasted text (no KeyPress).
    virtual void pasteText(std::string_view text);
    // Removes the selected text (cut, or Delete on a selection).
    virtual void cutSelection();
    // A mouse click: the control's own reaction after the focus moved (check box toggle...).
    virtual void userClick();
    // The focus arrived, by the keyboard or by code (else by the mouse): a text or combo box
    // starts a new undo history, and entered by the keyboard or by code a one-line box selects
    // its whole text while a multi-line box puts the caret at the end of it.
    virtual void focusEntered(bool byKeyboardOrCode) { (void)byKeyboardOrCode; }

protected:
    void notify(Property p) override;
    // The alignment RightAligned or Centred ask for; -1 when neither (both: a design error).
    int styledAlignment(unsigned styles) const;
    // Runs a handler of this control with its index, when set.
    void fire(const std::function<void(int)>& handler);

private:
    friend class Form;
    friend class Screen;
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    std::shared_ptr<Events> events_;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_ = true;
    int tabIndex_ = -1;
    Color foreColor_ = kWindowText;
    std::string toolTipText_;
    std::string tag_;
    Control* container_ = nullptr;
    int containerTab_ = -1;
    Control* captionedBy_ = nullptr;
    long zValue_ = 0;
};

} // namespace controls
