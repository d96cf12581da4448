// The hit/miss ratio over the cases of the latest search: how often the canine indicated, how
// often a search found something, and the share of positive indications that ended in a find.
// The counting and the message are plain functions; MnuHitMiss_Click reads the cases listed in
// the search list (or, after a search by the canine alone, all the canine's cases) and shows the
// message. The listed cases are matched in memory against the canine's cases (and, for a listed
// number none of them holds, a range of all cases), never named one by one in a query, so any
// number of them can be counted.
#pragma once

#include <cstdint>
#include <string>

namespace app {
class FrmMain;
}

namespace search {

inline constexpr const char* kHitMissTitle = "HIT - MISS RATIO BASED ON SEARCH CRITERIA";
inline constexpr const char* kNoMatchingSearchText =
    "There are NO matching records for this search criteria.";

struct HitMissCounts {
    std::int64_t searches = 0;
    std::int64_t positiveIndications = 0;
    std::int64_t findsWithIndication = 0;
    std::int64_t findsWithoutIndication = 0;
    std::int64_t negativeFinds = 0;
};

// Counts one case by its flags as stored: a flag is set only when it reads exactly "1" and
// cleared only when it reads exactly "0".
void countCase(HitMissCounts& counts, const std::string& positiveIndication,
               const std::string& negativeIndication, const std::string& positiveSearch);

// The share of positive indications that ended in a find, "##.##", or "0" without any.
std::string hitPercent(const HitMissCounts& counts);

std::string hitMissMessage(const HitMissCounts& counts);

// Counts the cases listed in the search list (all the canine's after a search by the canine
// alone) into `counts`; returns how many cases were counted. Failures are the database's errors.
std::int64_t countListedCases(app::FrmMain& main, HitMissCounts& counts);

void MnuHitMiss_Click(app::FrmMain& main);

} // namespace search
