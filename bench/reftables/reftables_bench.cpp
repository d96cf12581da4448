// The reference-table window over big files: "&List" on the canine table (the widest, fourteen
// columns with three officer lookups) holding 5,000 rows, beside the same rows and officer names
// read with plain SQLite; and the in-use checks a delete runs for an agency and for a canine that
// nothing refers to (every check runs to its end) over a file of 100,000 cases, beside the same
// lookups written by hand.
#include "bench/support/case_rows.h"
#include "bench/support/reference_file.h"
#include "bench/support/sqlite_checked.h"
#include "core/frm_tables.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/scripted_host.h"
#include "reftables/click.h"
#include "reftables/record_commands.h"
#include "reftables/referrers.h"
#include "reftables/window_state.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using benchsupport::PlainStatement;

// Rows in each reference table of the listed file; the List benchmark reads grid row 5,000, which
// is taken as its last listed row.
constexpr int kListedRows = 5000;
constexpr int kCases = 100000;
constexpr std::int32_t kFreeKey = 40; // a row of a 50-row table that no case names

// The program run over a folder with a scripted host. `host` is declared before `program` so that
// it is destroyed after the program that was built on it.
struct Window {
    controls::ScriptedHost host;
    std::unique_ptr<core::Program> program;
    core::FrmTables* w = nullptr;

    explicit Window(const benchsupport::ReferenceFolder& folder, const std::string& table) {
        program = std::make_unique<core::Program>(host, folder.path());
        // The database is opened and stored on the start-up object before the tables window is
        // made, and each List iteration opens its recordset on this same Db.
        program->startUp.Db = program->startUp.Ws.openDatabase(folder.databaseFile());
        w = &program->frmTables();
        // The window's caption is the layout's prefix followed by the table name, for example the
        // prefix then "TblCanine".
        w->setCaption(std::string(core::tables_layout::kCaptionPrefix) + table);
    }
};

// A function-local static, built on first use and shared by both list benchmarks, so the 5,000-row
// file is made only once.
const benchsupport::ReferenceFolder& listedFile() {
    static benchsupport::ReferenceFolder folder(kListedRows);
    return folder;
}

// Fifty rows per reference table, with 100,000 cases added. The static pointer means `addCases`
// runs only once for all six delete benchmarks.
const benchsupport::ReferenceFolder& casesFile() {
    static std::unique_ptr<benchsupport::ReferenceFolder> made;
    if (!made) {
        made = std::make_unique<benchsupport::ReferenceFolder>(50);
        benchsupport::addCases(made->databaseFile(), kCases);
    }
    return *made;
}

void BM_ListCanines(benchmark::State& state) {
    Window win(listedFile(), "TblCanine");
    for (auto _ : state) {
        // A fresh recordset for each List, closed at the end of the iteration, so every iteration
        // starts from the same state.
        win.program->startUp.Rs = win.program->startUp.Db.openRecordset("TblCanine", 1);
        reftables::CmdRecordControls_Click(*win.w, reftables::kList);
        // Reading a cell of row 5,000 keeps the fill of the grid from being skipped; column 8 is
        // one of the officer lookups.
        benchmark::DoNotOptimize(win.w->MSFlexGrid1.textMatrix(kListedRows, 8));
        win.program->startUp.Rs.close();
    }
    // The grid's row count less one: 5,000 when every canine was listed.
    state.counters["rows"] = win.w->MSFlexGrid1.rows() - 1;
}

void BM_ListCaninesBySqlite(benchmark::State& state) {
    const benchsupport::PlainFile db(listedFile().databaseFile());
    for (auto _ : state) {
        // Rebuilt inside the loop, so the floor pays for reading the officers on every pass.
        std::map<std::int64_t, std::string> officers;
        {
            PlainStatement s(db.handle(),
                             "SELECT \"Officer ID\", \"Officer Name\" FROM TblOfficer");
            while (s.step())
                officers[s.integer(0)] = std::string(s.text(1));
        }
        std::vector<std::string> cells;
        PlainStatement s(db.handle(), "SELECT * FROM TblCanine");
        const int columns = sqlite3_column_count(s.handle());
        long rows = 0;
        for (; s.step(); ++rows)
            for (int c = 0; c < columns; ++c) {
                // Columns 8, 9 and 12 hold officer ids. Each is replaced by the officer's name, or
                // by an empty cell when no officer has that id.
                if (c == 8 || c == 9 || c == 12) {
                    auto it = officers.find(s.integer(c));
                    cells.push_back(it != officers.end() ? it->second : "");
                } else {
                    cells.emplace_back(s.text(c));
                }
            }
        benchsupport::expectCount(rows, kListedRows, "canines listed");
        benchmark::DoNotOptimize(cells.data());
    }
}

// Every in-use check of a delete of the master's free row.
void BM_DeleteChecks(benchmark::State& state, const char* master) {
    Window win(casesFile(), master);
    for (auto _ : state) {
        // Made anew in each iteration, so building them is timed along with the checks.
        core::Procedure p(*win.program, "CmdRecordControls", core::Tail::RequiredField);
        reftables::Click c{p, *win.w};
        bool found = false;
        for (const reftables::Referrer& r : reftables::referrersOf(master))
            found = found || reftables::referred(c, r, kFreeKey);
        benchmark::DoNotOptimize(found);
    }
}

void BM_DeleteChecksBySqlite(benchmark::State& state, const char* master) {
    const benchsupport::PlainFile db(casesFile().databaseFile());
    // Prepared once, outside the timed loop, so the loop times only the bind, the step and the
    // reset. LIMIT 1 stops each check at its first match.
    std::vector<std::unique_ptr<PlainStatement>> checks;
    for (const reftables::Referrer& r : reftables::referrersOf(master))
        checks.push_back(std::make_unique<PlainStatement>(
            db.handle(), "SELECT 1 FROM \"" + std::string(r.table) + "\" WHERE \"" +
                             std::string(r.column) + "\" = ? LIMIT 1"));
    for (auto _ : state) {
        bool found = false;
        for (const auto& s : checks) {
            s->bindInt(1, kFreeKey);
            found = found || s->step();
            // Reset so that the statement can be bound and stepped again on the next pass.
            s->reset();
        }
        // A match means the file does not hold the free row this comparison needs, so the run
        // stops instead of timing an early exit.
        if (found)
            throw std::runtime_error("the free row is named by a case");
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_ListCanines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCaninesBySqlite)->Unit(benchmark::kMillisecond);
// Each master's program checks are registered beside their hand-written floor, with the table name
// passed as `master`.
BENCHMARK_CAPTURE(BM_DeleteChecks, agency, "TblAgency")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecksBySqlite, agency, "TblAgency")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecks, canine, "TblCanine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecksBySqlite, canine, "TblCanine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecks, officer, "TblOfficer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecksBySqlite, officer, "TblOfficer")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
