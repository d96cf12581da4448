// The end of the program as an exception: it unwinds from wherever the program ends (the exit
// sequence, an "END" answer) to the host's top. No procedure guard catches it, and it does not
// derive from std::exception so that no generic handler swallows it by accident.
#pragma once

namespace core {

struct ProgramEnd {};

} // namespace core
