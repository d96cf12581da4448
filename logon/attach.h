// The log-on part's one entry for the wiring point: attach connects its handlers to the program's
// windows (through the program's window wiring) and fills the hooks of the parts below it.
#pragma once

namespace core {
class Program;
}

namespace logon {

void attach(core::Program& program);

} // namespace logon
