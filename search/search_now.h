// Search Now: the current canine's cases searched section by section over what was entered on
// the case form. General information seeds the running set of cases (always confined to the
// canine); every later section in which something was entered narrows it to the cases it found
// too; the CAD numbers of the cases left fill the search list. The first section that leaves no
// case ends the search with its message and returns the form to its normal state. The results
// of the sections stay in the search's own record sets; the case shown keeps its own.
#pragma once

#include "casestore/section.h"

#include <array>
#include <string>

namespace core {
class FrmMain;
}

namespace search {

inline constexpr const char* kNoRecordsFoundTitle = "NO RECORDS FOUND";
inline constexpr const char* kNoCanineRecordsText =
    "There are no records for the canine that you are working with.";
inline constexpr const char* kNoCriteriaMatchText = "No records found matching your criteria.";
inline constexpr const char* kNoMatchingRecordsText =
    "No matching records were found. Please try another selection.";
inline constexpr const char* kNoMatchingRecordsTitle = "NO MATCHING RECORDS";

// A section in the search's order. How it takes part, what it collects and whether its empty
// result quotes its query, is its search role in the case model.
struct SearchSection {
    casestore::Section section;
    // The message of an empty result; none for the condition lists, which quote their query.
    const char* noRowsText;
};

// The eighteen sections, in the order in which they are searched (the narrative is not).
extern const std::array<SearchSection, 18> kSearchSections;

// The message of a condition list that found nothing: its query quoted, upper-cased.
std::string conditionListMessage(const std::string& shownQuery);

void MnuSearchNow_Click(core::FrmMain& main);

} // namespace search
