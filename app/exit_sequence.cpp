// The exit sequence: see exit_sequence.h.
#include "app/exit_sequence.h"

#include "app/damaged_file_message.h"
#include "casestore/case_store_state.h"
#include "casestore/close_recordsets.h"
#include "core/procedure.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "platform/runtime/error.h"

#include <string>

namespace app {

namespace {

// The advice of the exit's message on a damaged file.
constexpr const char* kRepairAtNextStart =
    "At the next start, log on as the administrator and choose Utilities > Repair Database. When "
    "the program cannot start on the file, put the kept copy in its place.";

[[noreturn]] void runExit(core::Program& program, bool withFileSteps,
                          const DatabaseFileSteps& steps) {
    core::StartUpState& s = program.startUp;
    if (s.ExitRunning)
        throw core::ProgramEnd{}; // already on its way out: ending again must not close files again
    s.ExitRunning = true;
    try {
        core::Procedure p(program, "MnuExit_Click", core::Tail::Standard);
        // A file in use by another connection (or any path or file access failure) skips to
        // the release of the windows, without a message; no row of the file is lost.
        p.onFailure([](const runtime::Error& e) { return e.number() == runtime::kPathFileAccess; });
        p.step([&] { casestore::Close_Recordsets(program); });
        p.step([&] { s.Db.close(); });
        // A file this run never opened whole (it was missing, damaged or incomplete at start),
        // or let go of (see leaveFileAtExit), is left alone: neither compacted nor copied over
        // the copy kept from before.
        if (withFileSteps && !s.Db.isNothing() && !s.StartUpUnfinished &&
            p.test([&] { return databaseFileIsThere(program); })) {
            // A file found damaged stays as it is, and so does the copy kept from before it.
            dao::FileDamage damage;
            p.step([&] { damage = compactAtExit(program, steps); });
            if (!damage.finding.empty())
                p.step([&] {
                    program.screen().msgBox(
                        damage.inTables
                            ? unmendableFileMessage(program, damage.finding, "compacted")
                            : damagedFileMessage(program, damage.finding, db::kTempFileName,
                                                 "compacted", kRepairAtNextStart),
                        controls::vbCritical, kDamagedFileTitle);
                });
        }
        p.step([&] {
            s.Db = dao::Database{};
            s.Ws = dao::Workspace{};
        });
    } catch (const core::ProgramEnd&) {
        // An "END" answer inside the sequence: end as after a file in use, with the database
        // closed all the same.
        s.Db.close();
    }
    releaseWindowsAndEnd(program);
}

} // namespace

void MnuExit_Click(core::Program& program, const DatabaseFileSteps& steps) {
    runExit(program, true, steps);
}

void endRefusedCopy(core::Program& program) {
    runExit(program, false, DatabaseFileSteps{});
}

void leaveFileAtExit(core::Program& program) {
    program.startUp.Db = dao::Database{};
}

void releaseWindowsAndEnd(core::Program& program) {
    program.setMainWindow(nullptr);
    program.releaseWindows();
    throw core::ProgramEnd{};
}

} // namespace app
