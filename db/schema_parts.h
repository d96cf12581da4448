// The vocabulary the table declarations are written in: one small constructor per kind of
// column and index, so that each table reads as a list of its columns, and the two halves of
// the schema that schema.cpp joins.
#pragma once

#include "db/schema.h"

#include <string>
#include <vector>

namespace db::parts {

inline dao::ColumnDef autoNumber(std::string name) {
    return {std::move(name), dao::FieldType::Long, 0, true, true, false};
}
// A long integer: an ID of a reference row, a report ID, or a whole number.
inline dao::ColumnDef longNumber(std::string name) {
    return {std::move(name), dao::FieldType::Long, 0, false, true, false};
}
// A double: money and quantities that keep fractions.
inline dao::ColumnDef doubleNumber(std::string name) {
    return {std::move(name), dao::FieldType::Double, 0, false, true, false};
}
inline dao::ColumnDef yesNo(std::string name) {
    return {std::move(name), dao::FieldType::Boolean, 0, false, true, false};
}
// A text that may be empty; case tables hold only these.
inline dao::ColumnDef text(std::string name, int size) {
    return {std::move(name), dao::FieldType::Text, size, false, true, false};
}
// A text that must hold something: the shown column of a reference row, and the columns the
// reference-table window marks required.
inline dao::ColumnDef filledText(std::string name, int size) {
    return {std::move(name), dao::FieldType::Text, size, false, false, true};
}
inline dao::ColumnDef memo(std::string name) {
    return {std::move(name), dao::FieldType::Memo, 0, false, true, false};
}
// Date, time and year texts are plain texts of their fixed widths.
inline dao::ColumnDef dateText(std::string name) {
    return text(std::move(name), kDateTextSize);
}
inline dao::ColumnDef timeText(std::string name) {
    return text(std::move(name), kTimeTextSize);
}
inline dao::ColumnDef yearText(std::string name) {
    return text(std::move(name), kYearTextSize);
}
inline dao::ColumnDef filledDateText(std::string name) {
    return filledText(std::move(name), kDateTextSize);
}
// A check box's value, "1" or "0", stored as text.
inline dao::ColumnDef flag(std::string name) {
    return text(std::move(name), 1);
}

inline dao::IndexDef primaryKey(std::string column) {
    return {"PrimaryKey", {std::move(column)}, true, true};
}
inline dao::IndexDef uniqueIndex(std::string name, std::string column) {
    return {std::move(name), {std::move(column)}, true, false};
}
inline dao::IndexDef index(std::string name, std::string column) {
    return {std::move(name), {std::move(column)}, false, false};
}

// The case header, its eighteen section tables and the two report hand-off tables.
std::vector<dao::TableDef> caseTables();
// The twenty reference tables and the security table, with their seed rows.
std::vector<dao::TableDef> referenceTables();

} // namespace db::parts
