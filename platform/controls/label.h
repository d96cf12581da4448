// The label: a caption that never takes the focus, with alignment, AutoSize and WordWrap as
// display hints for the view. It has a TabIndex (it takes part in the tab sequence's order)
// but Tab never stops on it.
#pragma once

#include "platform/controls/control.h"

#include <string>

namespace controls {

class Label : public Control {
public:
    Label(Form& form, std::string name, int index = -1);

    const std::string& caption() const override { return caption_; }
    void setCaption(const std::string& v) override;
    int alignment() const { return alignment_; }
    void setAlignment(int v);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // 0 transparent, 1 opaque.
    int backStyle() const { return backStyle_; }
    void setBackStyle(int v);

    // RightAligned, Centred, Bold and Heading (bold underlined, centred).
    void applyStyle(unsigned styles) override;

private:
    std::string caption_;
    int alignment_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
};

} // namespace controls
