// What the reference-table window's handlers read of the window and the program at each call:
// the open table (by the window's caption), its rules, its column count, whether the user is the
// administrator, whether a new row is being added (the caption of "&Add"), and a stored value
// written as the window shows it.
#pragma once

#include "core/frm_tables.h"
#include "platform/dao/value.h"
#include "reftables/table_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reftables {

// The record buttons.
enum Button : int {
    kFirst = 0,
    kPrevious = 1,
    kNext = 2,
    kLast = 3,
    kAddSave = 4,
    kUpdate = 5,
    kDelete = 6,
    kList = 7,
    kClose = 8,
};
inline constexpr const char* kAddCaption = "&Add";
inline constexpr const char* kSaveCaption = "&Save";
inline constexpr const char* kCountPrefix = "Total Records = ";

// The table named by the window's caption ("Updating Table - " and the name).
std::string openTable(const core::FrmTables& w);
const TableRules& openRules(const core::FrmTables& w);
// The number of columns of the table shown (the program's Rs); 0 when it cannot say.
int columnCount(core::Program& program);
bool isAdministrator(core::Program& program);
// Whether a new row is being entered: button 4 reads anything but "&Add".
bool adding(const core::FrmTables& w);
// A stored value as a box shows it: empty for Null, a Yes/No as "1" or "0", numbers in plain
// decimal form.
std::string valueText(const dao::Value& v);
// A key text as a 32-bit ID: its leading number; none when the text holds no whole number in
// range.
std::optional<std::int32_t> keyOf(std::string_view text);
// The key of the row shown (box 0).
std::optional<std::int32_t> shownKey(const core::FrmTables& w);
// Whether a text begins with the system row's mark.
bool hasSystemMark(std::string_view text);

} // namespace reftables
