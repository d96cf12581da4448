// The case store over the generated file of 100,000 cases (a copy of it): opening a case whose
// nineteen sections all hold rows, beside the same nineteen selections run as hand-written
// SQLite statements in the same iteration (goal: under 5 ms, at most twice the floor); and
// saving a case with ten rows in every section through the savers, row by row as a person saves
// them, each save its own durable commit, beside the same rows and the same commits written as
// plain INSERTs, in pairs (per save; goal: under 3 ms, at most 1.3 times the floor). The same
// rows written in one transaction are shown beside them, for what a commit costs.
#include "bench/support/case_rows.h"
#include "bench/support/generated_file.h"
#include "bench/support/pairs.h"
#include "caseform/case_loader.h"
#include "caseform/case_sections.h"
#include "caseform/tab_saving.h"
#include "casestore/case_store_state.h"
#include "casestore/savers.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/scripted_host.h"
#include "platform/runtime/text.h"

#include "tools/database_generator.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOpened = 50000; // the case opened: its key and its report ID
constexpr int kRowsPerSection = 10;

using benchsupport::exec;
using benchsupport::PlainStatement;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The file, copied once: the generated 100,000 cases, and three more rows in every section of
// the case opened, whatever it held.
const benchsupport::GeneratedFolder& folder() {
    static std::unique_ptr<benchsupport::GeneratedFolder> made;
    if (!made) {
        made = std::make_unique<benchsupport::GeneratedFolder>();
        const benchsupport::PlainFile file(made->databaseFile());
        sqlite3* db = file.handle();
        exec(db, "BEGIN");
        for (const caseform::SectionDef& s : caseform::kSections) {
            if (s.section == casestore::Section::GeneralInfo)
                continue;
            for (int k = 0; k < 3; ++k) {
                std::string names = "[Report ID]", values = std::to_string(kOpened);
                for (const caseform::CaseColumn& c : s.columns)
                    if (c.position >= 2) {
                        names += ", [" + std::string(c.name) + "]";
                        values += ", " + std::to_string(k + 1);
                    }
                exec(db, "INSERT INTO " + std::string(s.openName) + " (" + names + ") VALUES (" +
                             values + ")");
            }
        }
        exec(db, "COMMIT");
    }
    return *made;
}

struct Store {
    controls::ScriptedHost host;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<core::FrmMain> main;

    Store() {
        program = std::make_unique<core::Program>(host, folder().path());
        main = std::make_unique<core::FrmMain>(*program, program->screen());
        main->show(); // the form a person types in: its boxes take the focus
        program->startUp.Db = program->startUp.Ws.openDatabase(folder().databaseFile());
        // Ten entries in every check-box list, as the reference tables list them.
        for (int list = 0; list <= 8; ++list)
            for (int i = 0; i < kRowsPerSection; ++i) {
                main->List1(list).addItem("Entry " + std::to_string(i));
                main->List1(list).setItemData(main->List1(list).listCount() - 1, i + 1);
            }
    }
    ~Store() {
        casestore::state(*program).Rs = {};
        program->startUp.Db.close();
    }
    casestore::CaseStoreState& store() { return casestore::state(*program); }
    bool open(const std::string& cad) {
        store().CaseNumberToOpen = runtime::fixedText(cad, 15);
        return caseform::Command2_Click(*program, *main, 0);
    }
};

// The text of the selection of a section's rows of the case opened.
std::string sectionRows(const caseform::SectionDef& s, const std::string& what) {
    const bool general = s.section == casestore::Section::GeneralInfo;
    return "SELECT " + what + " FROM " + std::string(s.openName) + " WHERE [" +
           (general ? "CAD Number" : "Report ID") + "] = ?";
}

void bindCase(PlainStatement& st, const caseform::SectionDef& s, const std::string& cad) {
    if (s.section == casestore::Section::GeneralInfo)
        st.bindText(1, cad);
    else
        st.bindInt(1, kOpened);
}

// The floor: the nineteen selections prepared, bound, stepped and every column read; the rows
// read.
long floorOpenCase(sqlite3* db, const std::string& cad) {
    long rows = 0;
    for (const caseform::SectionDef& s : caseform::kSections) {
        PlainStatement st(db, sectionRows(s, "*"));
        bindCase(st, s, cad);
        for (; st.step(); ++rows)
            for (int c = 0; c < sqlite3_column_count(st.handle()); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st.handle(), c));
    }
    return rows;
}

