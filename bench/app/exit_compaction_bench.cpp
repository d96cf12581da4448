// The exit sequence's compaction of a 100,000-case file (the case header and four section rows
// per case, written with the program's schema), next to SQLite's own VACUUM INTO of the same
// file. The exit does more than the bare VACUUM INTO: it counts every table's rows, checks the
// compacted copy's integrity and counts them again before it rotates the files; the "ratio"
// counter is the exit's time over VACUUM INTO's, iteration by iteration.
#include "app/database_connection.h"
#include "app/exit_sequence.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/schema_def.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kCases = 100000;

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3* db, const std::string& sql) {
    check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql.c_str());
}

const dao::TableDef& tableNamed(const std::string& name) {
    for (const auto& t : db::trelmorSchema())
        if (t.name == name)
            return t;
    throw std::runtime_error("no table " + name);
}

// Inserts one row per case into `table`, every column filled after its kind.
void fillTable(sqlite3* db, const std::string& name) {
    const dao::TableDef& t = tableNamed(name);
    std::string columns, marks;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        columns += (i ? ", \"" : "\"") + t.columns[i].name + "\"";
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    sqlite3_stmt* insert = nullptr;
    check(db,
          sqlite3_prepare_v2(
              db, ("INSERT INTO \"" + name + "\" (" + columns + ") VALUES (" + marks + ")").c_str(),
              -1, &insert, nullptr),
          "prepare");
    for (int id = 1; id <= kCases; ++id) {
        sqlite3_reset(insert);
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const dao::ColumnDef& c = t.columns[i];
            const int at = static_cast<int>(i + 1);
            if (c.autoNumber || c.name == "Report ID") {
                sqlite3_bind_int64(insert, at, id);
            } else if (c.name == "CAD Number") {
                sqlite3_bind_text(insert, at, ("CAD" + std::to_string(id)).c_str(), -1,
                                  SQLITE_TRANSIENT);
            } else if (c.type == dao::FieldType::Text || c.type == dao::FieldType::Memo) {
                const std::size_t n = c.type == dao::FieldType::Memo ? 200 : std::min(c.size, 12);
                sqlite3_bind_text(insert, at, std::string(n, 'a' + id % 26).c_str(), -1,
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(insert, at, id % 7 + 1);
            }
        }
        check(db, sqlite3_step(insert), "insert");
    }
    sqlite3_finalize(insert);
}

// The 100,000-case file, written once per run.
const fs::path& sourceFile() {
    static const fs::path file = [] {
        const fs::path folder =
            fs::temp_directory_path() / ("trelmor-exit-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path p = folder / "source.mdb";
        dao::createDatabase(p, db::trelmorSchema());
        sqlite3* db = nullptr;
        check(db, sqlite3_open(p.c_str(), &db), "open");
        exec(db, "BEGIN");
        for (const char* t : {"TblGeneralInfo", "TblActivityInfo", "TblAgencyInfo",
                              "TblLocationInfo", "tblNarrativeInfo"})
            fillTable(db, t);
        exec(db, "COMMIT");
        sqlite3_close(db);
        return p;
    }();
    return file;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double vacuumInto(const fs::path& source, const fs::path& destination) {
    fs::remove(destination);
    sqlite3* db = nullptr;
    check(db, sqlite3_open_v2(source.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), "open");
    const auto start = std::chrono::steady_clock::now();
    exec(db, "VACUUM INTO '" + destination.string() + "'");
    const double s = seconds(start);
    sqlite3_close(db);
    fs::remove(destination);
    return s;
}

void BM_ExitCompaction(benchmark::State& state) {
    const fs::path& source = sourceFile();
    const fs::path folder = source.parent_path() / "program";
    double exitTotal = 0, vacuumTotal = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(source, folder / db::kDatabaseFileName);
        controls::ScriptedHost host;
        app::Program program(host, folder);
        app::DbInit(program, program.startUp.Db, program.startUp.Rs);

        const auto start = std::chrono::steady_clock::now();
        try {
            app::MnuExit_Click(program);
        } catch (const app::ProgramEnd&) {
        }
        const double exitSeconds = seconds(start);
        if (!fs::exists(folder / db::kTempFileName) || !host.messages().empty())
            state.SkipWithError("the exit did not compact the file");
        state.SetIterationTime(exitSeconds);
        exitTotal += exitSeconds;
        vacuumTotal += vacuumInto(source, source.parent_path() / "vacuum.mdb");
    }
    fs::remove_all(folder);
    state.counters["vacuum_into_ms"] =
        benchmark::Counter(vacuumTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = exitTotal / vacuumTotal;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(source)) / (1024 * 1024);
}
BENCHMARK(BM_ExitCompaction)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_VacuumInto(benchmark::State& state) {
    const fs::path& source = sourceFile();
    for (auto _ : state)
        state.SetIterationTime(vacuumInto(source, source.parent_path() / "vacuum.mdb"));
}
BENCHMARK(BM_VacuumInto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(sourceFile().parent_path());
    return 0;
}
