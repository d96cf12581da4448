// Figures as the report's pages print them: see figures_text.h. The texts of the figures are
// written by the runtime's numbers, never by the C library, which follows the user's locale.
#include "reportapp/figures_text.h"

#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace reportapp {

namespace {

int decimalsOf(const std::string& plain) {
    const std::size_t point = plain.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

} // namespace

std::string number(double v) {
    return runtime::withThousands(runtime::decimalText(v));
}

std::string money(double v) {
    return runtime::withThousands(runtime::decimalText(v, 2));
}

void Quantity::add(double v) {
    sum_ += v;
    decimals_ = std::max(decimals_, decimalsOf(runtime::decimalText(v)));
}

void Quantity::add(const Quantity& q) {
    sum_ += q.sum_;
    decimals_ = std::max(decimals_, q.decimals_);
}

std::string Quantity::text() const {
    if (!std::isfinite(sum_))
        return number(sum_);
    std::string plain = runtime::decimalText(sum_, std::min(decimals_, 20));
    if (plain.find('.') != std::string::npos) {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.')
            plain.pop_back();
    }
    if (plain == "-0")
        plain = "0";
    return runtime::withThousands(plain);
}

std::string quantitiesByUnit(const std::map<std::string, Quantity>& byUnit) {
    std::string text;
    for (const auto& [unit, quantity] : byUnit)
        text += (text.empty() ? "" : "; ") + quantity.text() + (unit.empty() ? "" : " ") + unit;
    return text;
}

} // namespace reportapp
