// The controls with little behaviour of their own: command button, label, frame, line and
// picture box.
#include "platform/controls/command_button.h"
#include "platform/controls/errors.h"
#include "platform/controls/frame.h"
#include "platform/controls/keys.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/picture_box.h"

namespace controls {

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::setCaption(const std::string& v) {
    changeProperty(caption_, v, Property::Caption);
}

// Bold is removed from the flags the base applies and is set through setFontBold instead.
void CommandButton::applyStyle(unsigned styles) {
    Control::applyStyle(styles & ~Bold);
    if (styles & Bold)
        setFontBold(true);
}

// Enter and Space typed on a button act as a click; any other character is ignored.
void CommandButton::typeCharacter(int keyAscii) {
    if (keyAscii == kAsciiEnter || keyAscii == vbKeySpace)
        userClick();
}

void CommandButton::userClick() {
    fire(on().click);
}

Label::Label(Form& form, std::string name, int index)
    : Control(form, ControlKind::Label, std::move(name), index) {}

void Label::setCaption(const std::string& v) {
    changeProperty(caption_, v, Property::Caption);
}

// The alignment is read from the full flags before they are stripped, and only a non-negative
// result is applied. Heading comes last: it makes the font bold and underlined and centres the
// text, overriding any alignment style.
void Label::applyStyle(unsigned styles) {
    const int alignment = styledAlignment(styles);
    Control::applyStyle(styles & ~(RightAligned | Centred | Bold | Heading));
    if (alignment >= 0)
        setAlignment(alignment);
    if (styles & Bold)
        setFontBold(true);
    if (styles & Heading) {
        Font f = font();
        f.bold = true;
        f.underline = true;
        setFont(f);
        setAlignment(vbCenter);
    }
}

// Only 0, 1 and 2 are accepted; anything else raises kInvalidPropertyValue before the field
// changes.
void Label::setAlignment(int v) {
    if (v < 0 || v > 2)
        raise(kInvalidPropertyValue);
    alignment_ = v;
    notify(Property::Other);
}

void Label::setAutoSize(bool v) {
    autoSize_ = v;
    notify(Property::Other);
}

void Label::setWordWrap(bool v) {
    wordWrap_ = v;
    notify(Property::Other);
}

// Only 0 and 1 are accepted, and the change is reported as Property::Colors rather than Other.
void Label::setBackStyle(int v) {
    if (v != 0 && v != 1)
        raise(kInvalidPropertyValue);
    backStyle_ = v;
    notify(Property::Colors);
}

Frame::Frame(Form& form, std::string name, int index)
    : Control(form, ControlKind::Frame, std::move(name), index) {}

void Frame::setCaption(const std::string& v) {
    changeProperty(caption_, v, Property::Caption);
}

// Same handling as the command button: Bold is kept from the base and set through setFontBold.
void Frame::applyStyle(unsigned styles) {
    Control::applyStyle(styles & ~Bold);
    if (styles & Bold)
        setFontBold(true);
}

Line::Line(Form& form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {}

// All four coordinates change together and are reported as one Geometry change; the points are not
// range-checked.
void Line::setPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    notify(Property::Geometry);
}

void Line::setBorderColor(Color c) {
    borderColor_ = c;
    notify(Property::Colors);
}

// A width below 1 raises before anything changes; the new width is reported as Geometry, like the
// end points.
void Line::setBorderWidth(int v) {
    if (v < 1)
        raise(kInvalidPropertyValue);
    borderWidth_ = v;
    notify(Property::Geometry);
}

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {}

// The path is stored as given, without being opened or checked, and reported as Property::Value.
void PictureBox::setPicture(const std::string& path) {
    picture_ = path;
    notify(Property::Value);
}

void PictureBox::setAutoSize(bool v) {
    autoSize_ = v;
    notify(Property::Other);
}

} // namespace controls
