// Position, size, back colour and font of forms and controls: see visual.h.
#include "platform/controls/visual.h"

#include "platform/controls/errors.h"

namespace controls {

// Left and top start at 0 from their member initialisers; only the size and colour are given.
Visual::Visual(float width, float height, Color backColor)
    : width_(width), height_(height), backColor_(backColor) {}

void Visual::setLeft(float v) {
    move(v, top_, width_, height_);
}
void Visual::setTop(float v) {
    move(left_, v, width_, height_);
}
void Visual::setWidth(float v) {
    move(left_, top_, v, height_);
}
void Visual::setHeight(float v) {
    move(left_, top_, width_, v);
}

// All four single setters go through here, so each gets the same size check and the same unchanged
// test. The size is checked before any field is assigned, and a real change sends one Geometry
// notice for the whole rectangle.
void Visual::move(float left, float top, float width, float height) {
    if (width < 0 || height < 0)
        raise(kInvalidPropertyValue);
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Property::Geometry);
}

void Visual::setBackColor(Color c) {
    changeProperty(backColor_, c, Property::Colors);
}

void Visual::setFont(const Font& f) {
    changeProperty(font_, f, Property::Font);
}

} // namespace controls
