// The program killed with SIGKILL at random moments of its work on the database file: while it
// saves cases section by section, deletes whole cases, backs up, compacts, runs the exit
// sequence, and updates reference rows in the reference-table window. The driver
// (kill_driver.cpp) runs the whole program as a child on a copy of a small generated file and
// reports on a pipe what it has committed; after a random delay inside the work it is killed.
// Then the database file must be there under its name, pass SQLite's integrity check, hold every
// row committed before the kill and nothing half-written (each case as it was, as last saved, or
// gone whole; each reference row as it was or as last updated), and the program must start on
// it, let a handler log on, list the canine's cases and end through its exit sequence.
//
// TRELMOR_KILLS sets the number of kills over all moments (270 unless set: 45 per moment);
// TRELMOR_KILL_SEED fixes the random delays (a seed is chosen and printed otherwise).
#include "db/case_sections.h"
#include "db/file_names.h"
#include "tests/kill/kill_workload.h"
#include "tools/database_generator.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using namespace killsuite;

namespace killsuite {
// The moment's name in the tests' names and messages.
void PrintTo(Moment m, std::ostream* os) {
    *os << nameOf(m);
}
} // namespace killsuite
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// --- The file's contents -------------------------------------------------------------------

// What the suite compares: each case's rows (its own and its sections', as text) by its Record
// ID, the reference tables' rows (the table the update workload changes apart, row by row), the
// section rows that belong to no case, and the schema.
struct Snapshot {
    std::map<long long, std::string> cases;
    std::map<long long, std::string> cadNumbers;
    std::map<long long, std::map<std::string, int>> rowsPerCase; // by table
    std::string referenceRows;
    std::map<long long, std::vector<std::string>> updatedTableRows; // by the key, column 0
    std::string schema;
    long long orphans = 0;
    std::string integrity;
};

class Connection {
public:
    explicit Connection(const fs::path& file) {
        // Read-write, as the program opens it: a journal left by the kill is rolled back.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            error_ = sqlite3_errmsg(db_);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& error() const { return error_; }
    // Calls `row` with each row's columns as text ("<null>" for Null).
    template <class Row> void each(const std::string& sql, Row row) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            error_ = std::string(sqlite3_errmsg(db_)) + " in " + sql;
            return;
        }
        std::vector<std::string> values;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            values.clear();
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* v = sqlite3_column_text(s, c);
                values.emplace_back(v ? reinterpret_cast<const char*>(v) : "<null>");
            }
            row(values);
        }
        if (rc != SQLITE_DONE)
            error_ = std::string(sqlite3_errmsg(db_)) + " in " + sql;
        sqlite3_finalize(s);
    }

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};

std::string joined(const std::vector<std::string>& values) {
    std::string s;
    for (const std::string& v : values)
        s += v + '|';
    return s;
}

Snapshot snapshotOf(const fs::path& file) {
    Snapshot snap;
    Connection c(file);
    if (!c.error().empty()) {
        snap.integrity = "cannot open: " + c.error();
        return snap;
    }
    c.each("PRAGMA integrity_check", [&](const auto& v) { snap.integrity += v[0]; });
    for (const db::CaseSection& s : db::kCaseSections) {
        const std::string table(s.openName);
        const bool general = s.section == db::Section::GeneralInfo;
        c.each("SELECT * FROM " + table + " ORDER BY " + (general ? "rowid" : "[Report ID], rowid"),
               [&](const std::vector<std::string>& v) {
                   const long long id = std::stoll(v[general ? 0 : 1]);
                   snap.cases[id] += table + ":" + joined(v) + "\n";
                   ++snap.rowsPerCase[id][table];
                   if (general)
                       snap.cadNumbers[id] = v[1];
               });
    }
    for (auto it = snap.cases.begin(); it != snap.cases.end();) {
        if (snap.cadNumbers.count(it->first) == 0) {
            snap.orphans +=
                static_cast<long long>(std::count(it->second.begin(), it->second.end(), '\n'));
            snap.rowsPerCase.erase(it->first);
            it = snap.cases.erase(it);
        } else {
            ++it;
        }
    }
    // Every other table: the reference tables, the security row and the report hand-off.
    std::vector<std::string> others;
    c.each("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Tbl%' ORDER BY name",
           [&](const std::vector<std::string>& v) {
               if (db::findCaseSection(v[0]) == nullptr)
                   others.push_back(v[0]);
           });
    for (const std::string& t : others) {
        if (t == kUpdatedTable) {
            c.each("SELECT * FROM \"" + t + "\" ORDER BY rowid",
                   [&](const std::vector<std::string>& v) {
                       snap.updatedTableRows[std::stoll(v[0])] = v;
                   });
            continue;
        }
        snap.referenceRows += "[" + t + "]\n";
        c.each("SELECT * FROM \"" + t + "\" ORDER BY rowid",
               [&](const std::vector<std::string>& v) { snap.referenceRows += joined(v) + "\n"; });
    }
    // The query planner's statistics, which a compaction refreshes, are not the schema.
    c.each("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_stat%' "
           "ORDER BY type, name",
           [&](const std::vector<std::string>& v) { snap.schema += joined(v) + "\n"; });
    if (!c.error().empty())
        snap.integrity += " (" + c.error() + ")";
    return snap;
}

