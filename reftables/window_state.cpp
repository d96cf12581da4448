// The window's readings: see window_state.h.
#include "reftables/window_state.h"

#include "core/program.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <cmath>
#include <limits>
#include <variant>

namespace reftables {

// The table's name is the caption's text after the prefix, as Set_Up_Table_Form wrote it.
std::string openTable(const core::FrmTables& w) {
    const std::string& caption = w.caption();
    const std::string_view prefix = core::tables_layout::kCaptionPrefix;
    if (caption.size() < prefix.size())
        return {};
    return caption.substr(prefix.size());
}

const TableRules& openRules(const core::FrmTables& w) {
    return rulesFor(openTable(w));
}

int columnCount(core::Program& program) {
    try {
        return program.startUp.Rs.fieldCount();
    } catch (const runtime::Error&) {
        return 0;
    }
}

bool isAdministrator(core::Program& program) {
    return program.session.Administrator;
}

bool adding(const core::FrmTables& w) {
    // The Add/Save button's caption changes while a row is entered, so any caption but "&Add",
    // such as "&Save", counts as adding.
    return w.CmdRecordControls(kAddSave).caption() != kAddCaption;
}

std::string valueText(const dao::Value& v) {
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "1" : "0";
    return dao::valueText(v);
}

std::optional<std::int32_t> shownKey(const core::FrmTables& w) {
    return keyOf(w.TxtTable(0).text());
}

std::optional<std::int32_t> keyOf(std::string_view shown) {
    const std::string text = runtime::trim(shown);
    if (text.empty())
        return std::nullopt;
    const double n = runtime::leadingNumber(text);
    // The range is checked before the cast because converting an out-of-range double is undefined.
    // A leading number of 3.5 is not whole and gives none.
    if (!std::isfinite(n) || n != std::floor(n) || n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

bool hasSystemMark(std::string_view text) {
    return text.starts_with(kSystemMark);
}

} // namespace reftables
