// The hit/miss ratio over the cases of the latest search: how often the canine indicated, how
// often a search found something, and the share of positive indications that ended in a find.
// The counting and the message are plain functions; MnuHitMiss_Click reads the cases listed in
// the search list (or, after a search by the canine alone, all the canine's cases) and shows the
// message. The listed cases are matched in memory against the canine's cases (and, for a listed
// number none of them holds, a range of all cases), never named one by one in a query, so any
// number of them can be counted.
#pragma once

#include "db/hit_miss_rule.h"

#include <cstdint>
#include <string>

namespace core {
class FrmMain;
}

namespace search {

inline constexpr const char* kHitMissTitle = "HIT - MISS RATIO BASED ON SEARCH CRITERIA";
inline constexpr const char* kNoMatchingSearchText =
    "There are NO matching records for this search criteria.";

// The counting rule is the database's (db/hit_miss_rule.h), shared with the report program.
using db::countCase;
using db::HitMissCounts;
using db::hitPercent;

std::string hitMissMessage(const HitMissCounts& counts);

// Counts the cases listed in the search list (all the canine's after a search by the canine
// alone) into `counts`; returns how many cases were counted. Failures are the database's errors.
std::int64_t countListedCases(core::FrmMain& main, HitMissCounts& counts);

void MnuHitMiss_Click(core::FrmMain& main);

} // namespace search