// The rows a case holds in all its sections, its own row among them, as SQLite counts them.
long rowsOfCase(sqlite3* db, const std::string& cad) {
    long rows = 0;
    for (const caseform::SectionDef& s : caseform::kSections) {
        const bool general = s.section == casestore::Section::GeneralInfo;
        PlainStatement st(db, "SELECT count(*) FROM " + std::string(s.openName) +
                                  (general ? " WHERE [CAD Number] = ?1"
                                           : " WHERE [Report ID] = (SELECT [Record ID] FROM "
                                             "TblGeneralInfo WHERE [CAD Number] = ?1)"));
        st.bindText(1, cad);
        if (st.step())
            rows += static_cast<long>(st.integer(0));
    }
    return rows;
}

void BM_OpenCaseWithEverySection(benchmark::State& state) {
    Store s;
    const benchsupport::PlainFile file(folder().databaseFile());
    sqlite3* db = file.handle();
    const std::string cad = tools::cadNumber(kOpened);
    const long rows = rowsOfCase(db, cad);
    double total = 0, floorTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!s.open(cad))
            state.SkipWithError("the case was not opened");
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        total += figure;
        start = std::chrono::steady_clock::now();
        const long read = floorOpenCase(db, cad);
        floorTotal += seconds(start);
        benchsupport::expectCount(read, rows, "rows of the case opened");
    }
    if (s.store().rs(casestore::Section::MissingPersonInfo).recordCount() < 3)
        state.SkipWithError("the case's rows were not read");
    benchsupport::reportAgainstFloor(state, total, floorTotal, 5, 2);
}
BENCHMARK(BM_OpenCaseWithEverySection)->Unit(benchmark::kMillisecond)->UseManualTime();

// What a floor's save made: its commits and the rows it wrote.
struct Saved {
    double seconds = 0;
    long commits = 0;
    long rows = 0;
};

int countCommit(void* commits) {
    ++*static_cast<long*>(commits);
    return 0; // the commit goes on
}

// The floors: the same rows as plain prepared INSERTs, in one transaction, or each committed on
// its own as a person saves them one row at a time (the main tab and the conditions still one
// transaction each). Each row holds what the program writes: 1 in every box, the ID of the
// ticked entry of a list.
Saved floorSave(sqlite3* db, bool rowByRow, const std::string& cad) {
    Saved saved;
    sqlite3_commit_hook(db, countCommit, &saved.commits);
    const auto changesBefore = sqlite3_total_changes64(db);
    const auto start = std::chrono::steady_clock::now();
    exec(db, "BEGIN");
    PlainStatement general(db, "INSERT INTO TblGeneralInfo ([CAD Number], Date, [Canine ID]) "
                               "VALUES (?1, '01/01/2020', 1)");
    general.bindText(1, cad);
    general.run();
    const long long report = sqlite3_last_insert_rowid(db);
    for (const caseform::SectionDef& s : caseform::kSections) {
        if (s.section == casestore::Section::GeneralInfo)
            continue;
        std::string names = "[Report ID]", marks = "?";
        std::vector<bool> ticked;
        for (const caseform::CaseColumn& c : s.columns)
            if (c.position >= 2) {
                names += ", [" + std::string(c.name) + "]";
                marks += ", ?";
                ticked.push_back(c.field.array == caseform::Array::List1);
            }
        PlainStatement st(db, "INSERT INTO " + std::string(s.openName) + " (" + names +
                                  ") VALUES (" + marks + ")");
        const int rows = s.rows == caseform::Rows::One ? 1 : kRowsPerSection;
        if (rowByRow && s.section == casestore::Section::VehicleInfo)
            exec(db, "COMMIT");
        if (rowByRow && s.section == casestore::Section::LightingConditionsInfo)
            exec(db, "BEGIN");
        for (int k = 0; k < rows; ++k) {
            st.bindInt(1, report);
            for (std::size_t c = 0; c < ticked.size(); ++c)
                st.bindInt(static_cast<int>(c + 2), ticked[c] ? k + 1 : 1);
            st.run();
        }
        if (rowByRow && s.section == casestore::Section::WindTypeInfo)
            exec(db, "COMMIT");
    }
    if (!rowByRow)
        exec(db, "COMMIT");
    saved.seconds = seconds(start);
    sqlite3_commit_hook(db, nullptr, nullptr);
    saved.rows = static_cast<long>(sqlite3_total_changes64(db) - changesBefore);
    return saved;
}

