// The empty-table wizards, Combo2_GotFocus: whenever the log-on frame's officer combo takes the
// focus, the agency, officer and canine tables are counted, in that order. A table with too few
// rows (agencies and officers fewer than two, the "N / A" system row counting; canines none)
// gets a prompt: OK logs on as the administrator and opens the table in the reference-table
// window, until it holds enough rows; Cancel ends the program. After a wizard has run, the
// log-off puts the main window back into the log-on state.
#pragma once

namespace core {
class FrmMain;
}

namespace logon {

inline constexpr const char* kAgencyWizardText =
    "There are no AGENCIES found in the Agency Table. The Wizard will take you to the Agency "
    "table so you may enter an Agency. Press OK to continue on to the Agency Table or click "
    "Cancel to STOP the program.";
inline constexpr const char* kAgencyWizardTitle = "AGENCY WIZARD";
inline constexpr const char* kOfficerWizardText =
    "There are no Officers found in the Officers Table. The Wizard will take you to the Officers "
    "table so you may enter an Officer. Press OK to continue on to the Officer Table or click "
    "Cancel to STOP the program.";
inline constexpr const char* kOfficerWizardTitle = "OFFICER WIZARD";
inline constexpr const char* kCanineWizardText =
    "There are no Canines found in the Canine Table. The Wizard will take you to the Canine "
    "table so you may enter a Canine. Press OK to continue on to the Canine Table or click "
    "Cancel to STOP the program.";
inline constexpr const char* kCanineWizardTitle = "CANINE WIZARD";

void Combo2_GotFocus(core::FrmMain& main);

} // namespace logon
