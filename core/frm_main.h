// The main window, FrmMain: the log-on frame, the ten-tab case form with its record command bar,
// the case picker, the search lists, the calendar, the printer dialog and the menu bar. Every
// control is a member under the program's own name; the constructor builds the window from its
// design (the case form's layout tables and the menus). The event handlers are attached by the
// parts of the program that own them.
#pragma once

#include "core/case_form_layout.h"
#include "core/frm_main_menus.h"
#include "platform/controls/controls.h"

namespace core {

class Program;

class FrmMain : public controls::Form {
public:
    FrmMain(Program& program, controls::Screen& screen);

    Program& program() const { return program_; }

    // A control by its name and index (error 340 for an array member that does not exist).
    using Form::control;
    controls::Control& control(core::Ref ref) const { return control(ref.name, ref.index); }
    // A menu by its name; nullptr when the window has none of that name.
    controls::Menu* menu(std::string_view name) const;

    // Containers and single controls.
    controls::TabControl SSTab1{*this, "SSTab1"};
    controls::Frame Frame1{*this, "Frame1"};
    controls::ComboBox Combo2{*this, "Combo2"};
    controls::TextBox TxtPassword{*this, "TxtPassword"};
    controls::CommandButton Command1{*this, "Command1"};
    controls::Frame FraCaseNo{*this, "FraCaseNo"};
    controls::TextBox Text2{*this, "Text2"};
    controls::ListBox List2{*this, "List2"};
    controls::ListBox List3{*this, "List3"};
    controls::Calendar Calendar1{*this, "Calendar1"};
    controls::CommonDialog CMDialog1{*this, "CMDialog1"};

    // Control arrays; their members are created from the layout.
    controls::ControlArray<controls::TextBox> Text1{*this, "Text1"};
    controls::ControlArray<controls::Label> Label1{*this, "Label1"};
    controls::ControlArray<controls::CheckBox> Check1{*this, "Check1"};
    controls::ControlArray<controls::ComboBox> Combo1{*this, "Combo1"};
    controls::ControlArray<controls::ListBox> List1{*this, "List1"};
    controls::ControlArray<controls::Frame> Frame2{*this, "Frame2"};
    controls::ControlArray<controls::Line> Line1{*this, "Line1"};
    controls::ControlArray<controls::CommandButton> CmdRecords{*this, "CmdRecords"};
    controls::ControlArray<controls::CommandButton> Command2{*this, "Command2"};
    controls::ControlArray<controls::Label> Label2{*this, "Label2"};

    // The menus, one member each, named once in frm_main_menus.h.
#define TRELMOR_DECLARE_MENU(name, parent, caption, enabled) controls::Menu name{*this, #name};
    TRELMOR_FRMMAIN_MENUS(TRELMOR_DECLARE_MENU)
#undef TRELMOR_DECLARE_MENU

private:
    Program& program_;
};

} // namespace core
