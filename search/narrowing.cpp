// The narrowing of sorted lists: see narrowing.h.
#include "search/narrowing.h"

#include <algorithm>

namespace search {

void sortAsText(std::vector<std::string>& entries) {
    std::sort(entries.begin(), entries.end());
}

std::vector<std::string> narrow(const std::vector<std::string>& running,
                                const std::vector<std::string>& found) {
    std::vector<std::string> kept;
    std::size_t j = 0;
    for (const std::string& entry : running) {
        while (j < found.size() && found[j] < entry)
            ++j;
        if (j == found.size())
            break;
        if (found[j] == entry)
            kept.push_back(entry);
    }
    return kept;
}

} // namespace search
