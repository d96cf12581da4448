// The log-on part's program-wide state: who is logged on and with which canine. Every part
// reads it; the log-on part alone changes it.
#pragma once

#include "core/program.h"

#include <cstdint>
#include <string>

namespace logon {

struct LogOnState {
    std::int32_t CurrentCanineID = 0;
    std::string CurrentOfficer; // up to 40 characters
    std::string LogonPassword;  // up to 10 characters, upper-cased
    bool OfficerLoggedOn = false;
};

inline LogOnState& state(app::Program& program) {
    return program.state<LogOnState>();
}

} // namespace logon
