// The properties every control shares and the focus tests: see control.h.
#include "platform/controls/control.h"

#include "platform/controls/errors.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"
#include "platform/controls/tab_control.h"

#include <stdexcept>

namespace controls {

namespace {
// These kinds never hold the focus. The constructor also takes the default TabStop from this, so
// they start with TabStop false.
bool holdsFocus(ControlKind k) {
    switch (k) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Line:
    case ControlKind::Menu:
    case ControlKind::CommonDialog:
        return false;
    default:
        return true;
    }
}

// The editing kinds (text, combo and list box, grid) start on the window background; every other
// kind starts on the button face.
Color defaultBackColor(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Grid:
        return kWindowBackground;
    default:
        return kButtonFace;
    }
}

// Whether `c` lies on a page of a tab control other than the current one.
bool onHiddenPage(const Control& c) {
    // A control whose containerTab is negative never counts as hidden by a page.
    const Control* box = c.container();
    return box && box->kind() == ControlKind::TabControl && c.containerTab() >= 0 &&
           c.containerTab() != static_cast<const TabControl*>(box)->tab();
}
const char* styleName(unsigned style) {
    switch (style) {
    case Hidden:
        return "Hidden";
    case Disabled:
        return "Disabled";
    case NoTabStop:
        return "NoTabStop";
    case Locked:
        return "Locked";
    case MultiLine:
        return "MultiLine";
    case Sorted:
        return "Sorted";
    case CheckBoxes:
        return "CheckBoxes";
    case RightAligned:
        return "RightAligned";
    case Centred:
        return "Centred";
    case Bold:
        return "Bold";
    case Heading:
        return "Heading";
    case Password:
        return "Password";
    default:
        return "an unknown style";
    }
}

// "Locked, Password": the names of the styles set in `styles`.
std::string styleNames(unsigned styles) {
    // Walks each bit from the lowest upward, ending when the shift moves the bit out of the
    // unsigned, so the names come in bit order. A bit with no name reads "an unknown style".
    std::string r;
    for (unsigned bit = 1; bit != 0; bit <<= 1)
        if (styles & bit)
            r += (r.empty() ? "" : ", ") + std::string(styleName(bit));
    return r;
}
} // namespace

// For example, ("Text1", 23) gives "Text1(23)"; any negative index leaves the bare name.
std::string controlReference(std::string_view name, int index) {
    std::string r(name);
    if (index >= 0)
        r += "(" + std::to_string(index) + ")";
    return r;
}

// Takes the screen's next z-value, which zOrder(0) also uses for the front, and registers with the
// form. The destructor undoes this: the screen forgets the control first, then the form removes
// it.
Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : Visual(0, 0, defaultBackColor(kind)), form_(form), kind_(kind), name_(std::move(name)),
      index_(index), events_(std::make_shared<Events>()), tabStop_(holdsFocus(kind)) {
    zValue_ = form.screen().nextZValue();
    form_.addControl(*this);
}

Control::~Control() {
    screen().forgetControl(*this);
    form_.removeControl(*this);
}

Screen& Control::screen() const {
    return form_.screen();
}

void Control::notify(Property p) {
    if (auto* o = screen().observer())
        o->controlChanged(*this, p);
}

// Passing the index lets one handler shared by a control array tell its members apart.
void Control::fire(const std::function<void(int)>& handler) {
    if (handler)
        handler(index_);
}

// Enabled and Visible: the focused control may no longer be able to hold the focus.
void Control::setEnabled(bool v) {
    if (changeProperty(enabled_, v, Property::Enabled))
        screen().revalidateFocus();
}

void Control::setVisible(bool v) {
    if (changeProperty(visible_, v, Property::Visible))
        screen().revalidateFocus();
}

void Control::setTabStop(bool v) {
    changeProperty(tabStop_, v, Property::Other);
}

// A control whose tabIndex_ is still -1 has no tab place and raises kPropertyNotSupported. This
// check comes first, so such a control raises it even for a negative n.
void Control::setTabIndex(int n) {
    if (tabIndex_ < 0)
        raise(kPropertyNotSupported);
    if (n < 0)
        raise(kInvalidPropertyValue);
    form_.moveInTabOrder(*this, n);
}

void Control::setForeColor(Color c) {
    changeProperty(foreColor_, c, Property::Colors);
}

// Each font setter copies the Font, changes one field and assigns it back through setFont.
void Control::setFontBold(bool v) {
    Font f = font();
    f.bold = v;
    setFont(f);
}

