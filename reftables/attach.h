// The reference-table part's one entry for the wiring point: attach connects its handlers to the
// program's windows (through the program's window wiring).
#pragma once

namespace core {
class Program;
}

namespace reftables {

void attach(core::Program& program);

} // namespace reftables
