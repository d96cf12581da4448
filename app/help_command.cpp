// The help command: see help_command.h. The viewer opens maximised by itself: a program started
// here takes no window style from its starter.
#include "app/help_command.h"

#include "core/program.h"
#include "platform/runtime/process.h"

namespace app {

void MnuHelp_Click(core::Program& program) {
    runtime::process::start(program.path(kHelpViewer));
}

} // namespace app
