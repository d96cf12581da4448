// How a column's value passes between the case form's controls and the database: the value a
// control gives a column when a row is saved, and the text a stored value is shown as. A Null
// is shown as an empty box and an unticked check box, never as a failure.
#pragma once

#include "casestore/case_sections.h"
#include "platform/dao/value.h"

#include <string>

namespace app {
class FrmMain;
}

namespace casestore {

// The value the column's control holds, as the column stores it: a box's text (trimmed where the
// column says so), the number a numeric or ID box's text reads as, a check box's 0 or 1.
dao::Value storedValue(const app::FrmMain& main, const CaseColumn& column);

// A stored value as its box shows it: empty for Null, money as "#####.00" unless the column is
// shown unformatted, numbers in plain decimal form.
std::string shownText(const CaseColumn& column, const dao::Value& value);

// A stored flag as a check box's value: 1 for a value that reads as a number other than 0, else
// 0 (Null and text that is no number included).
int shownFlag(const dao::Value& value);

// The whole number a stored ID reads as, into `id`; false (and `id` untouched) for Null.
bool storedId(const dao::Value& value, std::int32_t& id);

} // namespace casestore
