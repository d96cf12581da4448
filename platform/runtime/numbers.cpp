// Figures as texts: see numbers.h. Every figure is written by std::to_chars and read by
// std::from_chars, which never consult the locale.
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {

namespace {

// Room for the longest text: a double's 309 whole digits, a sign, a point and 40 decimals, or
// the 324 decimals of the shortest text of the smallest subnormal.
using Buffer = std::array<char, 400>;

template <class... Format> std::string written(double v, Format... format) {
    Buffer buffer;
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, format...);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

} // namespace

std::string decimalText(double v) {
    if (v == 0)
        return "0"; // and -0 too
    return written(v, std::chars_format::fixed);
}

std::string decimalText(double v, int places) {
    return written(v, std::chars_format::fixed, std::clamp(places, 0, 40));
}

std::string withThousands(std::string_view decimal) {
    const std::size_t sign = !decimal.empty() && decimal[0] == '-' ? 1 : 0;
    const std::size_t point = std::min(decimal.find('.'), decimal.size());
    const bool digits = std::all_of(decimal.begin() + static_cast<std::ptrdiff_t>(sign),
                                    decimal.begin() + static_cast<std::ptrdiff_t>(point),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (point - sign <= 3 || !digits)
        return std::string(decimal);
    std::string out(decimal.substr(0, sign));
    for (std::size_t i = sign; i < point; ++i) {
        if (i > sign && (point - i) % 3 == 0)
            out += ',';
        out += decimal[i];
    }
    return out.append(decimal.substr(point));
}

std::string numberText(double v) {
    if (v == 0)
        return "0";
    return written(v, std::chars_format::general, 15);
}

std::optional<double> readDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // from_chars also reads "inf" and "nan", which are no figures of the program.
    const std::string_view body = text.substr(text.starts_with('-') ? 1 : 0);
    if (body.empty() || !((body[0] >= '0' && body[0] <= '9') || body[0] == '.'))
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double roundTo(double v, int places) {
    const double scale = std::pow(10.0, places);
    // The nudge keeps values such as 1.005 (stored a hair below) rounding as written.
    const double scaled = std::fabs(v) * scale * (1 + 4 * std::numeric_limits<double>::epsilon());
    const double r = std::floor(scaled + 0.5) / scale;
    return v < 0 ? -r : r;
}

namespace {
std::string patterned(double v, bool forceTwo) {
    const double r = roundTo(v, 2);
    std::string s = decimalText(std::fabs(r), 2);
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    if (!forceTwo) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
    }
    const bool negative = r < 0 && s != ".00" && s != ".";
    return negative ? "-" + s : s;
}
} // namespace

std::string formatMoney(double v) {
    return patterned(v, true);
}

std::string formatTwoPlaces(double v) {
    return patterned(v, false);
}

} // namespace runtime
