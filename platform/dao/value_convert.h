// Conversions at the edge between the program's values and the stored ones: a value assigned
// to a column becomes what the column holds (text "12" into a Long is 12; a number into a text
// column is its text), and a stored value is read back as the column's kind.
#pragma once

#include "platform/dao/schema_def.h"
#include "platform/dao/value.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dao {

enum class ConvertFor {
    Assignment, // a field assigned: errors 3421 (conversion), 3163 (too long), 3349 (overflow)
    Criteria    // a Seek key: any failure is 3464 (type mismatch in criteria); no length check
};

// The value stored for `v` in column `c`. Dates are stored as sortable text "yyyy-mm-dd".
Value toStored(const ColumnDef& c, const Value& v, ConvertFor purpose = ConvertFor::Assignment);

// A stored date "yyyy-mm-dd" as the program writes dates, "mm/dd/yyyy"; other texts unchanged.
std::string storedDateToText(std::string_view stored);

// A value as text, as a box or a list shows it: a text as it stands, numbers in plain decimal form,
// a Yes/No as "True" or "False", Null as empty text.
std::string valueText(const Value& v);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

// The size a field reports: text its declared length, memo 0, numbers their storage size.
int fieldSize(const ColumnDef& c);

} // namespace dao
