// The hit/miss figures: see hit_miss.h.
#include "reportapp/hit_miss.h"

#include <cmath>

namespace reportapp {

HitMiss countHitMiss(const std::vector<CaseFlags>& cases) {
    HitMiss h;
    for (const CaseFlags& c : cases) {
        const std::string& pi = c.positiveIndication;
        const std::string& ps = c.positiveSearch;
        // A case is a search when either indication flag is exactly "1", whatever its search flag
        // holds.
        if (pi == "1" || c.negativeIndication == "1")
            ++h.searches;
        // Only these three exact pairs count further. A positive indication whose search flag is
        // neither "1" nor "0" is a search but no positive indication, so it stays out of the
        // percentage.
        if (pi == "1" && ps == "1") {
            ++h.findsWithIndication;
            ++h.positiveIndications;
        } else if (pi == "1" && ps == "0") {
            ++h.negativeFinds;
            ++h.positiveIndications;
        } else if (pi == "0" && ps == "1") {
            ++h.findsWithoutIndication;
        }
    }
    return h;
}

std::string HitMiss::percentText() const {
    if (findsWithIndication < 1)
        return "0";
    const double percent = static_cast<double>(findsWithIndication) /
                           static_cast<double>(findsWithIndication + negativeFinds) * 100.0;
    // Hundredths, rounded; then the pattern "##.##".
    const long long hundredths = std::llround(percent * 100.0);
    // For example, 2 hits and 1 miss give 66.666…, which rounds to 6667 hundredths, so whole is 66
    // and fraction is 67: "66.67". 1 hit and 199 misses give 50 hundredths, and whole 0 adds no
    // digits: ".5".
    const long long whole = hundredths / 100;
    const long long fraction = hundredths % 100;
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    text += '.';
    if (fraction != 0) {
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

} // namespace reportapp
