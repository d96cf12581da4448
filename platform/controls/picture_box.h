// The picture box: shows a picture (the path of an image file, or empty) and can hold other
// controls as a container. It can take the focus, as the original could.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, int index = -1);

    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& path);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);

private:
    std::string picture_;
    bool autoSize_ = false;
};

} // namespace controls