// --- The driver as a child -----------------------------------------------------------------

struct Driver {
    pid_t pid = -1;
    int reports = -1;
    fs::path output;
    std::vector<std::string> lines;
    std::string pending;
    std::optional<int> status;

    ~Driver() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (reports >= 0)
            ::close(reports);
    }
    std::string said() const {
        std::ifstream in(output);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Reads what has come on the pipe, waiting `seconds` at most; false at its end.
    bool read(double seconds) {
        pollfd p{reports, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0)
            return true;
        char buffer[4096];
        const ssize_t n = ::read(reports, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        return true;
    }
    bool saw(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string failure() const {
        for (const std::string& l : lines)
            if (l.rfind("failed", 0) == 0)
                return l;
        return {};
    }
    // Waits until the line has come (true), the pipe has ended or the time is up (false).
    bool waitFor(const std::string& line, double seconds) {
        const auto start = Clock::now();
        while (!saw(line) && secondsSince(start) < seconds)
            if (!read(0.05))
                return saw(line);
        return saw(line);
    }
    void kill() {
        ::kill(pid, SIGKILL);
        end();
    }
    // Reaps the child and reads the rest of the pipe.
    void end() {
        int s = 0;
        ::waitpid(pid, &s, 0);
        pid = -1;
        status = s;
        while (read(1.0) && pending.size() < 1 << 20) {
        }
    }
};

void start(Driver& d, Moment moment, const fs::path& folder, int count) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    d.reports = pipeEnds[0];
    d.output = folder.parent_path() / (folder.filename().string() + ".out");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, d.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kReportFd);
    const std::string program = TRELMOR_KILL_DRIVER_PATH;
    const std::string countText = std::to_string(count);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(nameOf(moment)),
                    const_cast<char*>(folder.c_str()), const_cast<char*>(countText.c_str()),
                    nullptr};
    const int result = posix_spawn(&d.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ASSERT_EQ(result, 0) << std::strerror(result);
}

// --- One folder per run --------------------------------------------------------------------

