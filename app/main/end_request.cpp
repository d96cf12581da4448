// The program's answer to a request from outside to end: see end_request.h.
#include "app/main/end_request.h"

#include "core/program.h"

namespace app {

void endOnRequest(core::Program& program, int unloadMode) {
    // The main window's closing runs the exit sequence (a refused copy's own end); a request
    // while it runs, or before there is a main window, ends at once.
    program.closeMainWindowAndEnd(unloadMode);
}

void answerEndRequests(core::Program& program) {
    program.host().setEndRequestHandler(
        [&program](int unloadMode) { endOnRequest(program, unloadMode); });
}

} // namespace app
