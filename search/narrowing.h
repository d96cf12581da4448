// The narrowing of the search's running set of cases, as a plain function over sorted lists of
// IDs: one merge walk keeps the running set's entries that the section found, in time linear in
// the two lengths. The lists may hold texts in plain character order, as a sorted list keeps
// decimal IDs ("10" before "9"), or numbers in ascending order; the set kept is the same.
#pragma once

#include <cstddef>
#include <vector>

namespace search {

// The entries of `running` that also stand in `found`, in `running`'s order (its duplicates
// kept). Both must be in the same ascending order.
template <typename Id>
std::vector<Id> narrow(const std::vector<Id>& running, const std::vector<Id>& found) {
    std::vector<Id> kept;
    std::size_t j = 0;
    for (const Id& entry : running) {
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
