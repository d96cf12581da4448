// The line: a drawn rule between two points (twips, relative to its container). It has no
// focus, no tab place and no events.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

class Line : public Control {
public:
    Line(Form& form, std::string name, int index = -1);

    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setPoints(float x1, float y1, float x2, float y2);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int v);

private:
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = kWindowText;
    int borderWidth_ = 1;
};

} // namespace controls
