// The number patterns the program shows: money "#####.00" and "##.##".
#pragma once

#include <string>

namespace runtime {

// Rounds half away from zero to `places` decimals.
double roundTo(double v, int places);

// "#####.00": integer digits without leading zeros (none when the integer part is 0), a point
// and exactly two decimals: 25 -> "25.00", 0.5 -> ".50", 0 -> ".00", -1.5 -> "-1.50".
std::string formatMoney(double v);

// "##.##": at most two decimals, none forced; the point always stands:
// 2.5 -> "2.5", 2 -> "2.", 0 -> ".", 33.333 -> "33.33".
std::string formatTwoPlaces(double v);

} // namespace runtime
