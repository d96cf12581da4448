// Values between controls and columns: see column_values.h.
#include "caseform/column_values.h"

#include "casestore/rows.h"
#include "core/frm_main.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace caseform {

dao::Value storedValue(const core::FrmMain& main, const CaseColumn& column) {
    switch (column.field.array) {
    case Array::Check1:
        // Any nonzero check box value, not only 1, is stored as 1, so the column's stored flag is
        // always the int32 0 or 1.
        return std::int32_t{main.Check1(column.field.index).value() != 0 ? 1 : 0};
    case Array::Text1: {
        const std::string& text = main.Text1(column.field.index).text();
        // Within a text box the column's kind picks the conversion, and only the text kinds
        // without a numeric reading keep the text itself.
        switch (column.kind) {
        case Kind::LookupId:
            return casestore::wholeNumber(runtime::leadingNumber(text));
        case Kind::Number:
        case Kind::Money:
            return runtime::leadingNumber(text);
        default:
            return column.has(Trimmed) ? runtime::trim(text) : text;
        }
    }
    default:
        // A column bound to neither Text1 nor Check1 gets the default Value, which the header
        // documents as Null.
        return {};
    }
}

std::string shownText(const CaseColumn& column, const dao::Value& value) {
    if (dao::isNull(value))
        return {};
    if (column.kind == Kind::Money && !column.has(ShownUnformatted))
        return runtime::formatMoney(casestore::numberOf(value));
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? "-1" : "0";
    return runtime::numberText(std::get<double>(value));
}

int shownFlag(const dao::Value& value) {
    // Any nonzero reading ticks the box; for example, 2.5 gives 1.
    return casestore::numberOf(value) != 0 ? 1 : 0;
}

} // namespace caseform
