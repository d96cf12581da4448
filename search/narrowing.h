// The narrowing of the search's running set of cases, as plain functions over lists of texts:
// both lists are kept in ascending text order, character by character as a sorted list keeps
// decimal IDs ("10" before "9"), and one merge walk keeps the running set's entries that the
// section found, in time linear in the two lengths.
#pragma once

#include <string>
#include <vector>

namespace search {

// Sorts the entries into ascending text order (plain character order), duplicates kept.
void sortAsText(std::vector<std::string>& entries);

// The entries of `running` that also stand in `found`, in `running`'s order (its duplicates
// kept). Both must be in ascending text order.
std::vector<std::string> narrow(const std::vector<std::string>& running,
                                const std::vector<std::string>& found);

} // namespace search
