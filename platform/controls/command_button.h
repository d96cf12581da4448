// The command button: a caption (the "&" of its access key kept, as the program compares
// captions with it) and Click, raised by a mouse click, Enter or Space while it has the focus.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int index = -1);

    const std::string& caption() const override { return caption_; }
    void setCaption(const std::string& v) override;
    // Bold.
    void applyStyle(unsigned styles) override;

    void typeCharacter(int keyAscii) override;
    void userClick() override;

private:
    std::string caption_;
};

} // namespace controls