struct Folders {
    fs::path root = fs::temp_directory_path() /
                    ("trelmor-kill-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path base = root / "base.mdb";
    Folders() {
        fs::remove_all(root);
        fs::create_directories(root);
        tools::generateDatabase(base, {kCases, kReferenceRows, 15});
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A program folder of its own holding a copy of the generated file.
    fs::path fresh(int run) const {
        const fs::path folder = root / ("run" + std::to_string(run));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(base, folder / db::kDatabaseFileName);
        return folder;
    }
};

// The updates of the run left to finish: enough to visit each updated row more than once.
constexpr int kCalibrationUpdates = kUpdatedRows + 5;

int countOf(Moment m, bool calibration) {
    switch (m) {
    case Moment::CaseSave:
        return calibration ? 2 : 1000;
    case Moment::CaseDelete:
        return calibration ? 3 : kCases;
    case Moment::Backup:
    case Moment::Compaction:
        return calibration ? 3 : 100000;
    case Moment::ReferenceTableUpdate:
        return calibration ? kCalibrationUpdates : 100000;
    default:
        return 1;
    }
}

int killsPerMoment() {
    const char* set = std::getenv("TRELMOR_KILLS");
    const int total = set ? std::max(1, std::atoi(set)) : 270;
    const int moments = static_cast<int>(kKilledMoments.size());
    return (total + moments - 1) / moments;
}

unsigned seed() {
    static const unsigned s = [] {
        const char* set = std::getenv("TRELMOR_KILL_SEED");
        return set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : std::random_device{}();
    }();
    return s;
}

// --- What must hold after a kill -----------------------------------------------------------

// What the driver said it had done: its save, delete or maintenance lines, in order.
std::vector<std::string> reported(const Driver& d, const std::string& word) {
    std::vector<std::string> found;
    for (const std::string& l : d.lines)
        if (l.rfind(word + " ", 0) == 0)
            found.push_back(l.substr(word.size() + 1));
    return found;
}

// Whether the case was committed whole: the rows of its first `steps` saves, nothing more.
bool savedCaseIs(const Snapshot& after, long long id, int steps) {
    const auto it = after.rowsPerCase.find(id);
    const std::map<std::string, int> rows =
        it == after.rowsPerCase.end() ? std::map<std::string, int>{} : it->second;
    return rows == rowsAfter(steps);
}

struct Outcome {
    std::vector<std::string> problems;
    bool inFlightDone = false; // the work under way when killed is found committed
};

// The table the update workload changes: each row as the last reported update of it left it
// (as generated when none did), except that the row of the update under way may already hold
// that update; no row added or gone. Any other moment leaves the table as generated.
void checkUpdatedTable(Moment moment, const Snapshot& base, const Snapshot& after, const Driver& d,
                       Outcome& o) {
    auto problem = [&o](const std::string& p) { o.problems.push_back(p); };
    const std::string table(kUpdatedTable);
    std::map<long long, std::vector<std::string>> expected = base.updatedTableRows;
    int updates = 0;
    if (moment == Moment::ReferenceTableUpdate) {
        for (const std::string& line : reported(d, "updated")) {
            const std::string wanted =
                std::to_string(updatedRow(updates)) + " " + std::to_string(updates);
            if (line != wanted) {
                problem("the driver reported update \"" + line + "\", not " + wanted);
                return;
            }
            auto row = expected.find(updatedRow(updates));
            if (row == expected.end()) {
                problem("row " + std::to_string(updatedRow(updates)) + " of " + table +
                        " was updated, but it was never there");
                return;
            }
            row->second[kUpdatedColumn] = updatedText(updates);
            ++updates;
        }
    }
    // The update under way when killed, as it would be stored.
    std::map<long long, std::vector<std::string>> withNext = expected;
    const long long nextRow = updatedRow(updates);
    if (auto row = withNext.find(nextRow); row != withNext.end())
        row->second[kUpdatedColumn] = updatedText(updates);

    for (const auto& [id, row] : expected) {
        const auto now = after.updatedTableRows.find(id);
        if (now == after.updatedTableRows.end()) {
            problem("row " + std::to_string(id) + " of " + table + " is gone");
        } else if (now->second == row) {
            continue;
        } else if (moment == Moment::ReferenceTableUpdate && id == nextRow &&
                   now->second == withNext.at(id)) {
            o.inFlightDone = true;
        } else {
            problem("row " + std::to_string(id) + " of " + table + " reads " + joined(now->second) +
                    ", expected " + joined(row) + " (" + std::to_string(updates) +
                    " updates reported)");
        }
    }
    for (const auto& [id, row] : after.updatedTableRows)
        if (expected.count(id) == 0)
            problem("row " + std::to_string(id) + " of " + table + " was added: " + joined(row));
}

Outcome checkAfterKill(Moment moment, const Snapshot& base, const Snapshot& after,
                       const Driver& d) {
    Outcome o;
    auto problem = [&o](const std::string& p) { o.problems.push_back(p); };
    if (after.integrity != "ok")
        problem("integrity check: " + after.integrity);
    if (after.orphans != 0)
        problem(std::to_string(after.orphans) + " section rows belong to no case");
    if (after.referenceRows != base.referenceRows)
        problem("the reference tables changed");
    if (after.schema != base.schema)
        problem("the schema changed");
    checkUpdatedTable(moment, base, after, d, o);

    // The generated cases: unchanged, except those deleted whole.
    const std::vector<std::string> deleted = reported(d, "deleted");
    const std::set<std::string> deletedSet(deleted.begin(), deleted.end());
    // The delete under way when killed: the next case of the first canine.
    const std::string nextDeleted = tools::cadNumber(2 * static_cast<int>(deleted.size()) + 1);
    for (const auto& [id, rows] : base.cases) {
        const std::string& cad = base.cadNumbers.at(id);
        const auto now = after.cases.find(id);
        const bool gone = now == after.cases.end();
        if (!gone && now->second != rows)
            problem("case " + cad + " changed");
        if (gone && moment != Moment::CaseDelete)
            problem("case " + cad + " is gone");
        if (gone && moment == Moment::CaseDelete && deletedSet.count(cad) == 0) {
            if (cad == nextDeleted)
                o.inFlightDone = true;
            else
                problem("case " + cad + " is gone, but it was not being deleted");
        }
        if (!gone && deletedSet.count(cad))
            problem("case " + cad + " was deleted, but it is there");
    }

    // Cases that the driver added: each whole as of its last save, the one under way as before
    // or after that save.
    const int saves = static_cast<int>(reported(d, "saved").size());
    std::map<std::string, long long> added;
    for (const auto& [id, cad] : after.cadNumbers)
        if (base.cases.count(id) == 0)
            added[cad] = id;
    if (moment != Moment::CaseSave && !added.empty())
        problem("cases were added: " + added.begin()->first);
    if (moment == Moment::CaseSave) {
        for (int n = 0; n <= saves / kSaveSteps + 1; ++n) {
            const std::string cad = savedCaseNumber(n);
            const int before = std::clamp(saves - n * kSaveSteps, 0, kSaveSteps);
            const int withNext = std::clamp(saves + 1 - n * kSaveSteps, 0, kSaveSteps);
            const auto it = added.find(cad);
            const long long id = it == added.end() ? -1 : it->second;
            added.erase(cad);
            if (savedCaseIs(after, id, before))
                continue;
            if (withNext != before && savedCaseIs(after, id, withNext))
                o.inFlightDone = true;
            else
                problem("case " + cad + " is not as its saves left it (" + std::to_string(before) +
                        " saves reported)");
        }
        if (!added.empty())
            problem("a case that was never saved: " + added.begin()->first);
    }
    return o;
}

// The program started on the file afterwards: a handler logs on, the case picker lists the
// canine's cases, and the exit sequence ends it with code 0.
void expectStartsNormally(const fs::path& folder, long long canineCases, int run) {
    Driver d;
    start(d, Moment::Start, folder, 1);
    if (d.pid <= 0)
        return;
    const bool done = d.waitFor("done", 120.0);
    if (done)
        d.end();
    EXPECT_TRUE(done && d.status && WIFEXITED(*d.status) && WEXITSTATUS(*d.status) == 0)
        << "run " << run << ": the program did not start and end normally: " << d.failure() << "\n"
        << d.said();
    EXPECT_TRUE(d.saw("cases " + std::to_string(canineCases)))
        << "run " << run << ": the case picker does not list the canine's " << canineCases
        << " cases";
}

long long casesOfCanine(const Snapshot& s) {
    long long n = 0;
    for (const auto& [id, text] : s.cases) {
        const std::string& row = text.substr(0, text.find('\n'));
        // The case's own row ends with its Canine ID.
        const std::string end = "|" + std::to_string(kCanine) + "|";
        n += row.size() >= end.size() && row.compare(row.size() - end.size(), end.size(), end) == 0;
    }
    return n;
}

class KillSuite : public ::testing::TestWithParam<Moment> {};

TEST_P(KillSuite, TheFileSurvivesAKillAtAnyMomentOfTheWork) {
    const Moment moment = GetParam();
    const Folders folders;
    const Snapshot base = snapshotOf(folders.base);
    ASSERT_EQ(base.integrity, "ok");
    ASSERT_EQ(static_cast<int>(base.cases.size()), kCases);

    // A run left to finish: the whole work's length, and the check of a run not killed.
    double window = 0;
    {
        const fs::path folder = folders.fresh(0);
        Driver d;
        start(d, moment, folder, countOf(moment, true));
        ASSERT_TRUE(d.waitFor("ready", 120.0)) << d.failure() << "\n" << d.said();
        const auto ready = Clock::now();
        ASSERT_TRUE(d.waitFor("done", 300.0)) << d.failure() << "\n" << d.said();
        window = std::max(secondsSince(ready), 0.002);
        d.end();
        ASSERT_TRUE(WIFEXITED(*d.status) && WEXITSTATUS(*d.status) == 0) << d.said();
        const Snapshot after = snapshotOf(folder / db::kDatabaseFileName);
        const Outcome o = checkAfterKill(moment, base, after, d);
        EXPECT_TRUE(o.problems.empty()) << "a run not killed: " << o.problems.front();
        EXPECT_FALSE(o.inFlightDone);
        if (moment == Moment::CaseSave) {
            EXPECT_EQ(reported(d, "saved").size(), 2u * kSaveSteps);
        }
        if (moment == Moment::CaseDelete) {
            EXPECT_EQ(reported(d, "deleted").size(), 3u);
        }
        if (moment == Moment::ReferenceTableUpdate) {
            EXPECT_EQ(reported(d, "updated").size(), static_cast<std::size_t>(kCalibrationUpdates));
            EXPECT_NE(after.updatedTableRows, base.updatedTableRows);
        }
    }

    std::mt19937 random(seed() + static_cast<unsigned>(moment));
    std::uniform_real_distribution<double> delay(0.0, window * 1.25);
    const int kills = killsPerMoment();
    int duringWork = 0, inFlightDone = 0, failedRuns = 0;
    for (int run = 1; run <= kills; ++run) {
        const fs::path folder = folders.fresh(run);
        Driver d;
        start(d, moment, folder, countOf(moment, false));
        ASSERT_TRUE(d.waitFor("ready", 120.0)) << d.failure() << "\n" << d.said();
        const double wait = delay(random);
        const auto ready = Clock::now();
        while (secondsSince(ready) < wait && d.read(std::max(0.0, wait - secondsSince(ready)))) {
        }
        const bool finished = d.saw("done");
        d.kill();
        duringWork += !finished;
        if (!d.failure().empty()) {
            ADD_FAILURE() << "run " << run << ": " << d.failure() << "\n" << d.said();
            ++failedRuns;
            continue;
        }
        const fs::path file = folder / db::kDatabaseFileName;
        if (!fs::is_regular_file(file)) {
            ADD_FAILURE() << "run " << run << ": the database file is not there after the kill";
            ++failedRuns;
            continue;
        }
        const Snapshot after = snapshotOf(file);
        const Outcome o = checkAfterKill(moment, base, after, d);
        inFlightDone += o.inFlightDone;
        if (!o.problems.empty()) {
            std::string all;
            for (const std::string& p : o.problems)
                all += "\n  " + p;
            ADD_FAILURE() << "run " << run << " (killed " << wait * 1000 << " ms in):" << all;
            ++failedRuns;
            continue;
        }
        expectStartsNormally(folder, casesOfCanine(after), run);
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::remove(d.output, ec);
    }
    std::cout << "  " << nameOf(moment) << ": " << kills << " kills (seed " << seed()
              << "), the work " << window * 1000 << " ms long; " << duringWork
              << " during the work, " << inFlightDone
              << " with the work under way found committed; " << failedRuns << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Moments, KillSuite, ::testing::ValuesIn(kKilledMoments),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             std::string name = nameOf(info.param);
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

} // namespace
