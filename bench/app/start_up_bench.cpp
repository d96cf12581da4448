// Start_Up over a database whose twenty reference tables hold 500, 5,000 or 20,000 rows each:
// the time from opening the database to the first tab's order, with every list and combo of
// the main window filled (twenty-six fills, most of them sorted) and the captions and lengths
// bound. The main window is built outside the timed part. Beside it, its floor: the same
// twenty-six reads of a table's ID and shown column done with plain SQLite into plain vectors of
// strings, each sorted once. The growth from 500 to 20,000 rows should stay about linear, and
// 10,000 to 300,000 cases in the file should change nothing. Over the generated file (100,000
// realistic cases, 5,000 rows per reference table) the start-up and its floor are timed in the
// same iteration, pair by pair, against the goals of under 100 ms and at most twice the floor.
#include "app/start_up.h"
#include "bench/support/case_rows.h"
#include "bench/support/generated_file.h"
#include "bench/support/pairs.h"
#include "bench/support/reference_file.h"
#include "bench/support/sqlite_checked.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/scripted_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One folder per row count and case count, made once per run.
const benchsupport::ReferenceFolder& folder(int rows, int cases = 0) {
    static std::map<std::pair<int, int>, std::unique_ptr<benchsupport::ReferenceFolder>> made;
    auto& f = made[{rows, cases}];
    if (!f) {
        f = std::make_unique<benchsupport::ReferenceFolder>(rows);
        if (cases > 0)
            benchsupport::addCases(f->databaseFile(), cases);
    }
    return *f;
}

// With `sorted` false every list and combo is made unsorted first: the difference between the
// two figures is the time the controls spend placing entries in sorted order.
void startUp(benchmark::State& state, bool sorted, int cases = 0) {
    const auto& files = folder(static_cast<int>(state.range(0)), cases);
    long entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controls::ScriptedHost host;
        auto program = std::make_unique<core::Program>(host, files.path());
        auto main = std::make_unique<core::FrmMain>(*program, program->screen());
        if (!sorted) {
            main->Combo2.setSorted(false);
            for (int i = 0; i <= 17; ++i)
                main->Combo1(i).setSorted(false);
            for (int i = 0; i <= 8; ++i)
                main->List1(i).setSorted(false);
        }
        state.ResumeTiming();

        app::Start_Up(*program, *main);

        state.PauseTiming();
        if (!host.messages().empty())
            state.SkipWithError("Start_Up showed a message");
        entries = main->Combo2.listCount();
        for (int i = 0; i <= 17; ++i)
            entries += main->Combo1(i).listCount();
        for (int i = 0; i <= 8; ++i)
            entries += main->List1(i).listCount();
        program->startUp.Db.close();
        main.reset();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
void BM_StartUp(benchmark::State& state) {
    startUp(state, true);
}
void BM_StartUpUnsortedControls(benchmark::State& state) {
    startUp(state, false);
}
// With 5,000 rows in each reference table and 10,000 to 300,000 cases: start-up reads no case,
// so it should not grow with them.
void BM_StartUpWithCases(benchmark::State& state) {
    startUp(state, true, static_cast<int>(state.range(1)));
}

// The floor: twenty-six fills, each the ID and first text column of a reference table (the
// twenty tables in turn) read with one prepared SELECT into a vector, then sorted once, stably,
// in the order the lists keep (each text's upper-case form made once, compared byte by byte).
// Returns the entries read.
long readAndSortOnce(const std::filesystem::path& file) {
    constexpr int kFills = 26;
    static const std::vector<std::string> tables = benchsupport::referenceTableNames();
    const benchsupport::PlainFile db(file);
    long entries = 0;
    for (int fill = 0; fill < kFills; ++fill) {
        const std::string& table = tables[static_cast<std::size_t>(fill) % tables.size()];
        benchsupport::PlainStatement s(db.handle(), "SELECT * FROM \"" + table + "\"");
        entries += benchsupport::fillSortedOnce(s, 1);
    }
    return entries;
}

// The entries the floor's fills make: the rows of the tables it reads, each counted by SQLite.
long rowsOfTheFills(const std::filesystem::path& file) {
    static const std::vector<std::string> tables = benchsupport::referenceTableNames();
    const benchsupport::PlainFile db(file);
    long rows = 0;
    for (std::size_t fill = 0; fill < 26; ++fill) {
        benchsupport::PlainStatement count(db.handle(), "SELECT count(*) FROM \"" +
                                                            tables[fill % tables.size()] + "\"");
        if (count.step())
            rows += static_cast<long>(count.integer(0));
    }
    return rows;
}

void BM_Plain_ReadAndSortOnce(benchmark::State& state) {
    const auto& files = folder(static_cast<int>(state.range(0)));
    long entries = 0;
    for (auto _ : state)
        entries = readAndSortOnce(files.databaseFile());
    benchsupport::expectCount(entries, rowsOfTheFills(files.databaseFile()), "entries");
    state.counters["entries"] = static_cast<double>(entries);
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Start_Up over a copy of the generated file, and its floor over the same file, in turn, pair by
// pair.
void BM_StartUpGeneratedFile(benchmark::State& state) {
    const benchsupport::GeneratedFolder files;
    const long floorEntries = rowsOfTheFills(files.databaseFile());
    benchsupport::Pairs pairs;
    for (auto _ : state) {
        controls::ScriptedHost host;
        auto program = std::make_unique<core::Program>(host, files.path());
        auto main = std::make_unique<core::FrmMain>(*program, program->screen());
        auto start = std::chrono::steady_clock::now();
        app::Start_Up(*program, *main);
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        if (!host.messages().empty()) {
            state.SkipWithError("Start_Up showed a message");
            return;
        }
        program->startUp.Db.close();
        main.reset();
        program.reset();
        start = std::chrono::steady_clock::now();
        const long entries = readAndSortOnce(files.databaseFile());
        pairs.add(figure, seconds(start));
        benchsupport::expectCount(entries, floorEntries, "the floor's entries");
    }
    pairs.report(state, 100, 2);
}

BENCHMARK(BM_StartUp)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_ReadAndSortOnce)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpUnsortedControls)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpWithCases)
    ->Args({5000, 10000})
    ->Args({5000, 100000})
    ->Args({5000, 300000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpGeneratedFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

} // namespace

BENCHMARK_MAIN();
