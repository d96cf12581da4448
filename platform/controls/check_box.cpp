// The check box: see check_box.h.
#include "platform/controls/check_box.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"

namespace controls {

CheckBox::CheckBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::setCaption(const std::string& v) {
    changeProperty(caption_, v, Property::Caption);
}

// Anything but 0, 1 or 2 raises before the state changes. An equal value returns early, so
// assigning the current Value raises no Click. On a change the view is told first and Click fires
// after, so a handler reading value() sees the new one.
void CheckBox::setValue(int v) {
    if (v != vbUnchecked && v != vbChecked && v != vbGrayed)
        raise(kInvalidPropertyValue);
    if (v == value_)
        return;
    value_ = v;
    notify(Property::Value);
    fire(on().click);
}

void CheckBox::setAlignment(int v) {
    if (v != 0 && v != 1)
        raise(kInvalidPropertyValue);
    alignment_ = v;
    notify(Property::Other);
}

// Bold is removed before the base call, because the base throws std::logic_error for any style
// beyond Hidden, Disabled and NoTabStop. Bold is then set through the font.
void CheckBox::applyStyle(unsigned styles) {
    Control::applyStyle(styles & ~Bold);
    if (styles & Bold)
        setFontBold(true);
}

// Only Space toggles; the box ignores every other character.
void CheckBox::typeCharacter(int keyAscii) {
    if (keyAscii == vbKeySpace)
        userClick();
}

// A ticked box unticks; an unticked or greyed one ticks.
void CheckBox::userClick() {
    setValue(value_ == vbChecked ? vbUnchecked : vbChecked);
}

} // namespace controls
