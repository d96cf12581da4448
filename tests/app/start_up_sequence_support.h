// What the start-up sequence's tests share: a program over a temporary folder with a fresh
// database file, whose scripted host notes at each DoEvents whether the database was open (the
// wait runs before Start_Up, the last DoEvents after it), and the program's start.
#pragma once

#include "app/frm_main.h"
#include "app/program.h"
#include "app/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/scripted_host.h"
#include "platform/controls/user_actions.h"
#include "platform/dao/schema_def.h"
#include "tests/app/program_fixture.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace testsupport {

class StartWatchingHost : public controls::ScriptedHost {
public:
    app::Program* program = nullptr;
    std::vector<bool> dbOpenAtDoEvents;
    void doEvents() override {
        dbOpenAtDoEvents.push_back(program && program->startUp.Db.isOpen());
        ScriptedHost::doEvents();
    }
};

// A program over a folder. The folder is made (with a fresh database file when asked) and
// removed by the first fixture over it; a second fixture may share it, as a second copy would.
struct StartFixture {
    explicit StartFixture(bool withDatabase = true) : folder(newTempFolder("start")), owner(true) {
        if (withDatabase)
            dao::createDatabase(databaseFile(), db::trelmorSchema());
        make();
    }
    explicit StartFixture(const std::filesystem::path& shared) : folder(shared), owner(false) {
        make();
    }
    ~StartFixture() {
        program.reset();
        if (owner) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    }
    StartFixture(const StartFixture&) = delete;
    StartFixture& operator=(const StartFixture&) = delete;

    std::filesystem::path databaseFile() const { return folder / db::kDatabaseFileName; }

    // The program's start: the main window is created and everything follows from its load.
    app::FrmMain& start() { return program->frmMain(); }

    std::filesystem::path folder;
    bool owner;
    StartWatchingHost host;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<controls::User> user;

private:
    void make() {
        program = std::make_unique<app::Program>(host, folder);
        host.program = program.get();
        user = std::make_unique<controls::User>(program->screen());
    }
};

} // namespace testsupport
