// The about window, FrmAbout: eight labels of the product's about information and nothing that
// takes the focus, shown beside the main window without modality. It hides itself as soon as it
// loses the focus, so a click anywhere else puts it away; "&About" shows it again.
#pragma once

#include "platform/controls/controls.h"

namespace core {

class Program;

class FrmAbout : public controls::Form {
public:
    FrmAbout(Program& program, controls::Screen& screen);

    // Its handlers, none with an error handler of its own.
    void Form_LostFocus();
    void Form_Unload(int& cancel);

    // Members 0..7, made by the design.
    controls::ControlArray<controls::Label> LblValderTitle{*this, "LblValderTitle"};

private:
    Program& program_;
};

// "&About": shows the about window, not modally, creating it when it does not exist.
void MnuAbout_Click(Program& program);

} // namespace core
