// The main window's menu bar as designed: every menu with its caption, the menu it stands in
// and whether it can be chosen before anyone has logged on.
#include "core/case_form_layout.h"

#include <array>

namespace caseform {

namespace {

constexpr auto kMenus = std::to_array<MenuDesign>({
    {"MnuFile", "", "&File", true},
    {"MnuChooseCanine", "MnuFile", "&Choose Canine", true},
    {"MnuUpdateCase", "MnuFile", "&Update Case", true},
    {"MnuBackup", "MnuFile", "&Back up Database", false},
    {"MnuPrinterSetup", "MnuFile", "&Printer Setup", true},
    {"MnuExit", "MnuFile", "E&xit", true},

    {"MnuReports", "", "&Reports", false},
    // Nothing can be printed before a case is shown.
    {"MnuFieldReport", "MnuReports", "01  Print This Report", false},
    {"MnuRptActivityDateRange", "MnuReports", "02  Activity by Date or Range", true},
    {"MnuCharts", "MnuReports", "03  Charts", true},
    {"MnuChartAct", "MnuCharts", "Summary of Activities by Agency", true},
    {"MnuChartArrests", "MnuCharts", "Summary of Arrests by Officer", true},
    {"MnuChartDrugs", "MnuCharts", "Summary of Drugs Seized", true},

    {"MnuSearch", "", "&Search", true},
    {"MnuClearSearch", "MnuSearch", "&Clear All Search Fields", true},
    {"MnuSearchNow", "MnuSearch", "Search &Now", true},
    {"MnuHitMiss", "MnuSearch", "&Hit / Miss Ratio Search", false},

    {"MnuSecurity", "", "Sec&urity", false},

    {"MnuTables", "", "&Tables", false},
    {"MnuActivity", "MnuTables", "&Activity", true},
    {"MnuAgency", "MnuTables", "A&gencies", true},
    {"MnuAreaType", "MnuTables", "A&rea Type", true},
    {"MnuBodyStyle", "MnuTables", "&Body Style", true},
    {"MnuCanine", "MnuTables", "&Canine History", true},
    {"MnuColors", "MnuTables", "Co&lors", true},
    {"MnuCurrencyType", "MnuTables", "Currency T&ype", true},
    {"MnuDirections", "MnuTables", "D&irections", true},
    {"MnuDrugs", "MnuTables", "&Drugs", true},
    {"MnuGeneralConditions", "MnuTables", "Ge&neral Conditions", true},
    {"MnuLightingConditions", "MnuTables", "Lig&hting Conditions", true},
    {"MnuMake", "MnuTables", "Ma&ke", true},
    {"MnuModel", "MnuTables", "&Model", true},
    {"MnuOfficer", "MnuTables", "&Officer", true},
    {"MnuParaphernalia", "MnuTables", "&Paraphernalia", true},
    {"MnuStates", "MnuTables", "&States", true},
    {"MnuTemperature", "MnuTables", "&Temperature", true},
    {"MnuTerrain", "MnuTables", "T&errain", true},
    {"MnuViolations", "MnuTables", "&Violations", true},
    {"MnuWindType", "MnuTables", "&Wind Type", true},

    {"MnuUtilities", "", "Uti&lities", false},
    {"MnuCompact", "MnuUtilities", "&Compact Data&base", true},
    {"MnuRepair", "MnuUtilities", "&Repair Database", true},

    {"MnuHelp", "", "&View Help", true},
    {"MnuAbout", "", "&About", true},
});

} // namespace

std::span<const MenuDesign> menus() {
    return kMenus;
}

} // namespace caseform
