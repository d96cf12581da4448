// The log-on part's program-wide state: the officer combo's type-ahead memo and the hooks the
// log-on runs into the exit sequence and the reference-table window. Who is logged on, with which
// canine, is the session's (core/session.h), which the log-on writes.
#pragma once

#include "core/program.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace logon {

struct LogOnState {
    // The typed length the officer combo's type-ahead hands to its own nested run; 0 outside.
    int Combo2TypedLength = 0;
    // Runs the exit sequence ("E&xit") directly, without closing the main window first: the
    // case picker's answer to a failure that ends the program. Filled by the start-up part.
    std::function<void()> RunExitSequence;
    // Opens a table in the reference-table window, as its "&Tables" entry does, and returns when
    // the window is closed: the empty-table wizards' way there. Filled at the wiring point with
    // the reference-table part's opening of a table, which lies beside the log-on.
    std::function<void(core::Program& program, std::string_view table)> OpenReferenceTable;
};

inline LogOnState& state(core::Program& program) {
    return program.state<LogOnState>();
}

} // namespace logon
