// Number patterns: see numbers.h.
#include "platform/runtime/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace runtime {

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
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(r));
    std::string s = buf;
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
