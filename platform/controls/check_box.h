// The check box: Value 0 unticked, 1 ticked, 2 greyed. Assigning a different Value raises
// Click; a user's click or Space toggles 0 and 1 and raises Click.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

enum CheckValue : int {
    vbUnchecked = 0,
    vbChecked = 1,
    vbGrayed = 2,
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, int index = -1);

    const std::string& caption() const override { return caption_; }
    void setCaption(const std::string& v) override;
    int value() const { return value_; }
    // 0, 1 or 2 (others raise 380); Click when the value changed.
    void setValue(int v);
    int alignment() const { return alignment_; }
    void setAlignment(int v);

    // Bold.
    void applyStyle(unsigned styles) override;

    void typeCharacter(int keyAscii) override;
    void userClick() override;

private:
    std::string caption_;
    int value_ = vbUnchecked;
    int alignment_ = 0;
};

} // namespace controls
