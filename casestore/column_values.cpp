// Values between controls and columns: see column_values.h.
#include "casestore/column_values.h"

#include "core/frm_main.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <cmath>
#include <limits>

namespace casestore {
namespace {

// Reads a stored value as a number. A flag gives 1 or 0, a whole number or double gives itself,
// and text gives its leading number. Any other alternative, Null included, gives 0.
double asNumber(const dao::Value& v) {
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<std::string>(&v))
        return runtime::leadingNumber(*s);
    return 0;
}

std::int32_t asLong(double d) {
    if (!std::isfinite(d))
        return 0;
    const double r = std::round(d);
    if (r > std::numeric_limits<std::int32_t>::max() ||
        r < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(r);
}

} // namespace

dao::Value storedValue(const app::FrmMain& main, const CaseColumn& column) {
    switch (column.field.array) {
    case Array::Check1:
        // Any non-zero check box value is stored as 1.
        return std::int32_t{main.Check1(column.field.index).value() != 0 ? 1 : 0};
    case Array::Text1: {
        const std::string& text = main.Text1(column.field.index).text();
        switch (column.kind) {
        // An ID box stores the leading number of its text, rounded to a whole number by asLong.
        // Text with no number or out of range gives 0.
        case Kind::LookupId:
            return asLong(runtime::leadingNumber(text));
        case Kind::Number:
        case Kind::Money:
            return runtime::leadingNumber(text);
        default:
            return column.has(Trimmed) ? runtime::trim(text) : text;
        }
    }
    default:
        return {};
    }
}

std::string shownText(const CaseColumn& column, const dao::Value& value) {
    if (dao::isNull(value))
        return {};
    // Money is formatted before the type is looked at, so a money column held as text still shows
    // formatted. Null was already handled above, so it stays an empty box.
    if (column.kind == Kind::Money && !column.has(ShownUnformatted))
        return runtime::formatMoney(asNumber(value));
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return std::to_string(*i);
    // A true flag shows as "-1", not "1".
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? "-1" : "0";
    // By here only the double alternative is left. It is written in plain decimal form.
    return runtime::numberText(std::get<double>(value));
}

int shownFlag(const dao::Value& value) {
    return asNumber(value) != 0 ? 1 : 0;
}

bool storedId(const dao::Value& value, std::int32_t& id) {
    if (dao::isNull(value))
        return false;
    // `id` is written only on this path, so a Null leaves the caller's value as it was.
    id = asLong(asNumber(value));
    return true;
}

} // namespace casestore
