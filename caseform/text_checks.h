// The leave handler of the case form's text boxes, Text1_LostFocus: it gives back the tab stops
// a long-text box took, checks a date box and writes a valid date "mm/dd/yyyy", checks the time
// and year boxes, and recomputes the drug or paraphernalia value when a quantity box is left.
// A box that fails its check is emptied with a message; the focus goes where the user sent it.
// The lookup combos of the drug and of the paraphernalia call it directly for the quantity box.
#pragma once

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace caseform {

inline constexpr const char* kInvalidDateText = "You entered an invalid date. Please re-enter.";
inline constexpr const char* kInvalidDateTitle = "INVALID DATE";
inline constexpr const char* kTimeDigitsText = "You have entered an invalid time. (i.e. 0700)";
inline constexpr const char* kTimeDigitsTitle = "TIMES MUST BE 4 DIGITS";
inline constexpr const char* kTimeValueText =
    "You have entered an invalid time. (i.e. 0000 - 2359)";
inline constexpr const char* kTimeValueTitle = "TIMES MUST BE A VALID TIME";
inline constexpr const char* kInvalidYearText =
    "You entered an invalid year. Year MUST be entered as YYYY.";
inline constexpr const char* kInvalidYearTitle = "INVALID YEAR";

// Whether Text1(Index) is a date box: its caption, as it reads now, begins with "DATE" in any
// letter case. A test of `p`.
bool isDateBox(core::Procedure& p, core::FrmMain& main, int Index);

void Text1_LostFocus(core::FrmMain& main, int Index);

} // namespace caseform
