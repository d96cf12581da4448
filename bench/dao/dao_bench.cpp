// The record-set layer against plain SQLite on a database of 100,000 cases with three section
// rows each: a canine's cases as a dynaset and as a forward-only set walked row by row, a Seek
// by CAD number, adding
// 10,000 section rows with and without a transaction (and inside one that is rolled back, to
// see AddNew's own cost beside plain prepared INSERTs).
#include "bench/support/sqlite_checked.h"
#include "platform/dao/database.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using dao::FieldType;

namespace {

// Builds one SQLite file per run with the layer's schema and fills it through plain prepared
// INSERTs, then times pairs of benchmarks: the dao Recordset walking, seeking and adding rows,
// each beside the same work done through PlainStatement. Every benchmark opens its own connection
// to the file that benchFile creates on first use. The read benchmarks only touch tblGeneralInfo.
// The add benchmarks write tblVehicleInfo, and only the committing ones leave rows behind.
constexpr int kCases = 100000;
// Cases go to canines round-robin (i % 50), so each canine gets 100000 / 50 = 2000 cases, the
// count the walks expect.
constexpr int kCanines = 50;

// The CAD Number index is the one BM_Dao_SeekCad selects by name, and the Canine ID column is the
// one the canine query filters on.
dao::SchemaDef benchSchema() {
    dao::TableDef header{"tblGeneralInfo",
                         {{"Record ID", FieldType::Long, 0, true},
                          {"CAD Number", FieldType::Text, 15},
                          {"Date", FieldType::Text, 10},
                          {"Start Time", FieldType::Text, 4},
                          {"End Time", FieldType::Text, 4},
                          {"Positive Search", FieldType::Text, 1},
                          {"Canine ID", FieldType::Long}},
                         {{"PrimaryKey", {"Record ID"}, true, true},
                          {"CAD Number", {"CAD Number"}, true},
                          {"Canine ID", {"Canine ID"}}},
                         {}};
    dao::TableDef section{"tblVehicleInfo",
                          {{"Record ID", FieldType::Long, 0, true},
                           {"Report ID", FieldType::Long},
                           {"License Number", FieldType::Text, 20},
                           {"Make", FieldType::Long}},
                          {{"PrimaryKey", {"Record ID"}, true, true}, {"Report ID", {"Report ID"}}},
                          {}};
    return {header, section};
}

// The offset keeps every number the same width, so text order matches numeric order: cad(42) is
// "C1000042" and cad(99999) is "C1099999".
std::string cad(int i) {
    return "C" + std::to_string(1000000 + i);
}

using benchsupport::expectCount;
using benchsupport::PlainFile;
using benchsupport::PlainStatement;

// The folder of the generated database, removed when the run ends.
struct BenchFolder {
    // The process id in the name keeps concurrent runs apart, and the constructor first clears
    // anything left under the same name.
    fs::path path = fs::temp_directory_path() / ("trelmor-dao-bench-" + std::to_string(::getpid()));
    BenchFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchFolder() {
        // This uses the error_code overload, so a failed removal cannot throw out of the
        // destructor at exit.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The generated database, written once per run with plain SQLite for speed.
const fs::path& benchFile() {
    // Function-local statics are built once, on the first call. The folder is constructed before
    // the file and destroyed after it, so the file's folder outlives every use.
    static BenchFolder folder;
    static fs::path file = [] {
        fs::path f = folder.path / "bench.mdb";
        dao::createDatabase(f, benchSchema());
        const PlainFile file(f);
        sqlite3* db = file.handle();
        // One transaction around all 400,000 INSERTs. Without it, each statement would commit on
        // its own.
        benchsupport::exec(db, "BEGIN");
        PlainStatement h(db, "INSERT INTO tblGeneralInfo VALUES (NULL, ?1, '01/02/2003', '0800', "
                             "'0930', '1', ?2)");
        PlainStatement s(db, "INSERT INTO tblVehicleInfo VALUES (NULL, ?1, ?2, 3)");
        for (int i = 0; i < kCases; ++i) {
            h.bindText(1, cad(i));
            h.bindInt(2, i % kCanines);
            h.run();
            // Each section row takes its case's rowid as its Report ID, three rows per case.
            const auto id = sqlite3_last_insert_rowid(db);
            for (int k = 0; k < 3; ++k) {
                s.bindInt(1, id);
                s.bindText(2, "LIC" + std::to_string(k));
                s.run();
            }
        }
        benchsupport::exec(db, "COMMIT");
        return f;
    }();
    return file;
}

// The plain side opens its connection as the layer does: one thread per connection, so
// without SQLite's per-call locking.
PlainFile openPlain(bool readWrite = true) {
    // Each call opens a fresh connection, read-write unless asked otherwise.
    return PlainFile(benchFile(), readWrite);
}

// The cases of each canine: every canine has as many.
constexpr long kCasesPerCanine = kCases / kCanines;

// The canine number is spliced into the text rather than bound, so every call builds a new SQL
// string.
std::string canineQuery(int canine) {
    return "SELECT tblGeneralInfo.[Record ID], tblGeneralInfo.[CAD Number], tblGeneralInfo.Date, "
           "tblGeneralInfo.[Start Time], tblGeneralInfo.[End Time], tblGeneralInfo.[Positive "
           "Search], tblGeneralInfo.[Canine ID]  From tblGeneralInfo WHERE "
           "(((tblGeneralInfo.[Canine ID])=" +
           std::to_string(canine) + "));";
}

void walk(benchmark::State& state, int type) {
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    int canine = 0;
    for (auto _ : state) {
        // canine++ % kCanines cycles through all 50 canines, so back-to-back iterations read
        // different rows. Opening and closing the set are both inside the timed loop.
        dao::Recordset rs = db.openRecordset(canineQuery(canine++ % kCanines), type);
        long n = 0;
        // Every row reads all seven fields; DoNotOptimize keeps the reads from being dropped.
        for (; !rs.eof(); rs.moveNext(), ++n)
            for (int f = 0; f < 7; ++f)
                benchmark::DoNotOptimize(rs.fields(f).value());
        rs.close();
        // This checks that the walk saw all 2000 of the canine's cases.
        expectCount(n, kCasesPerCanine, "rows walked");
    }
}

void BM_Dao_CanineDynasetWalk(benchmark::State& state) {
    walk(state, dao::dbOpenDynaset);
}

void BM_Dao_CanineForwardOnlyWalk(benchmark::State& state) {
    walk(state, dao::dbOpenForwardOnly);
}

void BM_Plain_CanineSelectWalk(benchmark::State& state) {
    const PlainFile db = openPlain();
    int canine = 0;
    for (auto _ : state) {
        // The statement is prepared inside the loop, so preparation is timed just as the dao
        // side's open is.
        PlainStatement s(db.handle(),
                         "SELECT \"Record ID\", \"CAD Number\", Date, \"Start Time\", \"End "
                         "Time\", \"Positive Search\", \"Canine ID\" FROM tblGeneralInfo "
                         "WHERE \"Canine ID\" = ?1");
        s.bindInt(1, canine++ % kCanines);
        long n = 0;
        for (; s.step(); ++n)
            for (int f = 0; f < 7; ++f) {
                // Text columns are copied into a std::string, and every other column is read as an
                // integer.
                if (sqlite3_column_type(s.handle(), f) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(std::string(s.text(f)));
                else
                    benchmark::DoNotOptimize(s.integer(f));
            }
        expectCount(n, kCasesPerCanine, "rows walked");
    }
}

void BM_Dao_SeekCad(benchmark::State& state) {
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    dao::Recordset rs = db.openRecordset("TblGeneralInfo", dao::dbOpenTable);
    rs.setIndex("CAD Number");
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 100000, so the sequence visits every key before repeating.
        // For example, 7919, 15838, and after thirteen steps 102947 % 100000 = 2947.
        rs.seek("=", cad((i += 7919) % kCases));
        if (rs.noMatch())
            throw std::runtime_error("a case was not found");
        // Fields 0 and 6 are the Record ID and Canine ID of the found row.
        benchmark::DoNotOptimize(rs.fields(0).value());
        benchmark::DoNotOptimize(rs.fields(6).value());
    }
}

void BM_Plain_SeekCad(benchmark::State& state) {
    const PlainFile db = openPlain();
    // The statement is prepared once; each iteration only binds, steps and resets.
    PlainStatement s(db.handle(), "SELECT * FROM tblGeneralInfo WHERE \"CAD Number\" = ?1");
    int i = 0;
    for (auto _ : state) {
        s.bindText(1, cad((i += 7919) % kCases));
        if (!s.step())
            throw std::runtime_error("a case was not found");
        benchmark::DoNotOptimize(s.integer(0));
        benchmark::DoNotOptimize(s.integer(6));
        // Resetting lets the next iteration bind a new key to the same prepared statement.
        s.reset();
    }
}

void BM_Dao_AddSections(benchmark::State& state) {
    // A nonzero argument wraps the 10,000 rows in one transaction; zero begins none.
    bool inTransaction = state.range(0) != 0;
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    for (auto _ : state) {
        // Opening the set is timed within each iteration.
        dao::Recordset rs = db.openRecordset("TblVehicleInfo", dao::dbOpenTable);
        if (inTransaction)
            db.beginTrans();
        for (int i = 0; i < 10000; ++i) {
            rs.addNew();
            // Field indexes 1 to 3 follow the table's column order: Report ID, License Number,
            // Make. Report IDs 1 to 10000 name existing cases.
            rs.fields(1).setValue(i + 1);
            rs.fields(2).setValue("NEW" + std::to_string(i));
            rs.fields(3).setValue(5);
            rs.update();
        }
        if (inTransaction)
            db.commitTrans();
        rs.close();
    }
}

// 10,000 section rows through one prepared INSERT, each checked.
void insertSections(PlainStatement& insert) {
    // Binds the same values as the dao side, so both tables receive identical rows.
    for (int i = 0; i < 10000; ++i) {
        insert.bindInt(1, i + 1);
        insert.bindText(2, "NEW" + std::to_string(i));
        insert.bindInt(3, 5);
        insert.run();
    }
}

void BM_Plain_AddSections(benchmark::State& state) {
    bool inTransaction = state.range(0) != 0;
    const PlainFile db = openPlain();
    PlainStatement s(db.handle(), "INSERT INTO tblVehicleInfo VALUES (NULL, ?1, ?2, ?3)");
    for (auto _ : state) {
        if (inTransaction)
            benchsupport::exec(db.handle(), "BEGIN");
        // The change-count difference counts only this connection's inserts, which must be exactly
        // 10,000.
        const auto before = sqlite3_total_changes64(db.handle());
        insertSections(s);
        expectCount(sqlite3_total_changes64(db.handle()) - before, 10000, "rows added");
        if (inTransaction)
            benchsupport::exec(db.handle(), "COMMIT");
    }
}

// The cost of AddNew itself: 10,000 rows added through one table-type set inside a transaction
// that is rolled back, so the table is the same for every iteration; beside it the floor, the
// same rows through one prepared INSERT, rolled back too.
void BM_Dao_AddNewRolledBack(benchmark::State& state) {
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    dao::Recordset rs = db.openRecordset("TblVehicleInfo", dao::dbOpenTable);
    for (auto _ : state) {
        // Each iteration rolls back, so every one starts from the same table.
        db.beginTrans();
        for (int i = 0; i < 10000; ++i) {
            rs.addNew();
            rs.fields(1).setValue(i + 1);
            rs.fields(2).setValue("NEW" + std::to_string(i));
            rs.fields(3).setValue(5);
            rs.update();
        }
        // The rollback undoes every row added in this iteration.
        db.rollback();
    }
}

void BM_Plain_InsertRolledBack(benchmark::State& state) {
    const PlainFile db = openPlain();
    PlainStatement s(db.handle(), "INSERT INTO tblVehicleInfo VALUES (NULL, ?1, ?2, ?3)");
    for (auto _ : state) {
        benchsupport::exec(db.handle(), "BEGIN");
        const auto before = sqlite3_total_changes64(db.handle());
        insertSections(s);
        expectCount(sqlite3_total_changes64(db.handle()) - before, 10000, "rows added");
        // Same rollback as the dao side, which keeps the plain floor comparable.
        benchsupport::exec(db.handle(), "ROLLBACK");
    }
}

} // namespace

// Benchmarks run in registration order, so the committing AddSections runs, which grow
// tblVehicleInfo for good, are registered last.
BENCHMARK(BM_Dao_CanineDynasetWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_CanineForwardOnlyWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_CanineSelectWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_SeekCad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_SeekCad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dao_AddNewRolledBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_InsertRolledBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_AddSections)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_AddSections)->Arg(1)->Unit(benchmark::kMillisecond);
// Without a transaction every row commits separately, so these runs are pinned to a single
// iteration.
BENCHMARK(BM_Dao_AddSections)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_AddSections)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
