// What the tests of the database connection, maintenance and exit share: a program over a
// temporary folder whose host notes whether the database was open at each message box, cases
// written into the file and read back, the folder's contents, a child process that holds a file
// open, and a run as an unprivileged user in a child process.
#pragma once

#include "app/database_connection.h"
#include "app/handle_error.h"
#include "app/program.h"
#include "app/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/form.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/database.h"
#include "platform/dao/schema_def.h"
#include "tests/app/program_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

// Notes, for every message box, whether the program's database was open while it showed.
class DbWatchingHost : public controls::ScriptedHost {
public:
    app::Program* program = nullptr;
    std::vector<bool> dbOpenAtMessage;
    int msgBox(const std::string& prompt, int flags, const std::string& title) override {
        dbOpenAtMessage.push_back(program && program->startUp.Db.isOpen());
        return ScriptedHost::msgBox(prompt, flags, title);
    }
};

struct DatabaseFolder {
    explicit DatabaseFolder(bool withDatabase = true) : folder(newTempFolder("maint")) {
        if (withDatabase)
            dao::createDatabase(databaseFile(), db::trelmorSchema());
        program = std::make_unique<app::Program>(host, folder);
        host.program = program.get();
    }
    ~DatabaseFolder() {
        program.reset();
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }
    DatabaseFolder(const DatabaseFolder&) = delete;
    DatabaseFolder& operator=(const DatabaseFolder&) = delete;

    fs::path databaseFile() const { return folder / db::kDatabaseFileName; }
    fs::path file(const std::string& name) const { return folder / name; }
    void open() { app::DbInit(*program, program->startUp.Db, program->startUp.Rs); }

    fs::path folder;
    DbWatchingHost host;
    std::unique_ptr<app::Program> program;
};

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

// A child process that holds a file open until the holder is destroyed.
class FileHolder {
public:
    explicit FileHolder(const fs::path& p) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(p.c_str(), O_RDONLY);
            char ok = fd >= 0 ? 1 : 0;
            (void)!::write(ready[1], &ok, 1);
            char c;
            while (::read(release[0], &c, 1) > 0) { // until the parent closes its end
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 0;
        holding_ = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~FileHolder() {
        ::close(release_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;
    bool holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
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
