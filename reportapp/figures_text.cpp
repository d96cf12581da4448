// Figures as the report's pages print them: see figures_text.h.
#include "reportapp/figures_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace reportapp {

namespace {

// Commas between the thousands of the whole part of a plain decimal text ("-1234.5").
std::string grouped(const std::string& plain) {
    const std::size_t sign = !plain.empty() && plain[0] == '-' ? 1 : 0;
    const std::size_t point = std::min(plain.find('.'), plain.size());
    if (point - sign <= 3 || !std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(sign),
                                          plain.begin() + static_cast<std::ptrdiff_t>(point),
                                          [](char c) { return c >= '0' && c <= '9'; }))
        return plain;
    std::string out = plain.substr(0, sign);
    for (std::size_t i = sign; i < point; ++i) {
        if (i > sign && (point - i) % 3 == 0)
            out += ',';
        out += plain[i];
    }
    return out + plain.substr(point);
}

// The shortest plain decimal text that reads back as `v`.
std::string shortest(double v) {
    if (v == 0)
        return "0"; // and -0 too
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc())
        return std::isfinite(v) ? "?" : (v > 0 ? "inf" : "-inf");
    return std::string(buffer, end);
}

int decimalsOf(const std::string& plain) {
    const std::size_t point = plain.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

} // namespace

std::string number(double v) {
    return grouped(shortest(v));
}

std::string money(double v) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return grouped(buffer);
}

void Quantity::add(double v) {
    sum_ += v;
    decimals_ = std::max(decimals_, decimalsOf(shortest(v)));
}

void Quantity::add(const Quantity& q) {
    sum_ += q.sum_;
    decimals_ = std::max(decimals_, q.decimals_);
}

std::string Quantity::text() const {
    if (!std::isfinite(sum_))
        return number(sum_);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals_, 20), sum_);
    std::string plain = buffer;
    if (plain.find('.') != std::string::npos) {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.')
            plain.pop_back();
    }
    if (plain == "-0")
        plain = "0";
    return grouped(plain);
}

std::string quantitiesByUnit(const std::map<std::string, Quantity>& byUnit) {
    std::string text;
    for (const auto& [unit, quantity] : byUnit)
        text += (text.empty() ? "" : "; ") + quantity.text() + (unit.empty() ? "" : " ") + unit;
    return text;
}

} // namespace reportapp
