// The reference-table window's messages, each text and title as the window shows them.
#pragma once

namespace reftables {

// Moves.
inline constexpr const char* kBeginningText = "You are at the begining of the File";
// The beginning pair follows a "previous" move that ran past the first row. The window has already
// stepped back onto the first row and filled the form, and the pair is shown with an OK button
// only.
inline constexpr const char* kBeginningTitle = "Begining of File";
// The end pair mirrors the beginning pair. It follows a "next" move past the last row, after the
// window has moved onto the last row and refilled the form.
inline constexpr const char* kEndText = "You are at the end of the File";
inline constexpr const char* kEndTitle = "End of File";

// Saving.
inline constexpr const char* kPasswordRecommendedText =
    "If this officer is a Primary Handler or is an Assistant, it is STRONGLY recommended that a "
    "password be entered. If no password is entered then anyone who chooses the Primary Handler "
    "or his Assistant and the Canine assigned to that officer can CREATE and MODIFY existing "
    "records.";
// This is a warning only: the save or update goes on after it. It is shown when the open table is
// the officer table and its password box is empty.
inline constexpr const char* kPasswordRecommendedTitle = "PASSWORD RECOMMENDED";
// The added and updated pairs are information messages. They are shown after the row is stored,
// the record set has moved onto the row last modified and the counter has been refreshed.
inline constexpr const char* kAddedText = "Record has been added.";
inline constexpr const char* kAddedTitle = "RECORD ADDED";
inline constexpr const char* kUpdatedText = "Record has been updated.";
inline constexpr const char* kUpdatedTitle = "RECORD UPDATED";
// Shown with a critical icon and an OK button for the first yellow box that is empty. The click
// then ends with nothing stored.
inline constexpr const char* kMissingRequiredText =
    "You need to fill in all required fields before you can save a record. The required fields "
    "are the YELLOW colored fields.";
inline constexpr const char* kMissingRequiredTitle = "MISSING REQUIRED FIELDS";
// An "&Update" with no row shown.
inline constexpr const char* kNoRowText = "There is no record shown to update.";
// "&Update" shows this pair before any other check when the shown row yields no key.
inline constexpr const char* kNoRowTitle = "NO RECORD SHOWN";
// A value that its column cannot hold; the column's name follows the text.
inline constexpr const char* kInvalidValueText = "This value does not fit the field ";
// The caller appends the box's label caption and a full stop to the text. A box labelled Age, for
// example, gives "This value does not fit the field Age."
inline constexpr const char* kInvalidValueTitle = "INVALID VALUE";

// The update guard: three lines, each ending in a line feed.
inline constexpr const char* kInUseTitle = "MASTER RECORD IN USE.";
// Used for every guarded referrer role except Handler and Assistant, so for case columns and
// arresting officers. All three update-guard texts are shown with kInUseTitle and a critical icon.
inline constexpr const char* kUpdateInUseText =
    "You are attempting to UPDATE a Master Record that \n"
    "is being used in AT LEAST ONE report in the MASTER DATABASE.\n"
    "You should contact the Administrator and have them make this change.\n";
// Chosen when the referrer that still holds the key has Role::Handler.
inline constexpr const char* kUpdateHandlerText =
    "You are attempting to UPDATE a MASTER OFFICER RECORD that \n"
    "is used as a HANDLER in a canine team. \n"
    "You should have the Administrator update this officer.\n";
// Chosen when the referrer that still holds the key has Role::Assistant.
inline constexpr const char* kUpdateAssistantText =
    "You are attempting to UPDATE a MASTER OFFICER RECORD that \n"
    "is used as an ASSISTANT in a canine team. \n"
    "You should have the Administrator update this officer.\n";

// Deleting.
inline constexpr const char* kSystemRowText = "You can't delete this record, it is used by the "
                                              "system.";
inline constexpr const char* kDeleteNotAllowedTitle = "DELETE NOT ALLOWED";
inline constexpr const char* kConfirmDeleteText =
    "You are about to delete a MASTER RECORD.\n"
    "There may be multiple records in the MASTER DATABASE\n"
    "that contain this MASTER RECORD.\n"
    "Do you want to delete this MASTER RECORD?";
inline constexpr const char* kConfirmDeleteTitle = "WARNING - ABOUT TO DELETE MASTER RECORD";
inline constexpr const char* kCannotDeleteTitle = "CAN NOT DELETE";
inline constexpr const char* kAgencyOfficerText =
    "The Agency you are trying to delete is associated with at least one OFFICER in the officer "
    "table. You should go to the officer table and associate that officer with another Agency "
    "then come back here and delete this Agency.";
inline constexpr const char* kAgencyOfficerTitle = "AGENCY RELATED TO OFFICER";
inline constexpr const char* kDeleteInUseText =
    "You are attempting to delete a MASTER RECORD that\n"
    "is being used in AT LEAST ONE report in the MASTER DATABASE.\n"
    "Use the search capabilities to locate those reports and\n"
    "correct them.  Then return here and delete the MASTER RECORD.";
inline constexpr const char* kDeleteCanineText =
    "You are attempting to delete a CANINE MASTER RECORD that\n"
    "is being used in AT LEAST ONE report in the MASTER DATABASE. \n"
    "You CAN NOT delete the canine unless you first delete ALL existing\n"
    "reports that this canine is listed in.\n";
inline constexpr const char* kDeleteArrestingText =
    "You are attempting to delete a MASTER RECORD that\n"
    "is being used as an ARRESTING OFFICER in a SUSPECT entry \n"
    "in AT LEAST ONE report in the MASTER DATABASE.\n"
    "Use the search capabilities to locate those reports and\n"
    "correct them.  Then return here and delete the MASTER RECORD.";
inline constexpr const char* kDeleteHandlerText =
    "You are attempting to delete a MASTER OFFICER RECORD that \n"
    "is part of a canine team and this canine is listed \n"
    "in AT LEAST ONE report in the MASTER DATABASE.\n"
    "You will have to delete ALL reports that contain this canine \n"
    "team BEFORE you can delete EITHER the officer or canine.";
inline constexpr const char* kDeleteAssistantText =
    "You are attempting to delete a MASTER OFFICER RECORD that \n"
    "is used as an ASSISTANT in a canine team. \n"
    "You should choose a new assistant BEFORE deleting this officer.\n";

// Typing.
inline constexpr const char* kSecurityFlagText = "Enter a '1' if you want security enabled or '0' "
                                                 "for no security, THEN click the UPDATE button.";
inline constexpr const char* kSecurityFlagTitle = "Letter NOT allowed";
// "&Update" shows this with an information icon when the stored copy of the row carries the system
// mark. The mark is read from the stored row, not from the box as typed.
inline constexpr const char* kEditNotAllowedText = "You can't edit this record, it is used by the "
                                                   "system.";
inline constexpr const char* kEditNotAllowedTitle = "EDIT NOT ALLOWED";
inline constexpr const char* kClickAddText = "You need to click the ADD button first.";
inline constexpr const char* kClickAddTitle = "MUST CLICK ADD FIRST";
// Shown only for a box whose caption marks it as a date, when the box is not empty and its text
// does not parse as a date; an empty date box passes.
inline constexpr const char* kInvalidDateText = "Not a valid Date.";
inline constexpr const char* kInvalidDateTitle = "INVALID DATE";

} // namespace reftables
