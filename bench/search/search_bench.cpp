// The search over files of 10,000 and 100,000 cases of 20 canines, every section of every case
// filled: Search Now by the canine alone, with three sections filled, and with a common and a
// rare condition; the hit/miss ratio over half the cases listed; and the case picker (File >
// View Case) over 10,000 and 50,000 cases of one canine among 100,000. Each timed in turn with
// hand-written SQLite returning the same cases (its floor), pair by pair, so the ratio shows what
// the program adds and the sizes show how it grows.
#include "bench/support/case_rows.h"
#include "bench/support/generated_file.h"
#include "bench/support/pairs.h"
#include "bench/support/reference_file.h"
#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "db/schema.h"
#include "logon/case_picker.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/live_database.h"
#include "search/hit_miss.h"
#include "search/search_now.h"
#include "search/search_state.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kCanines = 20;
constexpr int kCanine = 3;         // the canine searched
constexpr int kCommonActivity = 1; // ticked on two cases in three
// A make and an area type that cases of the canine searched have (one case in a hundred).
constexpr int kMake = 33;
constexpr int kAreaType = 11;

using benchsupport::exec;
using benchsupport::PlainStatement;

// A value for a column of a case's row, by the column's type: IDs cycle through small ranges,
// texts carry the case number.
std::string valueFor(const dao::ColumnDef& c, int position) {
    switch (c.type) {
    case dao::FieldType::Long:
    case dao::FieldType::Integer:
    case dao::FieldType::Byte:
        return "(i * " + std::to_string(position + 3) + ") % 50 + 1";
    case dao::FieldType::Double:
        return "(i % 1000) / 4.0";
    default:
        return c.size > 0 ? "substr('T' || i, 1, " + std::to_string(c.size) + ")" : "'T' || i";
    }
}

// Which canine a case (i) belongs to: spread evenly over the canines, or with the canine
// searched holding three cases in four (every even one among them), so that it can have half
// of all cases listed.
const std::string kEvenSpread = "i % " + std::to_string(kCanines) + " + 1";
const std::string kBusyCanine = "CASE WHEN i % 4 = 1 THEN i % " + std::to_string(kCanines) +
                                " + 1 ELSE " + std::to_string(kCanine) + " END";

// A file of `cases` cases: their own rows spread over the canines, one row in every section;
// then compacted as every exit leaves it, its statistics for the query planner included.
std::unique_ptr<benchsupport::ReferenceFolder> makeFile(int cases, const std::string& canineOf) {
    auto folder = std::make_unique<benchsupport::ReferenceFolder>(5);
    const benchsupport::PlainFile file(folder->databaseFile());
    sqlite3* db = file.handle();
    exec(db, "BEGIN");
    const std::string seq = "WITH RECURSIVE seq(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM seq "
                            "WHERE i < " +
                            std::to_string(cases) + ") ";
    exec(db, seq +
                 "INSERT INTO TblGeneralInfo ([Record ID], [CAD Number], Date, [Start Time], "
                 "[End Time], [Scheduled Search], [Called Out Search], [Positive Indication], "
                 "[Negative Indication], [Positive Search], [Negative Search], [Canine ID]) "
                 "SELECT i, 'CAD' || i, '01/01/2020', '0800', '0900', '0', '1', "
                 "CASE WHEN i % 3 = 0 THEN '0' ELSE '1' END, CASE WHEN i % 3 = 0 THEN '1' ELSE "
                 "'0' END, CASE WHEN i % 4 = 0 THEN '0' ELSE '1' END, '0', " +
                 canineOf + " FROM seq");
    for (const dao::TableDef& t : db::trelmorSchema()) {
        const caseform::SectionDef* s = caseform::findSection(t.name);
        if (s == nullptr || s->section == caseform::Section::GeneralInfo)
            continue;
        std::string names = "[Report ID]", values = "i";
        for (std::size_t p = 2; p < t.columns.size(); ++p) {
            names += ", [" + t.columns[p].name + "]";
            values += ", " + valueFor(t.columns[p], static_cast<int>(p));
        }
        // Activity 1 on two cases in three, so that it is common.
        if (s->section == caseform::Section::ActivityInfo)
            values = "i, CASE WHEN i % 3 = 0 THEN 2 ELSE 1 END";
        exec(db, seq + "INSERT INTO " + t.name + " (" + names + ") SELECT " + values + " FROM seq");
    }
    exec(db, "COMMIT");
    dao::LiveDatabase(folder->databaseFile()).compact();
    return folder;
}

const benchsupport::ReferenceFolder& fileOf(int cases, const std::string& canineOf = kEvenSpread) {
    static std::map<std::pair<int, std::string>, std::unique_ptr<benchsupport::ReferenceFolder>>
        files;
    auto& f = files[{cases, canineOf}];
    if (!f)
        f = makeFile(cases, canineOf);
    return *f;
}

struct Searcher {
    controls::ScriptedHost host;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<core::FrmMain> main;

