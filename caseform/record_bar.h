// The record command bar's click handler, CmdRecords_Click: the nine buttons under the case form
// that add and save a record, update and delete it, move through a section's rows, cancel an add
// or close the case, and show or hide the search list. The tab shown says which section a button
// concerns; the bar's captions say whether an add is under way and whether a case is open.
#pragma once

#include "caseform/command_bar.h"

namespace core {
class FrmMain;
}

namespace caseform {

inline constexpr const char* kNoActivityText =
    "You MUST select an ACTIVITY that you are performing.";
inline constexpr const char* kNoActivityTitle = "NO ACTIVITY SELECTED";
inline constexpr const char* kNoAgencyText = "You MUST select a AGENCY that you are working with.";
inline constexpr const char* kNoAgencyTitle = "NO AGENCY SELECTED";
inline constexpr const char* kBlankNarrativeText =
    "You MUST enter something BEFORE you try to save this record.";
inline constexpr const char* kBlankNarrativeTitle = "BLANK NARRATIVE NOT ALLOWED";
inline constexpr const char* kSuspectRepeatText =
    "Do you want to add another entry for this suspect? If you select YES only the information "
    "down to & not including ARRESTING OFFICER will be carried over to the next form.";
inline constexpr const char* kSuspectRepeatTitle = "DUPLICATE SUSPECT INFORMATION";
inline constexpr const char* kUpdatedText = "Record has been updated.";
inline constexpr const char* kUpdatedTitle = "RECORD UPDATED";
inline constexpr const char* kDeletedText = "Record has been deleted.";
inline constexpr const char* kDeletedTitle = "RECORD DELETED";
inline constexpr const char* kHideSearchListCaption = "&Hide Search List";

// Runs button Index (0..8) of the bar for the tab shown; any other index does nothing.
// A save that a check or a writer refuses keeps the form as add mode had it: what was typed, the
// other tabs and the menus that add mode switched off. The delete message is shown only when
// something was deleted. Without a case open, "Up&date" on the main tab does nothing.
void CmdRecords_Click(core::FrmMain& main, int Index);

} // namespace caseform
