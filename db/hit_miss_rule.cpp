// The hit/miss rule: see hit_miss_rule.h.
#include "db/hit_miss_rule.h"

#include "platform/runtime/numbers.h"

namespace db {

// Each call counts one case. The else-if chain puts a case in at most one of the three find
// counts. For example, positiveIndication "1", negativeIndication "0" and positiveSearch "1" add
// one each to searches, findsWithIndication and positiveIndications.
void countCase(HitMissCounts& counts, const std::string& positiveIndication,
               const std::string& negativeIndication, const std::string& positiveSearch) {
    if (positiveIndication == "1" || negativeIndication == "1")
        ++counts.searches;
    if (positiveIndication == "1" && positiveSearch == "1") {
        ++counts.findsWithIndication;
        ++counts.positiveIndications;
    } else if (positiveIndication == "1" && positiveSearch == "0") {
        ++counts.negativeFinds;
        ++counts.positiveIndications;
    } else if (positiveIndication == "0" && positiveSearch == "1") {
        ++counts.findsWithoutIndication;
    }
}

std::string hitPercent(const HitMissCounts& counts) {
    // This guard also keeps the divisor below from being zero.
    if (counts.findsWithIndication < 1)
        return "0";
    // With 2 finds with indication and 1 negative find, the share is 2/3, giving "66.67".
    const double share = static_cast<double>(counts.findsWithIndication) /
                         static_cast<double>(counts.findsWithIndication + counts.negativeFinds);
    return runtime::formatTwoPlaces(share * 100.0);
}

} // namespace db