void Control::setFontName(const std::string& name) {
    Font f = font();
    f.name = name;
    setFont(f);
}

void Control::setFontSize(float size) {
    if (size <= 0)
        raise(kInvalidPropertyValue);
    Font f = font();
    f.size = size;
    setFont(f);
}

void Control::setToolTipText(const std::string& v) {
    changeProperty(toolTipText_, v, Property::ToolTip);
}

const std::string& Control::caption() const {
    raise(kPropertyNotSupported);
}

void Control::setCaption(const std::string&) {
    raise(kPropertyNotSupported);
}

// The whole mask is checked before anything is applied, so a design error leaves the control
// untouched. The three styles go through the ordinary setters, so they notify and revalidate the
// focus as code assignments do.
void Control::applyStyle(unsigned styles) {
    constexpr unsigned kEveryKind = Hidden | Disabled | NoTabStop;
    if (styles & ~kEveryKind)
        throw std::logic_error(form_.name() + "." + reference() + " does not take the style " +
                               styleNames(styles & ~kEveryKind));
    if (styles & Hidden)
        setVisible(false);
    if (styles & Disabled)
        setEnabled(false);
    if (styles & NoTabStop)
        setTabStop(false);
}

int Control::styledAlignment(unsigned styles) const {
    if ((styles & RightAligned) && (styles & Centred))
        throw std::logic_error(form_.name() + "." + reference() +
                               " cannot be both RightAligned and Centred");
    if (styles & RightAligned)
        return vbRightJustify;
    if (styles & Centred)
        return vbCenter;
    return -1;
}

// Only frames, picture boxes and tab controls contain. A container on the same form that is
// neither this control nor inside it keeps the container chain free of cycles, which isInside and
// isShown walk. A tab control needs a page in 0..tabs()-1; any other container, or nullptr, stores
// -1. The focus is revalidated because the control may now be hidden.
void Control::setContainer(Control* container, int tab) {
    if (container) {
        const ControlKind k = container->kind();
        if (k != ControlKind::Frame && k != ControlKind::PictureBox && k != ControlKind::TabControl)
            raise(kInvalidPropertyValue);
        if (&container->form() != &form_ || container == this || container->isInside(*this))
            raise(kInvalidPropertyValue);
        if (k == ControlKind::TabControl &&
            (tab < 0 || tab >= static_cast<TabControl*>(container)->tabs()))
            raise(kInvalidPropertyValue);
        if (k != ControlKind::TabControl)
            tab = -1;
    } else {
        tab = -1;
    }
    container_ = container;
    containerTab_ = tab;
    notify(Property::Geometry);
    screen().revalidateFocus();
}

void Control::setCaptionedBy(Control* captioner) {
    changeProperty(captionedBy_, captioner, Property::Other);
}

void Control::zOrder(int position) {
    if (position != 0 && position != 1)
        raise(kInvalidPropertyValue);
    zValue_ = position == 0 ? screen().nextZValue() : screen().backZValue();
    notify(Property::ZOrder);
}

bool Control::takesFocus() const {
    return holdsFocus(kind_);
}

bool Control::isInside(const Control& ancestor) const {
    for (const Control* c = container_; c; c = c->container_)
        if (c == &ancestor)
            return true;
    return false;
}

// The form must be loaded and visible. Then this control and each container up the chain must be
// visible and not on a hidden page.
bool Control::isShown() const {
    if (!form_.loaded() || !form_.visible())
        return false;
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || onHiddenPage(*c))
            return false;
    return true;
}

// Builds on isShown, then needs the form and every control from this one up the chain to be
// enabled.
bool Control::isUsable() const {
    if (!isShown() || !form_.enabled())
        return false;
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_)
            return false;
    return true;
}

// Also needs the screen's active form to be this control's form.
bool Control::canFocus() const {
    return takesFocus() && screen().activeForm() == &form_ && isUsable();
}

bool Control::hasFocus() const {
    return screen().activeControl() == this;
}

void Control::setFocus() {
    if (!canFocus())
        raise(kInvalidProcedureCall);
    screen().transferFocus(*this);
}

void Control::typeCharacter(int) {}
void Control::pressNavigationKey(int, int) {}
void Control::pasteText(std::string_view) {}
void Control::cutSelection() {}
// The base click fires Click; kinds with their own reaction override this.
void Control::userClick() {
    fire(on().click);
}

} // namespace controls
