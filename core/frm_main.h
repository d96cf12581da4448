// The main window, FrmMain: the log-on frame, the ten-tab case form with its record command bar,
// the case picker, the search lists, the calendar, the printer dialog and the menu bar. Every
// control is a member under the program's own name; the constructor builds the window's design
// from the case form's layout tables. The event handlers are attached by the parts of the
// program that own them.
#pragma once

#include "core/case_form_layout.h"
#include "platform/controls/controls.h"

namespace app {

class Program;

class FrmMain : public controls::Form {
public:
    FrmMain(Program& program, controls::Screen& screen);

    Program& program() const { return program_; }

    // A control by its layout name (error 340 for an array member that does not exist).
    controls::Control& control(caseform::Ref ref);
    // A menu by its name; nullptr when the window has none of that name.
    controls::Menu* menu(std::string_view name);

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

    // The menus, the bar's menus in their order, each menu's items after it; the layout
    // places every item under its menu.
    controls::Menu MnuFile{*this, "MnuFile"};
    controls::Menu MnuChooseCanine{*this, "MnuChooseCanine"};
    controls::Menu MnuUpdateCase{*this, "MnuUpdateCase"};
    controls::Menu MnuBackup{*this, "MnuBackup"};
    controls::Menu MnuPrinterSetup{*this, "MnuPrinterSetup"};
    controls::Menu MnuExit{*this, "MnuExit"};
    controls::Menu MnuReports{*this, "MnuReports"};
    controls::Menu MnuFieldReport{*this, "MnuFieldReport"};
    controls::Menu MnuRptActivityDateRange{*this, "MnuRptActivityDateRange"};
    controls::Menu MnuCharts{*this, "MnuCharts"};
    controls::Menu MnuChartAct{*this, "MnuChartAct"};
    controls::Menu MnuChartArrests{*this, "MnuChartArrests"};
    controls::Menu MnuChartDrugs{*this, "MnuChartDrugs"};
    controls::Menu MnuSearch{*this, "MnuSearch"};
    controls::Menu MnuClearSearch{*this, "MnuClearSearch"};
    controls::Menu MnuSearchNow{*this, "MnuSearchNow"};
    controls::Menu MnuHitMiss{*this, "MnuHitMiss"};
    controls::Menu MnuSecurity{*this, "MnuSecurity"};
    controls::Menu MnuTables{*this, "MnuTables"};
    controls::Menu MnuActivity{*this, "MnuActivity"};
    controls::Menu MnuAgency{*this, "MnuAgency"};
    controls::Menu MnuAreaType{*this, "MnuAreaType"};
    controls::Menu MnuBodyStyle{*this, "MnuBodyStyle"};
    controls::Menu MnuCanine{*this, "MnuCanine"};
    controls::Menu MnuColors{*this, "MnuColors"};
    controls::Menu MnuCurrencyType{*this, "MnuCurrencyType"};
    controls::Menu MnuDirections{*this, "MnuDirections"};
    controls::Menu MnuDrugs{*this, "MnuDrugs"};
    controls::Menu MnuGeneralConditions{*this, "MnuGeneralConditions"};
    controls::Menu MnuLightingConditions{*this, "MnuLightingConditions"};
    controls::Menu MnuMake{*this, "MnuMake"};
    controls::Menu MnuModel{*this, "MnuModel"};
    controls::Menu MnuOfficer{*this, "MnuOfficer"};
    controls::Menu MnuParaphernalia{*this, "MnuParaphernalia"};
    controls::Menu MnuStates{*this, "MnuStates"};
    controls::Menu MnuTemperature{*this, "MnuTemperature"};
    controls::Menu MnuTerrain{*this, "MnuTerrain"};
    controls::Menu MnuViolations{*this, "MnuViolations"};
    controls::Menu MnuWindType{*this, "MnuWindType"};
    controls::Menu MnuUtilities{*this, "MnuUtilities"};
    controls::Menu MnuCompact{*this, "MnuCompact"};
    controls::Menu MnuRepair{*this, "MnuRepair"};
    controls::Menu MnuHelp{*this, "MnuHelp"};
    controls::Menu MnuAbout{*this, "MnuAbout"};

private:
    // Creates an array member (or finds a single control) for the layout.
    controls::Control& create(caseform::Ref ref);
    void buildDesign();

    Program& program_;
};

} // namespace app
