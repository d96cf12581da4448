// The search part's program-wide state: whether the case form is taking search criteria and
// whether a search is waiting to run.
#pragma once

#include "core/program.h"

namespace search {

struct SearchState {
    bool SearchEntryMode = false;
    bool SearchPending = false;
};

inline SearchState& state(app::Program& program) {
    return program.state<SearchState>();
}

} // namespace search
