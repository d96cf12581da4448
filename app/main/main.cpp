// The program's entry: the Qt application and host, the program object over the executable's
// own folder, and the view that draws its windows. Creating the main window starts everything
// (the splash, the database, the main window); the program ends through the exit sequence,
// which unwinds out of the event loop as ProgramEnd, also when a signal or the end of the
// desktop session asks it to end.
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

#include <exception>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtview::QtHost host(application);
    app::Program program(host, runtime::files::executableFolder());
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
    } catch (const app::ProgramEnd&) {
        return 0;
    }
}
