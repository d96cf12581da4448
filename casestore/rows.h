// A case's rows as the case store takes and gives them: a row is the values of one row of a
// section, by column in the case model's order (position 0 first); a list-shaped section's rows
// are the reference IDs of its entries. The case form builds rows from its controls and shows
// the rows it is given; the store reads and writes them and knows no control.
#pragma once

#include "casestore/section.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value.h"

#include <cstdint>
#include <vector>

namespace casestore {

using Row = std::vector<dao::Value>;
using TickedIds = std::vector<std::int32_t>;

// An empty row of the section: every column Null.
Row emptyRow(Section section);

// The current row of `rs`, a record set of `section`; with no current row, an empty row.
Row currentRow(const dao::Recordset& rs, Section section);

// The IDs at position 2 of every row of `rs` (a list-shaped section's rows), from the first;
// a Null ID is left out. `rs` is left on its first row.
TickedIds tickedIds(dao::Recordset& rs);

// The number a stored value reads as: a flag as 1 or 0, a text by its leading number, Null as 0.
double numberOf(const dao::Value& value);

// A number rounded to a whole number; 0 for one that no whole number of 32 bits holds.
std::int32_t wholeNumber(double number);

} // namespace casestore
