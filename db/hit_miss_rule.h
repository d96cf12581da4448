// The hit/miss rule over the cases' stored flags, shared by the search's hit/miss ratio and the
// report program's figures: a case counts as a search when the canine indicated either way; a
// positive indication that ended in a find is a hit, one that found nothing a negative find; a
// find without an indication is counted apart. A flag counts as set only when it holds exactly
// "1" and as cleared only when it holds exactly "0". The percentage is hits over hits and
// negative finds.
#pragma once

#include <cstdint>
#include <string>

namespace db {

struct HitMissCounts {
    std::int64_t searches = 0;
    std::int64_t positiveIndications = 0;
    std::int64_t findsWithIndication = 0;
    std::int64_t findsWithoutIndication = 0;
    std::int64_t negativeFinds = 0;
};

// Counts one case by its flags as stored.
void countCase(HitMissCounts& counts, const std::string& positiveIndication,
               const std::string& negativeIndication, const std::string& positiveSearch);

// The share of positive indications that ended in a find, "##.##" ("66.67", "50.", "100.",
// ".5"), or "0" without any find with an indication.
std::string hitPercent(const HitMissCounts& counts);

} // namespace db
