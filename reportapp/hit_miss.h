// The hit/miss figures of a set of cases, counted by the same rule as the search's hit/miss
// ratio: a case counts as a search when the canine indicated either way; a positive indication
// that ended in a find is a hit, one that found nothing a miss (a negative find); a find without
// an indication is counted apart. A flag counts as set only when it holds exactly "1" and as
// cleared only when it holds exactly "0". The percentage is hits over hits and misses.
#pragma once

#include <string>
#include <vector>

namespace reportapp {

struct CaseFlags {
    std::string positiveIndication, negativeIndication, positiveSearch;
};

struct HitMiss {
    long long searches = 0;
    long long positiveIndications = 0;
    long long findsWithIndication = 0;
    long long findsWithoutIndication = 0;
    long long negativeFinds = 0;
    // "0" without a hit; otherwise the share with up to two decimals, trailing zeros dropped,
    // no leading zero, always the decimal point ("66.67", "50.", "100.", ".5").
    std::string percentText() const;
};

HitMiss countHitMiss(const std::vector<CaseFlags>& cases);

} // namespace reportapp
