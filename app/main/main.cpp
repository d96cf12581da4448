// The program's entry: the Qt application and host, the program object over the executable's
// own folder, and the view that draws its windows. Creating the main window starts everything
// (the splash, the database, the main window); the program ends through the exit sequence,
// which unwinds out of the event loop as ProgramEnd, also when a signal or the end of the
// desktop session asks it to end. By then every file is closed and on disk, and the process
// ends at once, without freeing one by one what its end frees anyway.
#include "app/exit_sequence.h"
#include "app/main/end_request.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "core/program_end.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QClipboard>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The address sanitizer's build ends the ordinary way, freeing everything: its leak check then
// finds whatever the program's own objects fail to free, and memory the libraries keep (which
// only their teardown frees) is not taken for a leak.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kQuickEnd = false;
#else
constexpr bool kQuickEnd = true;
#endif

// Ends the process with code 0 once the exit sequence is over and every file is closed and on
// disk: what the end of the process frees anyway (the windows, Qt's state, the program's
// objects) is not freed one by one first. Text the program put on the clipboard is handed to
// the desktop's clipboard keeper by the ordinary end, which then runs.
int endProgram() {
    if (!kQuickEnd || QApplication::clipboard()->ownsClipboard())
        return 0;
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::QtHost host(application);
    core::Program program(host, runtime::files::executableFolder());
    wiring::attachParts(program);
    app::answerEndRequests(program);
    qtview::View view(program.screen(), host);
    try {
        try {
            program.frmMain();
            host.exec();
            // The event loop ended without the program ending: it ends the one way there is.
            app::MnuExit_Click(program);
        } catch (const runtime::Error&) {
            // A failure that reached no error handler (one in a handler the user started that
            // has none): the program ends the safe way, closing and compacting the database.
            app::MnuExit_Click(program);
        } catch (const std::exception&) {
            // Nothing else should get here; if it does, the database is still closed safely.
            app::MnuExit_Click(program);
        }
    } catch (const core::ProgramEnd&) {
        return endProgram();
    }
}
