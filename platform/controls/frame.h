// The frame: a captioned container. Hiding or disabling it hides or disables what it holds
// (the contained controls keep their own Visible and Enabled); it never takes the focus.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

class Frame : public Control {
public:
    Frame(Form& form, std::string name, int index = -1);

    const std::string& caption() const override { return caption_; }
    void setCaption(const std::string& v) override;
    // Bold.
    void applyStyle(unsigned styles) override;

private:
    std::string caption_;
};

} // namespace controls
