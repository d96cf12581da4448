// The log-on part's program-wide state: who is logged on, in which mode, with which canine.
// Every part reads it. The log-on, the log-off and the log-on frame write it; the current canine
// is set by the log-on frame's canine list when it is left on an entry (the case form's lookup
// combos serve that list).
#pragma once

#include "core/program.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace logon {

struct LogOnState {
    // The canine chosen on the log-on frame (TblCanine's ID).
    std::int32_t CurrentCanineID = 0;
    // A handler (true) or a viewer (false) logged on last; the administrator's log-on leaves it.
    bool OfficerLoggedOn = false;
    // Administrator rights: set only by the administrator's log-on, cleared by log-off and by a
    // viewer's or handler's log-on. Every part asks this flag; no typed password is kept.
    bool Administrator = false;
    // The typed length the officer combo's type-ahead hands to its own nested run; 0 outside.
    int Combo2TypedLength = 0;
    // Runs the exit sequence ("E&xit") directly, without closing the main window first: the
    // case picker's answer to a failure that ends the program. Filled by the start-up part.
    std::function<void()> RunExitSequence;
    // The officer ID of the handler logged on last (0 for a viewer, the administrator or before
    // any log-on): the reference-table window knows the officer's own row by it.
    std::int32_t LoggedOnOfficerID = 0;
    // Opens a table in the reference-table window, as its "&Tables" entry does, and returns when
    // the window is closed: the empty-table wizards' way there. Filled by the reference-table
    // part, which lies above the log-on.
    std::function<void(app::Program& program, std::string_view table)> OpenReferenceTable;
};

inline LogOnState& state(app::Program& program) {
    return program.state<LogOnState>();
}

} // namespace logon
