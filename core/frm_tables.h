// The reference-table window, FrmTables: one generic window that edits whichever reference table
// is open (or the one-row security table) in fourteen rows of a label and a box, with three
// lookup combos that can be laid over ID boxes, nine record buttons, the row counter, a list grid
// and a calendar. Every control is a member under the program's own name; the constructor builds
// the window from its design (frm_tables_layout.cpp). The behaviour is attached by the
// reference-table part.
#pragma once

#include "platform/controls/controls.h"

#include <string_view>

namespace core {

class Program;

// The window's design facts that its behaviour relies on.
namespace tables_layout {
inline constexpr int kRows = 14;  // field rows, so a table has at most 14 columns
inline constexpr int kCombos = 3; // lookup combos
inline constexpr int kButtons = 9;
inline constexpr std::string_view kCaptionPrefix = "Updating Table - ";
// The window's outer place and size, set by every layout, in twips.
inline constexpr float kLeft = 500, kTop = 500, kWidth = 8800, kHeight = 6550;
// The grid's tooltip.
inline constexpr std::string_view kGridToolTip = "Double click on a record to edit.";
} // namespace tables_layout

class FrmTables : public controls::Form {
public:
    FrmTables(Program& program, controls::Screen& screen);

    Program& program() const { return program_; }

    controls::ControlArray<controls::Label> LblTable{*this, "LblTable"};
    controls::ControlArray<controls::TextBox> TxtTable{*this, "TxtTable"};
    controls::ControlArray<controls::ComboBox> Combo1{*this, "Combo1"};
    controls::ControlArray<controls::CommandButton> CmdRecordControls{*this, "CmdRecordControls"};
    controls::TextBox TxtRecCount{*this, "TxtRecCount"};
    controls::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    controls::Calendar Calendar1{*this, "Calendar1"};

private:
    Program& program_;
};

// The window's design, built into a new window by its constructor.
const controls::Design& frmTablesDesign();

} // namespace core
