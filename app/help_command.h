// The help command: "&View Help" starts the help viewer of the program folder, maximised and
// without arguments, and goes on at once; the program neither waits for the viewer nor ends it.
#pragma once

namespace core {
class Program;
} // namespace core

namespace app {

inline constexpr const char* kHelpViewer = "\\Ppview32.exe";

// Has no error handler: a viewer that is missing or cannot be started throws runtime::Error
// (53 or 75) to the caller.
void MnuHelp_Click(core::Program& program);

} // namespace app
