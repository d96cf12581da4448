// The exit sequence, the one way the program ends: the case's record sets and the database are
// closed, the database file is compacted in place without a word, the temporary file keeping a
// copy of it as it was (see database_files.h; a file in use is left as it is, and a file found
// damaged too, with the copy kept from before, which one message says), the windows are
// released and the program ends by throwing ProgramEnd. It runs once: a second call, or an
// "END" answer inside it, ends the program without running it again.
#pragma once

#include "app/database_files.h"

namespace core {
class Program;
} // namespace core

namespace app {

// The File menu's "E&xit", also run by closing the main window. Never returns.
[[noreturn]] void MnuExit_Click(core::Program& program,
                                const DatabaseFileSteps& steps = DatabaseFileSteps{});

// The end of a copy refused at start because another copy runs: its record sets, connection
// and windows are released as in the exit sequence, but the database files, which the running
// copy holds, are not touched. Never returns.
[[noreturn]] void endRefusedCopy(core::Program& program);

// Lets go of the database, so that the exit that follows leaves the file alone, without a word:
// for a file the program can no longer work on (its tables are not the program's), or after a
// failure of the disk that the exit's compaction would only meet, and report, again.
void leaveFileAtExit(core::Program& program);

// The last steps of every end: the program's windows are released, then the program ends.
[[noreturn]] void releaseWindowsAndEnd(core::Program& program);

} // namespace app
