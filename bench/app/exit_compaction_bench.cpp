// The whole exit sequence on files of 10,000, 100,000 and 300,000 cases (the case header and
// four section rows per case, 5,000 rows in each reference table, written with the program's
// schema), beside the fastest plain SQLite way to do the same work: SQLite's online backup from
// a plain connection into the kept file, then VACUUM of the file, in this process ("floor");
// and, when the sqlite3 shell is installed, the shell's ".backup" of the kept file then "VACUUM"
// on a copy of the same file ("shell", its start included). Every run starts from a fresh copy
// of the file, not timed; the three are timed in turn in each iteration. The counters
// "ratio_floor" and "ratio_shell" are the exit's time over theirs.
#include "app/database_connection.h"
#include "app/exit_sequence.h"
#include "bench/support/case_rows.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/text.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kReferenceRows = 5000;
const char* const kCaseTables[] = {"TblGeneralInfo", "TblActivityInfo", "TblAgencyInfo",
                                   "TblLocationInfo", "tblNarrativeInfo"};

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3* db, const std::string& sql) {
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql.c_str());
}

const fs::path& benchFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("trelmor-exit-bench-" + std::to_string(::getpid()));
    return folder;
}

// The tables of a case's sections end in "Info"; the others are reference tables.
bool isCaseSection(const std::string& table) {
    const std::string name = runtime::lcase(table);
    return name.size() > 4 && name.compare(name.size() - 4, 4, "info") == 0;
}

// The file of `cases` cases, written once per run.
const fs::path& sourceFile(int cases) {
    static std::map<int, fs::path> files;
    if (auto it = files.find(cases); it != files.end())
        return it->second;
    const fs::path p = benchFolder() / ("source-" + std::to_string(cases) + ".mdb");
    fs::create_directories(benchFolder());
    fs::remove(p);
    dao::createDatabase(p, db::trelmorSchema());
    sqlite3* db = nullptr;
    check(db, sqlite3_open(p.c_str(), &db), "open");
    exec(db, "BEGIN");
    for (const dao::TableDef& t : db::trelmorSchema()) {
        bool caseTable = false;
        for (const char* name : kCaseTables)
            caseTable = caseTable || t.name == name;
        if (caseTable)
            benchsupport::fillRows(db, t, cases, true);
        else if (!isCaseSection(t.name))
            benchsupport::fillRows(db, t, kReferenceRows, false);
    }
    exec(db, "COMMIT");
    sqlite3_close(db);
    return files[cases] = p;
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
// file, then VACUUM of the file.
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
    check(copy, sqlite3_backup_step(backup, -1), "backup");
    check(copy, sqlite3_backup_finish(backup), "backup");
    sqlite3_close(copy);
    exec(live, "VACUUM");
    sqlite3_close(live);
    return seconds(start);
}

bool shellInstalled() {
    static const bool installed = std::system("command -v sqlite3 >/dev/null 2>&1") == 0;
    return installed;
}

// The sqlite3 shell doing the same: ".backup" of the kept file, then "VACUUM".
double shellBackupAndVacuum(const fs::path& source) {
    const fs::path file = freshCopy(source, "shell", "live.mdb");
    const fs::path kept = file.parent_path() / "kept.mdb";
    const std::string command =
        "sqlite3 '" + file.string() + "' \".backup '" + kept.string() + "'\" 'VACUUM' >/dev/null";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("the sqlite3 shell failed");
    return seconds(start);
}

void BM_ExitSequence(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    const fs::path& source = sourceFile(cases);
    double exitTotal = 0, floorTotal = 0, shellTotal = 0;
    for (auto _ : state) {
        const double exitSeconds = exitSequence(source);
        state.SetIterationTime(exitSeconds);
        exitTotal += exitSeconds;
        floorTotal += plainBackupAndVacuum(source);
        if (shellInstalled())
            shellTotal += shellBackupAndVacuum(source);
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio_floor"] = exitTotal / floorTotal;
    if (shellInstalled()) {
        state.counters["shell_ms"] =
            benchmark::Counter(shellTotal * 1000, benchmark::Counter::kAvgIterations);
        state.counters["ratio_shell"] = exitTotal / shellTotal;
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(source)) / (1024 * 1024);
}
BENCHMARK(BM_ExitSequence)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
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
