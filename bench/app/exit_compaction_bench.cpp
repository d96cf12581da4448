// The whole exit sequence on generated files of 10,000, 100,000 and 300,000 realistic cases
// (5,000 rows in each reference table), beside the fastest plain SQLite way to do the same work:
// SQLite's online backup from a plain connection into the kept file, then VACUUM and a sampled
// ANALYZE of the file, in this process ("floor_plain"); and, when the sqlite3 shell is
// installed, the shell's ".backup" of the kept file then the same "VACUUM" and "ANALYZE" on a
// copy of the same file (its start included), which is the floor the goal is set against: at
// most 1.3 times its time. Every run starts from a fresh copy of the file, not timed; the three
// are timed in turn in each iteration.
#include "app/database_connection.h"
#include "app/exit_sequence.h"
#include "bench/support/case_rows.h"
#include "bench/support/generated_file.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "platform/controls/scripted_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using benchsupport::check;
using benchsupport::exec;

const fs::path& benchFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("trelmor-exit-bench-" + std::to_string(::getpid()));
    return folder;
}

// A fresh copy of the source as `folder`/`name`, in a folder holding nothing else.
fs::path freshCopy(const fs::path& source, const std::string& folderName, const char* name) {
    const fs::path folder = benchFolder() / folderName;
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(source, folder / name);
    return folder / name;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The program's exit sequence, the database opened by DbInit beforehand.
double exitSequence(const fs::path& source) {
    const fs::path file = freshCopy(source, "program", db::kDatabaseFileName);
    controls::ScriptedHost host;
    app::Program program(host, file.parent_path());
    app::DbInit(program, program.startUp.Db, program.startUp.Rs);
    const auto start = std::chrono::steady_clock::now();
    try {
        app::MnuExit_Click(program);
    } catch (const app::ProgramEnd&) {
    }
    const double s = seconds(start);
    if (!fs::exists(file.parent_path() / db::kTempFileName) || !host.messages().empty())
        throw std::runtime_error("the exit did not keep a copy and compact the file");
    return s;
}

// The same work with SQLite alone: the online backup from a plain connection into the kept
// file, then VACUUM of the file and ANALYZE over the same sample.
double plainBackupAndVacuum(const fs::path& source) {
    const fs::path file = freshCopy(source, "floor", "live.mdb");
    const fs::path kept = file.parent_path() / "kept.mdb";
    const auto start = std::chrono::steady_clock::now();
    sqlite3* live = nullptr;
    sqlite3* copy = nullptr;
    check(live, sqlite3_open_v2(file.c_str(), &live, SQLITE_OPEN_READWRITE, nullptr), "open");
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
    exec(live, "PRAGMA analysis_limit = 1000; ANALYZE");
    check(live, sqlite3_close(live), "close");
    const double taken = seconds(start);
    if (fs::file_size(kept) != fs::file_size(source) || fs::file_size(file) > fs::file_size(source))
        throw std::runtime_error("the kept file is no whole copy, or VACUUM grew the file");
    return taken;
}

bool shellInstalled() {
    static const bool installed = std::system("command -v sqlite3 >/dev/null 2>&1") == 0;
    return installed;
}

// The sqlite3 shell doing the same: ".backup" of the kept file, "VACUUM", then "ANALYZE".
double shellBackupAndVacuum(const fs::path& source) {
    const fs::path file = freshCopy(source, "shell", "live.mdb");
    const fs::path kept = file.parent_path() / "kept.mdb";
    const std::string command = "sqlite3 '" + file.string() + "' \".backup '" + kept.string() +
                                "'\" 'VACUUM' "
                                "'PRAGMA analysis_limit = 1000' 'ANALYZE' >/dev/null";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("the sqlite3 shell failed");
    return seconds(start);
}

void BM_ExitSequence(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    const fs::path& source = benchsupport::generatedFile(cases);
    double exitTotal = 0, floorTotal = 0, shellTotal = 0;
    for (auto _ : state) {
        const double exitSeconds = exitSequence(source);
        state.SetIterationTime(exitSeconds);
        exitTotal += exitSeconds;
        floorTotal += plainBackupAndVacuum(source);
        if (shellInstalled())
            shellTotal += shellBackupAndVacuum(source);
    }
    state.counters["floor_plain"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio_plain"] = exitTotal / floorTotal;
    if (shellInstalled())
        benchsupport::reportAgainstFloor(state, exitTotal, shellTotal, 0, 1.3);
    else
        state.SetLabel("no sqlite3 shell: no floor");
    state.counters["file_MB"] = static_cast<double>(fs::file_size(source)) / (1024 * 1024);
}
BENCHMARK(BM_ExitSequence)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
