// The program's answer to a request from outside to end: see end_request.h.
#include "app/main/end_request.h"

#include "app/exit_sequence.h"
#include "core/program.h"
#include "core/program_end.h"
#include "platform/controls/form.h"

namespace app {

void endOnRequest(Program& program, int unloadMode) {
    controls::Form* main = program.mainWindow();
    if (!program.startUp.ExitRunning && main != nullptr && main->loaded()) {
        // Decided before the main window was made, so asking takes no lock.
        if (program.previousInstance())
            endRefusedCopy(program);
        main->unload(unloadMode);
    }
    throw ProgramEnd{};
}

void answerEndRequests(Program& program) {
    program.host().setEndRequestHandler(
        [&program](int unloadMode) { endOnRequest(program, unloadMode); });
}

} // namespace app
