// The reference-table window over big files: "&List" on the canine table (the widest, fourteen
// columns with three officer lookups) holding 5,000 rows, beside the same rows and officer names
// read with plain SQLite; and the in-use checks a delete runs for an agency and for a canine that
// nothing refers to (every check runs to its end) over a file of 100,000 cases, beside the same
// lookups written by hand.
#include "bench/support/case_rows.h"
#include "bench/support/reference_file.h"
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
#include <string>
#include <vector>

namespace {

constexpr int kListedRows = 5000;
constexpr int kCases = 100000;
constexpr std::int32_t kFreeKey = 40; // a row of a 50-row table that no case names

struct Window {
    controls::ScriptedHost host;
    std::unique_ptr<app::Program> program;
    app::FrmTables* w = nullptr;

    explicit Window(const benchsupport::ReferenceFolder& folder, const std::string& table) {
        program = std::make_unique<app::Program>(host, folder.path());
        program->startUp.Db = program->startUp.Ws.openDatabase(folder.databaseFile());
        w = &program->frmTables();
        w->setCaption(std::string(app::tables_layout::kCaptionPrefix) + table);
    }
};

const benchsupport::ReferenceFolder& listedFile() {
    static benchsupport::ReferenceFolder folder(kListedRows);
    return folder;
}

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
        win.program->startUp.Rs = win.program->startUp.Db.openRecordset("TblCanine", 1);
        reftables::CmdRecordControls_Click(*win.w, reftables::kList);
        benchmark::DoNotOptimize(win.w->MSFlexGrid1.textMatrix(kListedRows, 8));
        win.program->startUp.Rs.close();
    }
    state.counters["rows"] = win.w->MSFlexGrid1.rows() - 1;
}

void BM_ListCaninesBySqlite(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(listedFile().databaseFile().c_str(), &db);
    for (auto _ : state) {
        std::map<std::int64_t, std::string> officers;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT \"Officer ID\", \"Officer Name\" FROM TblOfficer", -1, &s,
                           nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            officers[sqlite3_column_int64(s, 0)] =
                reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
        std::vector<std::string> cells;
        sqlite3_prepare_v2(db, "SELECT * FROM TblCanine", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                if (c == 8 || c == 9 || c == 12) {
                    auto it = officers.find(sqlite3_column_int64(s, c));
                    cells.push_back(it != officers.end() ? it->second : "");
                } else {
                    const unsigned char* v = sqlite3_column_text(s, c);
                    cells.emplace_back(v ? reinterpret_cast<const char*>(v) : "");
                }
            }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(cells.data());
    }
    sqlite3_close(db);
}

// Every in-use check of a delete of the master's free row.
void BM_DeleteChecks(benchmark::State& state, const char* master) {
    Window win(casesFile(), master);
    for (auto _ : state) {
        app::Procedure p(*win.program, "CmdRecordControls", app::Tail::RequiredField);
        reftables::Click c{p, *win.w};
        bool found = false;
        for (const reftables::Referrer& r : reftables::referrersOf(master))
            found = found || reftables::referred(c, r, kFreeKey);
        benchmark::DoNotOptimize(found);
    }
}

void BM_DeleteChecksBySqlite(benchmark::State& state, const char* master) {
    sqlite3* db = nullptr;
    sqlite3_open(casesFile().databaseFile().c_str(), &db);
    std::vector<sqlite3_stmt*> checks;
    for (const reftables::Referrer& r : reftables::referrersOf(master)) {
        sqlite3_stmt* s = nullptr;
        const std::string sql = "SELECT 1 FROM \"" + std::string(r.table) + "\" WHERE \"" +
                                std::string(r.column) + "\" = ? LIMIT 1";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        checks.push_back(s);
    }
    for (auto _ : state) {
        bool found = false;
        for (sqlite3_stmt* s : checks) {
            sqlite3_reset(s);
            sqlite3_bind_int(s, 1, kFreeKey);
            found = found || sqlite3_step(s) == SQLITE_ROW;
        }
        benchmark::DoNotOptimize(found);
    }
    for (sqlite3_stmt* s : checks)
        sqlite3_finalize(s);
    sqlite3_close(db);
}

} // namespace

BENCHMARK(BM_ListCanines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCaninesBySqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecks, agency, "TblAgency")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecksBySqlite, agency, "TblAgency")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecks, canine, "TblCanine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecksBySqlite, canine, "TblCanine")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecks, officer, "TblOfficer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteChecksBySqlite, officer, "TblOfficer")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
