// The whole exit, black box: the real program, started in a program folder of its own over a
// copy of a generated file of 10,000, 100,000 or 300,000 realistic cases (5,000 rows in each
// reference table), is ended once it is up and idle by a SIGTERM, which runs its exit sequence;
// the figure is the time from the signal to the end of the process. The file is one in use: it
// holds the query planner's statistics an earlier exit took. The floor is the sqlite3
// shell doing the same file work on a copy of the same file, its start included: the check
// the exit makes before it keeps a copy ("PRAGMA quick_check(1)"), ".backup" of the kept file,
// then "VACUUM"; the same calls made in C in this process are a second floor
// (its least time is "floor_c_min"). Each iteration is one interleaved round of the three, each
// on a fresh copy of the file, made untimed; the program and the shell are its pair.
#include "bench/support/generated_file.h"
#include "bench/support/pairs.h"
#include "bench/support/sqlite_checked.h"
#include "db/file_names.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using benchsupport::check;
using benchsupport::exec;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

const fs::path& benchFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("trelmor-exit-bench-" + std::to_string(::getpid()));
    return folder;
}

// A folder of its own holding a fresh copy of the source as `name`, and the program when
// `withProgram` (copied once, kept between rounds).
fs::path freshCopy(const fs::path& source, const std::string& folderName, const char* name,
                   bool withProgram = false) {
    const fs::path folder = benchFolder() / folderName;
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "trelmor")
            fs::remove_all(entry.path());
    if (withProgram && !fs::exists(folder / "trelmor"))
        fs::copy_file(TRELMOR_PATH, folder / "trelmor");
    fs::copy_file(source, folder / name);
    return folder / name;
}

// Starts `args` with its output discarded (the environment sets the offscreen platform).
pid_t spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        throw std::runtime_error(args[0] + " cannot be started: " + std::strerror(result));
    return pid;
}

// Waits for the end of `pid`; throws unless it ended with code 0.
void awaitSuccess(pid_t pid, const std::string& what) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(what + " did not end with code 0");
}

bool holdsOpen(pid_t pid, const fs::path& file) {
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code linkError;
        if (fs::read_symlink(fd.path(), linkError) == file)
            return true;
    }
    return false;
}

// The processor time the process has used so far, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

// The real program's exit: started on a fresh copy, up once it holds its database open and has
// used no processor time for a while, then ended by a SIGTERM.
double programExit(const fs::path& source) {
    const fs::path file =
        fs::canonical(freshCopy(source, "program", db::kDatabaseFileName, true).parent_path()) /
        db::kDatabaseFileName;
    const pid_t pid = spawn({(file.parent_path() / "trelmor").string()});
    const auto started = Clock::now();
    long ticks = -1;
    for (int idle = 0; idle < 3 && secondsSince(started) < 120;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long now = cpuTicks(pid);
        idle = holdsOpen(pid, file) && now == ticks ? idle + 1 : 0;
        ticks = now;
    }
    const auto sent = Clock::now();
    ::kill(pid, SIGTERM);
    awaitSuccess(pid, "the program");
    const double seconds = secondsSince(sent);
    if (!fs::is_regular_file(file.parent_path() / db::kTempFileName))
        throw std::runtime_error("the exit did not keep a copy of the file");
    return seconds;
}

// The sqlite3 shell: the quick check, ".backup" of the kept file, then "VACUUM", its start
// included.
double shellBackupAndVacuum(const fs::path& source) {
    const fs::path file = freshCopy(source, "shell", "live.mdb");
    const fs::path kept = file.parent_path() / "kept.mdb";
    const auto start = Clock::now();
    awaitSuccess(spawn({"sqlite3", file.string(), "PRAGMA quick_check(1)",
                        ".backup '" + kept.string() + "'", "VACUUM"}),
                 "the sqlite3 shell");
    return secondsSince(start);
}

// The same calls in C: the quick check, the online backup from a plain connection into the kept
// file, then VACUUM of the file.
double plainBackupAndVacuum(const fs::path& source) {
    const fs::path file = freshCopy(source, "plain", "live.mdb");
    const fs::path kept = file.parent_path() / "kept.mdb";
    const auto start = Clock::now();
    sqlite3* live = nullptr;
    sqlite3* copy = nullptr;
    check(live, sqlite3_open_v2(file.c_str(), &live, SQLITE_OPEN_READWRITE, nullptr), "open");
    {
        sqlite3_stmt* quick = nullptr;
        check(live, sqlite3_prepare_v2(live, "PRAGMA quick_check(1)", -1, &quick, nullptr),
              "prepare the check");
        const bool sound =
            sqlite3_step(quick) == SQLITE_ROW &&
            std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(quick, 0)), "ok") == 0;
        sqlite3_finalize(quick);
        if (!sound)
            throw std::runtime_error("the generated file fails the quick check");
    }
    check(copy,
          sqlite3_open_v2(kept.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
          "open");
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", live, "main");
    if (backup == nullptr)
        throw std::runtime_error(std::string("backup: ") + sqlite3_errmsg(copy));
    check(copy, sqlite3_backup_step(backup, -1), "backup");
    check(copy, sqlite3_backup_finish(backup), "backup");
    check(copy, sqlite3_close(copy), "close the kept file");
    exec(live, "VACUUM");
    check(live, sqlite3_close(live), "close");
    const double taken = secondsSince(start);
    if (fs::file_size(kept) != fs::file_size(source) || fs::file_size(file) > fs::file_size(source))
        throw std::runtime_error("the kept file is no whole copy, or VACUUM grew the file");
    return taken;
}

// The generated file as the program's exits leave it: with the query planner's statistics,
// taken once here.
fs::path fileInUse(int cases) {
    const fs::path file = benchFolder() / ("in-use-" + std::to_string(cases) + ".mdb");
    if (!fs::exists(file)) {
        fs::create_directories(benchFolder());
        fs::copy_file(benchsupport::generatedFile(cases), file);
        sqlite3* db = nullptr;
        check(db, sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), "open");
        exec(db, "PRAGMA analysis_limit = 1000; ANALYZE");
        check(db, sqlite3_close(db), "close");
    }
    return file;
}

void BM_WholeExit(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    const fs::path source = fileInUse(cases);
    benchsupport::Pairs pairs;
    double leastPlain = 0;
    for (auto _ : state) {
        const double exit = programExit(source);
        state.SetIterationTime(exit);
        pairs.add(exit, shellBackupAndVacuum(source));
        const double plain = plainBackupAndVacuum(source);
        leastPlain = leastPlain > 0 ? std::min(leastPlain, plain) : plain;
    }
    pairs.report(state, 0, 1.3);
    state.counters["floor_c_min"] = leastPlain * 1000;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(source)) / (1024 * 1024);
    fs::remove(source);
}
BENCHMARK(BM_WholeExit)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