// The rows a case with ten rows everywhere has in all its sections: one of the case, one in each
// section of one row, ten in each other.
long rowsOfSavedCase() {
    long rows = 0;
    for (const caseform::SectionDef& s : caseform::kSections)
        rows += s.section == casestore::Section::GeneralInfo || s.rows == caseform::Rows::One
                    ? 1
                    : kRowsPerSection;
    return rows;
}

// A new case typed on the main tab with ten activities and agencies, saved and opened as the
// record bar does, then ten rows saved in each of the eight row sections and ten ticks in each
// of the seven condition lists. In each iteration the floors write the same rows too.
void BM_SaveCaseWithTenRowsEverywhere(benchmark::State& state) {
    Store s;
    core::FrmMain& m = *s.main;
    const benchsupport::PlainFile file(folder().databaseFile());
    sqlite3* db = file.handle();
    static int n = 0; // new numbers across the runs of the benchmark
    benchsupport::Pairs perSave;
    double oneTransactionTotal = 0;
    long rowByRowCommits = 0;
    long saves = 0; // of the last iteration: the main tab, each row, the conditions
    for (auto _ : state) {
        const std::string cad = "NEW" + std::to_string(n++);
        saves = 2;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i <= 10; ++i)
            m.Text1(i).setText(i == 0 ? cad : i == 9 ? "1" : "x");
        for (int list = 0; list <= 8; ++list)
            for (int i = 0; i < kRowsPerSection; ++i)
                m.List1(list).setSelected(i, true);
        if (!caseform::Save_Main_Tab(*s.program, m, casestore::kAddMode) || !s.open(cad)) {
            state.SkipWithError("the case was not saved");
            break;
        }
        for (const caseform::SectionDef& def : caseform::kSections) {
            if (def.rows != caseform::Rows::Any)
                continue;
            for (const caseform::CaseColumn& c : def.columns)
                if (c.field.array == caseform::Array::Text1)
                    m.Text1(c.field.index).setText("1");
            for (int k = 0; k < kRowsPerSection; ++k, ++saves)
                caseform::Save_Section_Row(*s.program, m, def.section, casestore::kAddMode);
        }
        for (int list = 2; list <= 8; ++list)
            for (int i = 0; i < kRowsPerSection; ++i)
                m.List1(list).setSelected(i, true);
        if (!caseform::Save_Conditions(*s.program, m))
            state.SkipWithError("the conditions were not saved");
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        benchsupport::expectCount(rowsOfCase(db, cad), rowsOfSavedCase(), "rows the program saved");
        const Saved once = floorSave(db, false, "FLOOR" + std::to_string(n));
        const Saved rowByRow = floorSave(db, true, "ROWS" + std::to_string(n));
        benchsupport::expectCount(once.commits, 1, "commits of the save in one transaction");
        benchsupport::expectCount(once.rows, rowsOfSavedCase(), "rows saved at once");
        benchsupport::expectCount(rowByRow.rows, rowsOfSavedCase(), "rows saved row by row");
        oneTransactionTotal += once.seconds;
        rowByRowCommits = rowByRow.commits;
        benchsupport::expectCount(rowByRow.commits, saves, "commits of the save row by row");
        perSave.add(figure / static_cast<double>(saves),
                    rowByRow.seconds / static_cast<double>(saves));
    }
    perSave.report(state, 3, 1.3);
    state.counters["saves"] = static_cast<double>(saves);
    state.counters["floor_commits"] = static_cast<double>(rowByRowCommits);
    state.counters["one_transaction_ms"] =
        benchmark::Counter(oneTransactionTotal * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveCaseWithTenRowsEverywhere)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

} // namespace

BENCHMARK_MAIN();
