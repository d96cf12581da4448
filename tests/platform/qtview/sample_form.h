// A sample form with one control of each kind the view draws, its handlers logging what ran,
// and the fixture that shows it through a real Qt host and view.
#pragma once

#include "platform/controls/controls.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qtview::testing {

struct SampleForm : controls::Form {
    explicit SampleForm(controls::Screen& screen);

    controls::Menu MnuFile{*this, "MnuFile"};
    controls::Menu MnuOpen{*this, MnuFile, "MnuOpen"};
    controls::Menu MnuSep{*this, MnuFile, "MnuSep"};
    controls::Menu MnuExit{*this, MnuFile, "MnuExit"};
    controls::Menu MnuHelp{*this, "MnuHelp"};
    controls::Menu MnuAbout{*this, MnuHelp, "MnuAbout"};
    controls::Label Label1{*this, "Label1"};
    controls::TextBox Text1{*this, "Text1"};
    controls::Label Label2{*this, "Label2"};
    controls::ComboBox Combo1{*this, "Combo1"};
    controls::CheckBox Check1{*this, "Check1"};
    controls::Frame Frame1{*this, "Frame1"};
    controls::ListBox List1{*this, "List1"};
    controls::TabControl SSTab1{*this, "SSTab1"};
    controls::Label Label3{*this, "Label3"};
    controls::TextBox Text2{*this, "Text2"};
    controls::Label Label4{*this, "Label4"};
    controls::TextBox Text3{*this, "Text3"};
    controls::Line Line1{*this, "Line1"};
    controls::CommandButton CmdOK{*this, "CmdOK"};
    controls::CommandButton CmdCancel{*this, "CmdCancel"};

    std::vector<std::string> log;
    // Check1_Click puts the value back to 0 when set.
    bool refuseCheck = false;
    // QueryUnload cancels when set.
    bool keepOpen = false;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest();
    ~ViewTest() override;

    QWidget* widget(const controls::Control& c) const;
    FormWindow* window() const { return view.window(form); }
    // Lets queued window-system events (activation, painting) run.
    static void settle();

    QtHost host{*qApp};
    controls::Screen screen{host};
    View view{screen, host};
    SampleForm form{screen};
};

} // namespace qtview::testing
