// The reference-table part's program-wide state: the date box the window's calendar fills and the
// typed length the lookup combos' type-ahead hands to its own nested run. The officer's own row
// is decided by the session's LoggedOnOfficerID; the table shown is the program's Rs
// (core/program.h).
#pragma once

#include "core/program.h"

namespace reftables {

struct RefTablesState {
    // The TxtTable box that the calendar's picked date goes into: the date box double-clicked
    // last.
    int CalendarFieldIndex = 0;
    // The typed length the combos' type-ahead hands to its own nested run; 0 outside it.
    int TableComboTypedLength = 0;
};

inline RefTablesState& state(core::Program& program) {
    return program.state<RefTablesState>();
}

} // namespace reftables
