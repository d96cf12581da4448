// Start_Up over a database whose twenty reference tables hold 5,000 rows each: the time from
// opening the database to the first tab's order, with every list and combo of the main window
// filled (twenty-six fills, most of them sorted) and the captions and lengths bound. The main
// window is built outside the timed part.
#include "app/start_up.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "db/schema_parts.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/database.h"
#include "platform/dao/schema_def.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 5000;

// The twenty reference tables, without the security table declared with them.
std::vector<dao::TableDef> referenceTablesToFill() {
    std::vector<dao::TableDef> tables = db::parts::referenceTables();
    std::erase_if(tables, [](const dao::TableDef& t) { return t.name == "TblSecurity"; });
    return tables;
}

// A value for every column after its kind; texts in a scattered order, so that the sorted
// lists place each new entry somewhere inside, as real names do.
dao::Value valueFor(const dao::ColumnDef& c, int row) {
    const int scattered = static_cast<int>((static_cast<std::int64_t>(row) * 7919) % kRows);
    switch (c.type) {
    case dao::FieldType::Text: {
        std::string text = "Entry " + std::to_string(100000 + scattered);
        text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(c.size)));
        return text;
    }
    case dao::FieldType::Memo:
        return std::string("A few words");
    case dao::FieldType::Long:
        return std::int32_t{1};
    case dao::FieldType::Double:
        return 2.5;
    case dao::FieldType::Boolean:
        return false;
    default:
        return dao::Value{};
    }
}

struct Folder {
    Folder()
        : path(fs::temp_directory_path() /
               ("trelmor-startup-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
        const fs::path file = path / db::kDatabaseFileName;
        dao::createDatabase(file, db::trelmorSchema());
        dao::Database db = dao::Workspace{}.openDatabase(file);
        for (const dao::TableDef& t : referenceTablesToFill()) {
            dao::Recordset rs = db.openRecordset(t.name, dao::dbOpenTable);
            db.beginTrans();
            for (long row = rs.recordCount(); row < kRows; ++row) {
                rs.addNew();
                for (std::size_t c = 1; c < t.columns.size(); ++c)
                    rs.fields(static_cast<int>(c))
                        .setValue(valueFor(t.columns[c], static_cast<int>(row)));
                rs.update();
            }
            db.commitTrans();
            rs.close();
        }
        db.close();
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// With `sorted` false every list and combo is made unsorted first: the difference between the
// two figures is the time the controls spend placing entries in sorted order.
void startUp(benchmark::State& state, bool sorted) {
    static Folder folder;
    long entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controls::ScriptedHost host;
        auto program = std::make_unique<app::Program>(host, folder.path);
        auto main = std::make_unique<app::FrmMain>(*program, program->screen());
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
        entries = main->Combo2.listCount() + main->List1(1).listCount();
        program->startUp.Db.close();
        main.reset();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["officer_and_activity_entries"] = static_cast<double>(entries);
}
void BM_StartUp(benchmark::State& state) {
    startUp(state, true);
}
void BM_StartUpUnsortedControls(benchmark::State& state) {
    startUp(state, false);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartUpUnsortedControls)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
