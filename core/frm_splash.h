// The splash window, FrmSplash: shown modally while the program starts. Its activation (the
// start-up part's) waits about one second, has the main window prepared from the database and
// then "clicks" Command1, which hides the splash and shows the main window centred on the
// screen. The user never sees its "&Continue" button.
#pragma once

#include "platform/controls/controls.h"

namespace core {

class Program;

// The splash's notice lines.
inline constexpr const char* kSplashNotice = "Activity Reports";

class FrmSplash : public controls::Form {
public:
    FrmSplash(Program& program, controls::Screen& screen);

    Program& program() const { return program_; }

    // Its own handlers, none with an error handler of its own.
    void Form_Load();
    void Command1_Click();

    controls::Label Label1{*this, "Label1"};
    controls::PictureBox Picture1{*this, "Picture1"};
    controls::Label Label3{*this, "Label3"};
    controls::Label Label2{*this, "Label2"};
    controls::Label Label4{*this, "Label4"};
    controls::Label Label5{*this, "Label5"};
    controls::CommandButton Command1{*this, "Command1"};

private:
    Program& program_;
};

} // namespace core
