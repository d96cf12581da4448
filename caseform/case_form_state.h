// The case form part's program-wide state.
#pragma once

#include "core/program.h"

namespace caseform {

struct CaseFormState {
    // Set by start-up: the lookup combos' guard against their own nested events.
    bool ComboGuardArmed = false;
};

inline CaseFormState& state(app::Program& program) {
    return program.state<CaseFormState>();
}

} // namespace caseform
