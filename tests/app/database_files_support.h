// What the tests of the database connection, maintenance and exit share: a program over a
// temporary folder whose host notes whether the database was open at each message box, a
// stand-in main window whose closing runs the exit sequence, cases written into the file and
// read back, the folder's contents, a database file that cannot be opened, and a run as an
// unprivileged user in a child process.
#pragma once

#include "app/database_connection.h"
#include "app/exit_sequence.h"
#include "core/handle_error.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/form.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/database.h"
#include "platform/dao/schema_def.h"
#include "tests/app/program_fixture.h"
#include "tests/platform/runtime/holding_child.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

// Notes, for every message box, whether the program's database was open while it showed.
class DbWatchingHost : public ProgramAwareHost {
public:
    std::vector<bool> dbOpenAtMessage;
    int msgBox(const std::string& prompt, int flags, const std::string& title) override {
        dbOpenAtMessage.push_back(program && program->startUp.Db.isOpen());
        return ScriptedHost::msgBox(prompt, flags, title);
    }
};

struct DatabaseFolder : BasicProgramFixture<DbWatchingHost> {
    using BasicProgramFixture::BasicProgramFixture;
    void open() { app::DbInit(*program, program->startUp.Db, program->startUp.Rs); }
};

// Makes `main` the program's shown main window, whose closing runs the exit sequence as the
// real main window's does; `closings` counts its closings.
inline void showMainWindowThatExits(app::Program& program, controls::Form& main, int& closings) {
    program.setMainWindow(&main);
    main.show();
    main.on().queryUnload = [&program, &closings](int&, int) {
        ++closings;
        app::MnuExit_Click(program);
    };
}

inline std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Writes `count` cases numbered from `first` into the file, each with an activity row and a
// narrative of `narrativeSize` characters, through a connection of its own.
inline void addCases(const fs::path& file, int first, int count, std::size_t narrativeSize = 20) {
    dao::Database db = dao::Workspace{}.openDatabase(file);
    dao::Recordset cases = db.openRecordset("TblGeneralInfo", dao::dbOpenTable);
    dao::Recordset activities = db.openRecordset("TblActivityInfo", dao::dbOpenTable);
    dao::Recordset narratives = db.openRecordset("tblNarrativeInfo", dao::dbOpenTable);
    for (int i = first; i < first + count; ++i) {
        cases.addNew();
        const dao::Value id = cases.fields(0).value();
        cases.fields(1).setValue(std::string("CAD-") + std::to_string(i));
        cases.fields(11).setValue(std::int32_t{1});
        cases.update();
        activities.addNew();
        activities.fields(1).setValue(id);
        activities.fields(2).setValue(std::int32_t{1});
        activities.update();
        narratives.addNew();
        narratives.fields(1).setValue(id);
        narratives.fields(2).setValue(std::string(narrativeSize, 'n'));
        narratives.update();
    }
    db.close();
}

// The CAD numbers of the file's cases, in order, and the rows of two of their sections.
struct Contents {
    std::vector<std::string> cadNumbers;
    long activityRows = 0;
    long narrativeRows = 0;
    friend bool operator==(const Contents&, const Contents&) = default;
};

inline Contents contentsOf(const fs::path& file) {
    Contents c;
    dao::Database db = dao::Workspace{}.openDatabase(file);
    dao::Recordset cases = db.openRecordset("TblGeneralInfo", dao::dbOpenTable);
    while (!cases.eof()) {
        c.cadNumbers.push_back(std::get<std::string>(cases.fields(1).value()));
        cases.moveNext();
    }
    c.activityRows = db.openRecordset("TblActivityInfo", dao::dbOpenTable).recordCount();
    c.narrativeRows = db.openRecordset("tblNarrativeInfo", dao::dbOpenTable).recordCount();
    db.close();
    return c;
}

inline Contents casesNumbered(int first, int count) {
    Contents c;
    for (int i = first; i < first + count; ++i)
        c.cadNumbers.push_back("CAD-" + std::to_string(i));
    c.activityRows = c.narrativeRows = count;
    return c;
}

// A database file that cannot be opened, missing or damaged: the folder and the file as they
// were before anything tried, then what opening the file fails with.
struct UnopenableDatabase {
    UnopenableDatabase(const fs::path& programFolder, bool fileMissing)
        : folder(programFolder), file(programFolder / db::kDatabaseFileName), missing(fileMissing) {
        if (!missing)
            std::ofstream(file) << "this is no database";
        entries = entriesOf(folder);
        bytes = missing ? "" : bytesOf(file);
        failure = failureOf([this] { dao::Workspace{}.openDatabase(file); });
    }
    // No file was created, renamed or changed.
    void expectUntouched() const {
        EXPECT_EQ(entriesOf(folder), entries);
        if (!missing) {
            EXPECT_EQ(bytesOf(file), bytes);
        }
    }

    fs::path folder, file;
    bool missing;
    std::set<std::string> entries;
    std::string bytes;
    Failure failure;
};

// Runs `body` in a child process that cannot write where its owner forbids it: as the user
// "nobody" (uid 65534) when this process runs as root, who ignores permissions; the folder is
// given to that user first. Returns the body's result, or -1 when the child did not finish.
inline int runUnprivileged(const fs::path& folder, const std::function<int()>& body) {
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
        if (::chown(folder.c_str(), kNobody, kNobody) != 0)
            return -1;
        for (const auto& e : fs::directory_iterator(folder))
            if (::chown(e.path().c_str(), kNobody, kNobody) != 0)
                return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 100;
        if (!root || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)) {
            try {
                code = body();
            } catch (...) {
                code = 101;
            }
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testsupport
