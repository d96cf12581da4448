// The required-field checks that the record command bar makes before it saves or updates a tab.
// A required field is a yellow one: the colour start-up paints is the record of it. The checked
// range of each tab runs from the tab's first box to its last required box (the ID boxes under
// the required lookup combos included, so a lookup counts as filled only once an entry is
// chosen); the main tab's two lists are checked one by one.
#pragma once

#include <optional>
#include <string_view>

namespace core {
class FrmMain;
}

namespace caseform {

inline constexpr const char* kMissingRequiredText =
    "You need to fill in all required fields before you can save a record. The required fields "
    "are the YELLOW colored fields.";
inline constexpr const char* kMissingRequiredTitle = "MISSING REQUIRED FIELDS";

// A range of Text1 indexes, both ends included.
struct BoxRange {
    int first;
    int last;
    friend bool operator==(const BoxRange&, const BoxRange&) = default;
};

// The range of Text1 boxes the tab with this caption (any letter case) checks; none for a tab
// without a required box.
std::optional<BoxRange> requiredRange(std::string_view caption);

// Whether at least one entry of List1(Index) is ticked. Changes nothing.
bool Check_ListBox(core::FrmMain& main, int Index);

// The first yellow box from First to Last whose text is empty refuses with "MISSING REQUIRED
// FIELDS", switches off the print, search and security menus and answers False; the focus is not
// moved. A text of blanks counts as filled, except in a box whose column is trimmed (the CAD
// number): that box is trimmed first and counts as empty when nothing is left.
bool Check_Required_Fields(core::FrmMain& main, int First, int Last);

} // namespace caseform
