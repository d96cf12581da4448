// The search part's program-wide state: whether the case form is taking search criteria and
// whether a search is waiting to run, whether the last search was by the canine alone, the
// layout of the section tables, the search's own result record sets (never the case's section
// record sets) and the hook through which the record bar ends search entry.
#pragma once

#include "core/program.h"
#include "platform/dao/recordset.h"
#include "search/query_builder.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace search {

struct SearchState {
    bool SearchEntryMode = false;
    bool SearchPending = false;
    // Set when a search starts; cleared as soon as a criterion other than the canine is met.
    bool CanineOnlySearch = false;
    // The layout of each section table, read once.
    std::map<std::string, TemplateTable> Templates;
    // The result of each section of the last search, indexed like the case's sections: the
    // IDs it collected (and, for general information, the CAD numbers).
    std::vector<dao::Recordset> SectionResults;
    // The rows the hit/miss ratio counts; released once its message has been shown.
    dao::Recordset HitMissRs;

    // Filled by the search part: ends search entry (both flags cleared, the search menus as
    // after a Cancel, the search list hidden) when a new case is started on the main tab.
    std::function<void(app::FrmMain& main)> EndSearchEntry;
};

inline SearchState& state(app::Program& program) {
    return program.state<SearchState>();
}

} // namespace search
