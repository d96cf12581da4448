// The lookup combos of the main window, Combo1 0..17: member 0 is the log-on frame's canine
// list, 15 the case picker's list, 11 the hidden unit-of-measure combo, and every other one lies
// over its ID box, the Text1 box that holds the ID of the reference row chosen. Four handlers
// serve them all: typing completes from the list, choosing an entry writes its ID into the ID
// box, typing empties the box, and leaving keeps the text only when it is exactly an entry.
// While the tab offers "&Add" but nothing is being added, a choice or a typed key is refused.
#pragma once

#include "platform/dao/value.h"

namespace core {
class FrmMain;
}

namespace caseform {

inline constexpr const char* kSelectAddModeText =
    "You need to press the ADD button at the bottom of the screen first then add the text.";
inline constexpr const char* kSelectAddModeTitle = "SELECT ADD MODE FIRST";
inline constexpr const char* kClickAddText =
    "You MUST click the Add button before adding a new record.";
inline constexpr const char* kClickAddTitle = "CLICK THE ADD BUTTON";
inline constexpr const char* kNoCanineText = "You must select a canine first";
inline constexpr const char* kNoCanineTitle = "NO CANINE SELECTED";

// The index of the ID box under lookup combo `combo`; -1 for the canine list and the case
// picker's list, which have none.
int idBoxOf(int combo);

void FrmMain_Combo1_Change(core::FrmMain& main, int Index);
void Combo1_Click(core::FrmMain& main, int Index);
void FrmMain_Combo1_Keypress(core::FrmMain& main, int Index, int& KeyAscii);
void FrmMain_Combo1_LostFocus(core::FrmMain& main, int Index);

// Shows a stored reference ID in a lookup pair, as a row is shown: the combo's entry is cleared,
// the entry whose item data equals the ID is selected (which writes the box through the click
// handler), and the box is then written from the stored value itself, empty for an empty (Null)
// value, so it never keeps the ID of a row shown before.
void Show_Lookup_Id(core::FrmMain& main, int combo, const dao::Value& stored);

} // namespace caseform
