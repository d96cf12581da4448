// The search part's program-wide state: whether the last search was by the canine alone, the
// layout of the section tables and the search's own result record sets (never the case's section
// record sets). Whether the case form is taking search criteria is the form's (CaseFormState).
#pragma once

#include "core/program.h"
#include "platform/dao/recordset.h"
#include "search/query_builder.h"

#include <map>
#include <string>
#include <vector>

namespace search {

struct SearchState {
    // Set when a search starts; cleared as soon as a criterion other than the canine is met.
    bool CanineOnlySearch = false;
    // The layout of each section table, read once.
    std::map<std::string, TemplateTable> Templates;
    // The result of each section of the last search, indexed like the case's sections: the
    // IDs it collected (and, for general information, the CAD numbers).
    std::vector<dao::Recordset> SectionResults;
    // The rows the hit/miss ratio counts; released once its message has been shown.
    dao::Recordset HitMissRs;
};

inline SearchState& state(core::Program& program) {
    return program.state<SearchState>();
}

} // namespace search
