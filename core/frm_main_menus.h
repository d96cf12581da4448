// The main window's menu bar as designed, written once: every menu with the menu it stands in
// (none for the bar's own), its caption and whether it can be chosen before anyone has logged
// on, in the order of the bar, each item after its menu. FrmMain declares one member per menu
// from this list and its design takes the captions and places from it, so a menu is named in
// this one place.
#pragma once

// MENU(name, parent, caption, enabled)
#define TRELMOR_FRMMAIN_MENUS(MENU)                                                                \
    MENU(MnuFile, , "&File", true)                                                                 \
    MENU(MnuChooseCanine, MnuFile, "&Choose Canine", true)                                         \
    MENU(MnuUpdateCase, MnuFile, "&Update Case", true)                                             \
    MENU(MnuBackup, MnuFile, "&Back up Database", false)                                           \
    MENU(MnuPrinterSetup, MnuFile, "&Printer Setup", true)                                         \
    MENU(MnuExit, MnuFile, "E&xit", true)                                                          \
    MENU(MnuReports, , "&Reports", false)                                                          \
    /* Nothing can be printed before a case is shown. */                                           \
    MENU(MnuFieldReport, MnuReports, "01  Print This Report", false)                               \
    MENU(MnuRptActivityDateRange, MnuReports, "02  Activity by Date or Range", true)               \
    MENU(MnuCharts, MnuReports, "03  Charts", true)                                                \
    MENU(MnuChartAct, MnuCharts, "Summary of Activities by Agency", true)                          \
    MENU(MnuChartArrests, MnuCharts, "Summary of Arrests by Officer", true)                        \
    MENU(MnuChartDrugs, MnuCharts, "Summary of Drugs Seized", true)                                \
    MENU(MnuSearch, , "&Search", true)                                                             \
    MENU(MnuClearSearch, MnuSearch, "&Clear All Search Fields", true)                              \
    MENU(MnuSearchNow, MnuSearch, "Search &Now", true)                                             \
    MENU(MnuHitMiss, MnuSearch, "&Hit / Miss Ratio Search", false)                                 \
    MENU(MnuSecurity, , "Sec&urity", false)                                                        \
    MENU(MnuTables, , "&Tables", false)                                                            \
    MENU(MnuActivity, MnuTables, "&Activity", true)                                                \
    MENU(MnuAgency, MnuTables, "A&gencies", true)                                                  \
    MENU(MnuAreaType, MnuTables, "A&rea Type", true)                                               \
    MENU(MnuBodyStyle, MnuTables, "&Body Style", true)                                             \
    MENU(MnuCanine, MnuTables, "&Canine History", true)                                            \
    MENU(MnuColors, MnuTables, "Co&lors", true)                                                    \
    MENU(MnuCurrencyType, MnuTables, "Currency T&ype", true)                                       \
    MENU(MnuDirections, MnuTables, "D&irections", true)                                            \
    MENU(MnuDrugs, MnuTables, "&Drugs", true)                                                      \
    MENU(MnuGeneralConditions, MnuTables, "Ge&neral Conditions", true)                             \
    MENU(MnuLightingConditions, MnuTables, "Lig&hting Conditions", true)                           \
    MENU(MnuMake, MnuTables, "Ma&ke", true)                                                        \
    MENU(MnuModel, MnuTables, "&Model", true)                                                      \
    MENU(MnuOfficer, MnuTables, "&Officer", true)                                                  \
    MENU(MnuParaphernalia, MnuTables, "&Paraphernalia", true)                                      \
    MENU(MnuStates, MnuTables, "&States", true)                                                    \
    MENU(MnuTemperature, MnuTables, "&Temperature", true)                                          \
    MENU(MnuTerrain, MnuTables, "T&errain", true)                                                  \
    MENU(MnuViolations, MnuTables, "&Violations", true)                                            \
    MENU(MnuWindType, MnuTables, "&Wind Type", true)                                               \
    MENU(MnuUtilities, , "Uti&lities", false)                                                      \
    MENU(MnuCompact, MnuUtilities, "&Compact Data&base", true)                                     \
    MENU(MnuRepair, MnuUtilities, "&Repair Database", true)                                        \
    MENU(MnuHelp, , "&View Help", true)                                                            \
    MENU(MnuAbout, , "&About", true)
