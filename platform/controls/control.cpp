// The properties every control shares and the focus tests: see control.h.
#include "platform/controls/control.h"

#include "platform/controls/errors.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"
#include "platform/controls/tab_control.h"

namespace controls {

namespace {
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
    const Control* box = c.container();
    return box && box->kind() == ControlKind::TabControl && c.containerTab() >= 0 &&
           c.containerTab() != static_cast<const TabControl*>(box)->tab();
}
} // namespace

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

bool Control::isShown() const {
    if (!form_.loaded() || !form_.visible())
        return false;
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || onHiddenPage(*c))
            return false;
    return true;
}

bool Control::isUsable() const {
    if (!isShown() || !form_.enabled())
        return false;
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_)
            return false;
    return true;
}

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
void Control::userClick() {
    fire(on().click);
}

} // namespace controls
