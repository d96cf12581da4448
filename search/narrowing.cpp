// The narrowing of sorted lists: see narrowing.h.
#include "search/narrowing.h"

#include <algorithm>

namespace search {

void sortAsText(std::vector<std::string>& entries) {
    std::sort(entries.begin(), entries.end());
}

} // namespace search
