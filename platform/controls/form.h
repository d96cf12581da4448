// A form (window) of the program: its caption, position and size in twips, its life (load,
// show modeless or modal, hide, unload) and events, its tab sequence, and the controls it owns,
// found by name and index. The program's windows derive from Form and hold their controls as
// members; a control array registers itself, so that the form's design can create its members
// by name.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/events.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class Screen;
template <class T> class ControlArray;

enum FormShowMode : int {
    vbModeless = 0,
    vbModal = 1,
};

// Twips taken by a window's border and caption bar around its client area.
inline constexpr float kFormBorderWidth = 120.0f;
inline constexpr float kFormCaptionHeight = 405.0f;

// Position, size, BackColor and Font are Visual's, as for controls.
class Form : public Visual {
public:
    Form(Screen& screen, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Screen& screen() const { return screen_; }
    const std::string& name() const { return name_; }
    FormEvents& on() { return events_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);

    // Geometry (Visual's) is the outer position and size. The client area; setting it sets
    // the outer size around it.
    float scaleWidth() const { return width() - kFormBorderWidth; }
    float scaleHeight() const { return height() - kFormCaptionHeight; }
    void setClientSize(float width, float height);

    // Width of a text in this form's font, in twips.
    float textWidth(std::string_view text) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Shown on the screen (Visible); assigning True shows it modeless, False hides it.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool loaded() const { return loaded_; }
    bool isModal() const { return modal_; }

    // Loads the form (Load event, once until unloaded). Any reference to an unloaded form that
    // needs it loaded loads it first, as the original did.
    void load();
    // Shows the form. Modeless: it becomes the active window and Show returns. Modal: the call
    // returns once the form has been hidden or unloaded.
    void show(int mode = vbModeless);
    // Hides the form; a modal showing ends. The focus leaves it without LostFocus.
    void hide();
    // QueryUnload(cancel, mode), then Unload(cancel); either may cancel. Returns true when the
    // form was unloaded.
    bool unload(int mode = vbFormCode);
    // ZOrder 0 brings the window to the front.
    void zOrder(int position = 0);
    long zValue() const { return zValue_; }

    // The control that has (or, while the form is not active, had) the focus in this form.
    Control* activeControl() const;

    // Every control of the form in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // The control of this name and index (-1: not in an array); nullptr when there is none.
    Control* find(std::string_view name, int index = -1) const;
    // The same, for a control that must exist: error 340 for a missing member of a control
    // array; std::logic_error for any other reference the form does not know (an unknown
    // name, an array's name without an index, a single control's name with one).
    Control& control(std::string_view name, int index = -1) const;
    // Whether a control array of this name is registered with the form.
    bool hasArray(std::string_view name) const;
    // Creates the member of a registered control array (the design's way to create array
    // members): errors of ControlArray::add; std::logic_error when there is no such array.
    Control& addMember(std::string_view arrayName, int index);
    // The tab sequence: controls with a TabIndex, in TabIndex order.
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    // The next control after `from` (or from the start when nullptr) that is a tab stop and
    // can take the focus, wrapping; backwards for Shift+Tab. nullptr when there is none.
    Control* nextTabStop(const Control* from, bool backwards) const;

private:
    friend class Control;
    friend class Screen;
    template <class T> friend class ControlArray;
    using MemberFactory = std::function<Control&(int index)>;
    void addArray(const std::string& name, MemberFactory create);
    void removeArray(std::string_view name);
    void addControl(Control& c);
    void removeControl(Control& c);
    void moveInTabOrder(Control& c, int n);
    void renumberTabOrder(std::size_t from);
    void notify(Property p) override;

    Screen& screen_;
    std::string name_;
    FormEvents events_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = false;
    bool loaded_ = false;
    bool modal_ = false;
    bool everActivated_ = false;
    bool holdsFocus_ = false; // active with no control focused: the form itself has it
    long zValue_ = 0;
    Control* remembered_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    // The controls by name, then by index (-1 for a control not in an array).
    std::map<std::string, std::map<int, Control*>, std::less<>> byName_;
    std::map<std::string, MemberFactory, std::less<>> arrays_;
};

} // namespace controls
