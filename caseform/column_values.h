// How a column's value passes between the case form's controls and a row of the case store:
// the value a control gives its column when a row is built from the form, and how a stored
// value is shown. A Null is shown as an empty box and an unticked check box, never as a failure.
#pragma once

#include "caseform/case_sections.h"
#include "platform/dao/value.h"

#include <string>

namespace core {
class FrmMain;
}

namespace caseform {

// The value the column's control holds, as the column stores it: a box's text (trimmed where the
// column says so), the number a numeric or ID box's text reads as, a check box's 0 or 1; Null
// for a column shown in no box or check box.
dao::Value storedValue(const core::FrmMain& main, const CaseColumn& column);

// A stored value as its box shows it: empty for Null, money as "#####.00" unless the column is
// shown unformatted, numbers in plain decimal form.
std::string shownText(const CaseColumn& column, const dao::Value& value);

// A stored flag as a check box's value: 1 for a value that reads as a number other than 0, else
// 0 (Null and text that is no number included).
int shownFlag(const dao::Value& value);

} // namespace caseform
