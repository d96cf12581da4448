// What the tests of the database connection, maintenance and exit share: a program over a
// temporary folder whose host notes whether the database was open at each message box, a
// stand-in main window whose closing runs the exit sequence, cases written into the file and
// read back, the folder's contents, a database file that cannot be opened, a run as an
// unprivileged user in a child process, a copy compared page for page, every table's rows
// counted, SQL run on the file as another program would, and another process holding a
// connection to the file.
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
#include <grp.h>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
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
inline void showMainWindowThatExits(core::Program& program, controls::Form& main, int& closings) {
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

// Runs `sql` on the file through a plain SQLite connection, as another program would.
inline void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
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

// The user "nobody" and the group "nogroup", whom the tests run as when they run as root.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// How a child process ended: its exit code, or the signal that ended it.
struct ChildEnd {
    int code = -1;  // -1 when it did not exit
    int signal = 0; // the signal that killed it, 0 when it exited
};

// Runs `body` in a child process once `enter` has made it ready (taken another user, say). The
// body's result is the exit code (100 when `enter` failed, 101 when the body threw).
inline ChildEnd runInChild(const std::function<bool()>& enter, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 100;
        if (enter()) {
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
    ChildEnd end;
    if (WIFEXITED(status))
        end.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}

// Runs `body` in a child process, as the user "nobody" in the group "nogroup" (and no other)
// when this process runs as root, as this process's user otherwise. The body's result is the
// exit code (100 when the user could not be taken, 101 when the body threw).
inline ChildEnd runAsProgramUser(const std::function<int()>& body) {
    return runInChild(
        [] {
            const gid_t groups[] = {kNoGroup};
            return ::geteuid() != 0 || (::setgroups(1, groups) == 0 && ::setgid(kNoGroup) == 0 &&
                                        ::setuid(kNobody) == 0);
        },
        body);
}

// Runs `body` in a child process that cannot write where its owner forbids it: as the user
// "nobody" when this process runs as root, who ignores permissions; the folder and its files are
// given to that user first. Returns the body's result, or -1 when the child did not finish.
inline int runUnprivileged(const fs::path& folder, const std::function<int()>& body) {
    if (::geteuid() == 0) {
        if (::chown(folder.c_str(), kNobody, kNoGroup) != 0)
            return -1;
        for (const auto& e : fs::directory_iterator(folder))
            if (::chown(e.path().c_str(), kNobody, kNoGroup) != 0)
                return -1;
    }
    return runAsProgramUser(body).code;
}

// For a child process: 0 when every message the script expected was shown, else 2 with what
// went wrong on the standard error.
inline int verified(controls::ScriptedHost& host) {
    try {
        host.verify();
    } catch (const controls::ScriptFailure& e) {
        std::cerr << e.what();
        return 2;
    }
    return 0;
}

// Whether `copy` is the database `original` held, page for page: an online backup writes every
// page as it is and changes only the header's change counter, schema cookie and the version
// number that goes with the counter.
inline bool samePages(const fs::path& copy, const std::string& original) {
    std::string bytes = bytesOf(copy);
    if (bytes.size() != original.size() || bytes.size() < 100)
        return false;
    for (const auto& [at, size] : {std::pair{24, 4}, std::pair{40, 4}, std::pair{92, 4}})
        bytes.replace(at, size, original, at, size);
    return bytes == original;
}

// Every table of the file with its number of rows, read through SQLite alone, so that a file
// whose tables no longer match the program's catalogue is counted all the same. SQLite's own
// tables (the query planner's statistics the exit refreshes) are not the file's rows.
inline std::map<std::string, long> rowsOf(const fs::path& file) {
    std::map<std::string, long> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) "
            "<> 'sqlite_'",
            -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + name + "\"").c_str(), -1, &count,
                               nullptr);
            rows[name] = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
            sqlite3_finalize(count);
        }
        sqlite3_finalize(tables);
    }
    sqlite3_close(db);
    return rows;
}

// What another program may be doing with the database file while this one works on it.
enum class Hold { Idle, Reading, Writing };

// A child process with a connection of its own to the database file: idle, inside a read
// transaction, or inside a write transaction that has added the case `cad`. Once let go it
// commits: the idle one adds its case then, the writing one commits the case it added, the
// reading one ends its transaction. Whatever it committed must be found in the file afterwards.
class DatabaseHolder : public HoldingChild {
public:
    DatabaseHolder(const fs::path& file, Hold hold, const std::string& cad)
        : HoldingChild([file, hold, cad](const Report& report) {
              sqlite3* db = nullptr;
              const std::string insert =
                  "INSERT INTO TblGeneralInfo ([CAD Number], [Canine ID]) VALUES ('" + cad +
                  "', 1)";
              auto run = [&db](const std::string& sql) {
                  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
              };
              bool held =
                  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
              sqlite3_busy_timeout(db, 10000);
              if (held && hold == Hold::Reading)
                  held = run("BEGIN; SELECT count(*) FROM TblGeneralInfo");
              if (held && hold == Hold::Writing)
                  held = run("BEGIN IMMEDIATE; " + insert);
              report(held);
              if (hold == Hold::Idle)
                  run(insert);
              else
                  run("COMMIT");
              sqlite3_close(db);
          }) {}
};

} // namespace testsupport