    explicit Searcher(int cases, const std::string& canineOf = kEvenSpread) {
        const benchsupport::ReferenceFolder& file = fileOf(cases, canineOf);
        program = std::make_unique<core::Program>(host, file.path());
        main = std::make_unique<core::FrmMain>(*program, program->screen());
        main->show();
        program->startUp.Db = program->startUp.Ws.openDatabase(file.databaseFile());
        program->session.CurrentCanineID = kCanine;
        for (int list = 0; list <= 8; ++list)
            for (int id = 1; id <= 50; ++id) {
                main->List1(list).addItem("Entry " + std::to_string(id));
                main->List1(list).setItemData(main->List1(list).newIndex(), id);
            }
    }
    ~Searcher() {
        search::state(*program).SectionResults.clear();
        search::state(*program).HitMissRs = {};
        program->startUp.Db.close();
    }
    void tick(int list, int id) {
        controls::ListBox& l = main->List1(list);
        for (int n = 0; n < l.listCount(); ++n)
            if (l.itemData(n) == id)
                l.setSelected(n, true);
    }
    int search() {
        search::MnuSearchNow_Click(*main);
        return main->List3.listCount();
    }
};

// The floor: hand-written queries on a connection of its own, opened once as the program's is.
class Floor {
public:
    explicit Floor(const benchsupport::ReferenceFolder& file) : file_(file.databaseFile()) {}

    // One prepared query, stepped, every CAD number read into a vector; how many.
    long cases(const std::string& sql, const std::vector<int>& values) {
        PlainStatement st(file_.handle(), sql);
        for (std::size_t i = 0; i < values.size(); ++i)
            st.bindInt(static_cast<int>(i + 1), values[i]);
        std::vector<std::string> cads;
        while (st.step())
            cads.emplace_back(st.text(0));
        return static_cast<long>(cads.size());
    }

    // The listed numbers put in a hash set; then the canine's cases read by one query (CAD
    // number and the three flags), each counted by its flags when its number is listed. How
    // many were counted.
    long hitMiss(const std::vector<std::string>& listed, int canine) {
        std::unordered_set<std::string> wanted(listed.begin(), listed.end());
        PlainStatement st(file_.handle(),
                          "SELECT [CAD Number], [Positive Indication], [Negative Indication], "
                          "[Positive Search] FROM TblGeneralInfo WHERE [Canine ID] = ?1");
        st.bindInt(1, canine);
        search::HitMissCounts c;
        long counted = 0;
        std::string cad;
        while (st.step()) {
            cad.assign(st.text(0));
            if (!wanted.contains(cad))
                continue;
            ++counted;
            search::countCase(c, std::string(st.text(1)), std::string(st.text(2)),
                              std::string(st.text(3)));
        }
        benchmark::DoNotOptimize(c);
        return counted;
    }

    // The flags of the cases a query selects, counted as they come; how many cases.
    long counted(const std::string& sql) {
        PlainStatement st(file_.handle(), sql);
        search::HitMissCounts c;
        long counted = 0;
        while (st.step()) {
            ++counted;
            search::countCase(c, std::string(st.text(1)), std::string(st.text(2)),
                              std::string(st.text(3)));
        }
        benchmark::DoNotOptimize(c);
        return counted;
    }

    // The picker's own query stepped into a plain list of CAD numbers and record IDs, sorted once
    // in the list's order (letter case ignored); how many entries.
    long picker(int canine) {
        PlainStatement st(file_.handle(),
                          "SELECT [Record ID], [CAD Number], Date, [Start Time], [End Time], "
                          "[Scheduled Search], [Called Out Search], [Positive Indication], "
                          "[Negative Indication], [Positive Search], [Negative Search], "
                          "[Canine ID] FROM TblGeneralInfo WHERE [Canine ID] = ?1");
        st.bindInt(1, canine);
        return benchsupport::fillSortedOnce(st, 1);
    }

private:
    benchsupport::PlainFile file_;
};

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times the program's work and its floor in turn in each iteration; the iteration's time is
// the program's. Both must count the same cases.
template <typename Work, typename FloorWork>
void againstFloor(benchmark::State& state, double goalRatio, Work work, FloorWork floorWork) {
    benchsupport::Pairs pairs;
    long found = 0, floorFound = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        found = work();
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        start = std::chrono::steady_clock::now();
        floorFound = floorWork();
        pairs.add(figure, seconds(start));
        if (found != floorFound) {
            state.SkipWithError("the program and its floor counted different cases");
            return;
        }
    }
    state.counters["cases_found"] = static_cast<double>(found);
    pairs.report(state, 0, goalRatio);
}

const std::string kSelectCases =
    "SELECT g.[CAD Number] FROM TblGeneralInfo g WHERE g.[Canine ID] = ?1";
std::string exists(const std::string& table, const std::string& column, int param) {
    return " AND EXISTS (SELECT 1 FROM " + table +
           " s WHERE s.[Report ID] = g.[Record ID] AND "
           "s.[" +
           column + "] = ?" + std::to_string(param) + ")";
}

void BM_SearchNowCanineAlone(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    Searcher s(cases);
    Floor floor(fileOf(cases));
    againstFloor(
        state, 2, [&] { return s.search(); }, [&] { return floor.cases(kSelectCases, {kCanine}); });
}

