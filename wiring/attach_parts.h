// The wiring point: the one place that knows every part of the program. attachParts runs each
// part's attach, the lowest part first, on a new program object before its first window is
// made, and fills the hooks through which the parts that sit side by side (log-on, reference
// tables, search, reports) call each other; the program's entry and every test that drives the
// whole program call it.
#pragma once

namespace core {
class Program;
}

namespace wiring {

void attachParts(core::Program& program);

} // namespace wiring
