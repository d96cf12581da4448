// The session's state, which every part reads: who is logged on (a handler, a viewer or the
// administrator), with which canine. The log-on, the log-off and the log-on frame write it; the
// current canine is set by the log-on frame's canine list when it is left on an entry (the case
// form's lookup combos serve that list).
#pragma once

#include <cstdint>

namespace core {

struct SessionState {
    // The canine chosen on the log-on frame (TblCanine's ID).
    std::int32_t CurrentCanineID = 0;
    // A handler (true) or a viewer (false) logged on last; the administrator's log-on leaves it.
    bool OfficerLoggedOn = false;
    // Administrator rights: set only by the administrator's log-on, cleared by log-off and by a
    // viewer's or handler's log-on. Every part asks this flag; no typed password is kept.
    bool Administrator = false;
    // The officer ID of the handler logged on last (0 for a viewer, the administrator or before
    // any log-on): the reference-table window knows the officer's own row by it.
    std::int32_t LoggedOnOfficerID = 0;
};

} // namespace core
