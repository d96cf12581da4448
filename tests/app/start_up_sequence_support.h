// What the start-up sequence's tests share: a program over a temporary folder with a fresh
// database file, whose scripted host notes at each DoEvents whether the database was open (the
// wait runs before Start_Up, the last DoEvents after it), and the program's start.
#pragma once

#include "core/frm_main.h"
#include "core/program.h"
#include "core/program_end.h"
#include "platform/controls/user_actions.h"
#include "tests/app/program_fixture.h"

#include <memory>
#include <vector>

namespace testsupport {

class StartWatchingHost : public ProgramAwareHost {
public:
    std::vector<bool> dbOpenAtDoEvents;
    void doEvents() override {
        dbOpenAtDoEvents.push_back(program && program->startUp.Db.isOpen());
        ScriptedHost::doEvents();
    }
};

// A program over a folder, with the user-action API over its screen.
struct StartFixture : BasicProgramFixture<StartWatchingHost> {
    // A new file is set up as a unit's (its agency, officer and canine), so that the log-on's
    // empty-table wizards stay quiet; a shared folder is taken as it stands.
    explicit StartFixture(bool withDatabase = true) : BasicProgramFixture(withDatabase) {
        if (withDatabase)
            setUpUnit(databaseFile());
    }
    explicit StartFixture(const std::filesystem::path& shared) : BasicProgramFixture(shared) {}

    // The program's start: the main window is created and everything follows from its load.
    core::FrmMain& start() { return program->frmMain(); }

    std::unique_ptr<controls::User> user = std::make_unique<controls::User>(program->screen());
};

} // namespace testsupport
