// How the program answers a request from outside to end (a signal to the process, the end of
// the desktop session), which its host passes on from the event loop: it closes its main window
// with the request's unload reason, and the window's closing handler runs the exit sequence, as
// closing the window in any other way does. A copy refused at start ends without touching the
// database files the running copy holds; a request that comes while the program is already
// ending, or before it has a main window, ends it at once.
#pragma once

namespace core {
class Program;
} // namespace core

namespace app {

// Ends the program (throws ProgramEnd); never returns.
[[noreturn]] void endOnRequest(core::Program& program, int unloadMode);

// Makes the program's host pass every request to end to endOnRequest.
void answerEndRequests(core::Program& program);

} // namespace app