void BM_SearchNowThreeSections(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    Searcher s(cases);
    s.tick(1, kCommonActivity);
    s.main->Text1(12).setText(std::to_string(kMake));
    s.tick(2, kAreaType);
    Floor floor(fileOf(cases));
    const std::string sql = kSelectCases + exists("TblActivityInfo", "Activity ID", 2) +
                            exists("TblVehicleInfo", "Make", 3) +
                            exists("TblAreaTypeInfo", "Area Type ID", 4);
    againstFloor(
        state, 2, [&] { return s.search(); },
        [&] {
            return floor.cases(sql, {kCanine, kCommonActivity, kMake, kAreaType});
        });
}

// A common activity and one licence number only a single case has.
void BM_SearchNowCommonAndRare(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    Searcher s(cases);
    s.tick(1, kCommonActivity);
    const int rare = cases / 2 + kCanine - 1; // a case of the canine searched, not a third
    s.main->Text1(16).setText("T" + std::to_string(rare));
    Floor floor(fileOf(cases));
    const std::string sql = kSelectCases + exists("TblActivityInfo", "Activity ID", 2) +
                            " AND EXISTS (SELECT 1 FROM TblVehicleInfo s WHERE s.[Report ID] = "
                            "g.[Record ID] AND s.[License Number] = 'T' || ?3)";
    againstFloor(
        state, 2, [&] { return s.search(); },
        [&] {
            return floor.cases(sql, {kCanine, kCommonActivity, rare});
        });
}

// Every other case listed, 50,000 of 100,000: the even ones, all the canine's, who has three
// cases in four. The floor reads the canine's cases by one query and counts those whose number
// is in a hash set of the listed ones. Beside it, as a counter, the least time of the old floor
// that reads the listed cases by a condition on their record ID no search can make
// ("floor_record_id_min").
void BM_HitMissHalfListed(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    Searcher s(cases, kBusyCanine);
    std::vector<std::string> listed;
    for (int i = 2; i <= cases; i += 2)
        listed.push_back("CAD" + std::to_string(i));
    for (const std::string& cad : listed)
        s.main->List3.addItem(cad);
    search::state(*s.program).CanineOnlySearch = false;
    Floor floor(fileOf(cases, kBusyCanine));
    againstFloor(
        state, 1.5,
        [&] {
            search::HitMissCounts c;
            const std::int64_t counted = search::countListedCases(*s.main, c);
            benchmark::DoNotOptimize(c);
            return static_cast<long>(counted);
        },
        [&] { return floor.hitMiss(listed, kCanine); });
    double least = 0;
    for (int run = 0; run < benchsupport::Pairs::kLeast; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const long counted = floor.counted(
            "SELECT [CAD Number], [Positive Indication], [Negative Indication], [Positive "
            "Search] FROM TblGeneralInfo WHERE [Record ID] % 2 = 0");
        const double taken = seconds(start);
        least = run == 0 ? taken : std::min(least, taken);
        benchsupport::expectCount(counted, static_cast<long>(listed.size()),
                                  "the cases of even record IDs");
    }
    state.counters["floor_record_id_min"] = least * 1000;
}

// The case picker over the cases of one canine among 100,000: every tenth case (10,000) or every
// other case (50,000). The floor steps the picker's query into a plain list, sorted once.
constexpr int kPickerCanine = kCanines + 1;
std::string pickerSpread(int every) {
    return "CASE WHEN i % " + std::to_string(every) + " = 0 THEN " + std::to_string(kPickerCanine) +
           " ELSE " + kEvenSpread + " END";
}

void BM_CasePicker(benchmark::State& state) {
    constexpr int kCases = 100000;
    const int entries = static_cast<int>(state.range(0));
    const std::string spread = pickerSpread(kCases / entries);
    Searcher s(kCases, spread);
    s.program->session.CurrentCanineID = kPickerCanine;
    Floor floor(fileOf(kCases, spread));
    controls::ComboBox& list = s.main->Combo1(core::kCaseList);
    againstFloor(
        state, 1.5,
        [&] {
            logon::MnuUpdateCase_Click(*s.main);
            return static_cast<long>(list.listCount());
        },
        [&] { return floor.picker(kPickerCanine); });
    if (!s.host.messages().empty())
        state.SkipWithError("the picker showed a message");
}

} // namespace

// Each at 10,000 and 100,000 cases, timed by hand (the program's part of each iteration), in
// pairs with its floor.
constexpr int kPairs = 21;
void atBothSizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kPairs);
}
BENCHMARK(BM_SearchNowCanineAlone)->Apply(atBothSizes);
BENCHMARK(BM_SearchNowThreeSections)->Apply(atBothSizes);
BENCHMARK(BM_SearchNowCommonAndRare)->Apply(atBothSizes);
BENCHMARK(BM_HitMissHalfListed)->Apply(atBothSizes);
BENCHMARK(BM_CasePicker)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kPairs);

BENCHMARK_MAIN();
