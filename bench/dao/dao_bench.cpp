// The record-set layer against plain SQLite on a database of 100,000 cases with three section
// rows each: a canine's cases as a dynaset walked row by row, a Seek by CAD number, adding
// 10,000 section rows with and without a transaction (and inside one that is rolled back, to
// see AddNew's own cost beside plain prepared INSERTs), and compaction.
#include "platform/dao/database.h"
#include "platform/dao/maintenance.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using dao::FieldType;

namespace {

constexpr int kCases = 100000;
constexpr int kCanines = 50;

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

std::string cad(int i) {
    return "C" + std::to_string(1000000 + i);
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The folder of the generated database, removed when the run ends.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("trelmor-dao-bench-" + std::to_string(::getpid()));
    BenchFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The generated database, written once per run with plain SQLite for speed.
const fs::path& benchFile() {
    static BenchFolder folder;
    static fs::path file = [] {
        fs::path f = folder.path / "bench.mdb";
        dao::createDatabase(f, benchSchema());
        sqlite3* db = nullptr;
        sqlite3_open(f.c_str(), &db);
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt* h = nullptr;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tblGeneralInfo VALUES (NULL, ?1, '01/02/2003', '0800', "
                           "'0930', '1', ?2)",
                           -1, &h, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO tblVehicleInfo VALUES (NULL, ?1, ?2, 3)", -1, &s,
                           nullptr);
        for (int i = 0; i < kCases; ++i) {
            std::string c = cad(i);
            sqlite3_bind_text(h, 1, c.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(h, 2, i % kCanines);
            check(sqlite3_step(h), db);
            sqlite3_reset(h);
            auto id = sqlite3_last_insert_rowid(db);
            for (int k = 0; k < 3; ++k) {
                sqlite3_bind_int64(s, 1, id);
                sqlite3_bind_text(s, 2, ("LIC" + std::to_string(k)).c_str(), -1, SQLITE_TRANSIENT);
                check(sqlite3_step(s), db);
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(h);
        sqlite3_finalize(s);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
        return f;
    }();
    return file;
}

// The plain side opens its connection as the layer does: one thread per connection, so
// without SQLite's per-call locking.
sqlite3* openPlain(int flags = SQLITE_OPEN_READWRITE) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(benchFile().c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return db;
}

std::string canineQuery(int canine) {
    return "SELECT tblGeneralInfo.[Record ID], tblGeneralInfo.[CAD Number], tblGeneralInfo.Date, "
           "tblGeneralInfo.[Start Time], tblGeneralInfo.[End Time], tblGeneralInfo.[Positive "
           "Search], tblGeneralInfo.[Canine ID]  From tblGeneralInfo WHERE "
           "(((tblGeneralInfo.[Canine ID])=" +
           std::to_string(canine) + "));";
}

void BM_Dao_CanineDynasetWalk(benchmark::State& state) {
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    int canine = 0;
    for (auto _ : state) {
        dao::Recordset rs = db.openRecordset(canineQuery(canine++ % kCanines), dao::dbOpenDynaset);
        rs.moveLast();
        rs.moveFirst();
        long n = rs.recordCount();
        for (long i = 0; i < n; ++i) {
            for (int f = 0; f < 7; ++f)
                benchmark::DoNotOptimize(rs.fields(f).value());
            rs.moveNext();
        }
        rs.close();
    }
}

void BM_Plain_CanineSelectWalk(benchmark::State& state) {
    sqlite3* db = openPlain();
    int canine = 0;
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT \"Record ID\", \"CAD Number\", Date, \"Start Time\", \"End "
                           "Time\", \"Positive Search\", \"Canine ID\" FROM tblGeneralInfo "
                           "WHERE \"Canine ID\" = ?1",
                           -1, &s, nullptr);
        sqlite3_bind_int(s, 1, canine++ % kCanines);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int f = 0; f < 7; ++f) {
                if (sqlite3_column_type(s, f) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, f))));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int(s, f));
            }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
}

void BM_Dao_SeekCad(benchmark::State& state) {
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    dao::Recordset rs = db.openRecordset("TblGeneralInfo", dao::dbOpenTable);
    rs.setIndex("CAD Number");
    int i = 0;
    for (auto _ : state) {
        rs.seek("=", cad((i += 7919) % kCases));
        benchmark::DoNotOptimize(rs.fields(0).value());
        benchmark::DoNotOptimize(rs.fields(6).value());
    }
}

void BM_Plain_SeekCad(benchmark::State& state) {
    sqlite3* db = openPlain();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM tblGeneralInfo WHERE \"CAD Number\" = ?1", -1, &s,
                       nullptr);
    int i = 0;
    for (auto _ : state) {
        std::string c = cad((i += 7919) % kCases);
        sqlite3_bind_text(s, 1, c.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int(s, 0));
            benchmark::DoNotOptimize(sqlite3_column_int(s, 6));
        }
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
}

void BM_Dao_AddSections(benchmark::State& state) {
    bool inTransaction = state.range(0) != 0;
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    for (auto _ : state) {
        dao::Recordset rs = db.openRecordset("TblVehicleInfo", dao::dbOpenTable);
        if (inTransaction)
            db.beginTrans();
        for (int i = 0; i < 10000; ++i) {
            rs.addNew();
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

void BM_Plain_AddSections(benchmark::State& state) {
    bool inTransaction = state.range(0) != 0;
    sqlite3* db = openPlain();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tblVehicleInfo VALUES (NULL, ?1, ?2, ?3)", -1, &s, nullptr);
    for (auto _ : state) {
        if (inTransaction)
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < 10000; ++i) {
            std::string lic = "NEW" + std::to_string(i);
            sqlite3_bind_int(s, 1, i + 1);
            sqlite3_bind_text(s, 2, lic.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 3, 5);
            check(sqlite3_step(s), db);
            sqlite3_reset(s);
        }
        if (inTransaction)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// The cost of AddNew itself: 10,000 rows added through one table-type set inside a transaction
// that is rolled back, so the table is the same for every iteration; beside it the floor, the
// same rows through one prepared INSERT, rolled back too.
void BM_Dao_AddNewRolledBack(benchmark::State& state) {
    dao::Database db = dao::Workspace().openDatabase(benchFile());
    dao::Recordset rs = db.openRecordset("TblVehicleInfo", dao::dbOpenTable);
    for (auto _ : state) {
        db.beginTrans();
        for (int i = 0; i < 10000; ++i) {
            rs.addNew();
            rs.fields(1).setValue(i + 1);
            rs.fields(2).setValue("NEW" + std::to_string(i));
            rs.fields(3).setValue(5);
            rs.update();
        }
        db.rollback();
    }
}

void BM_Plain_InsertRolledBack(benchmark::State& state) {
    sqlite3* db = openPlain();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tblVehicleInfo VALUES (NULL, ?1, ?2, ?3)", -1, &s, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < 10000; ++i) {
            std::string lic = "NEW" + std::to_string(i);
            sqlite3_bind_int(s, 1, i + 1);
            sqlite3_bind_text(s, 2, lic.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 3, 5);
            check(sqlite3_step(s), db);
            sqlite3_reset(s);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
}

void BM_Dao_Compact(benchmark::State& state) {
    fs::path dst = benchFile().parent_path() / "compacted.mdb";
    for (auto _ : state) {
        fs::remove(dst);
        dao::compactDatabase(benchFile(), dst);
    }
    fs::remove(dst);
}

void BM_Plain_VacuumInto(benchmark::State& state) {
    fs::path dst = benchFile().parent_path() / "vacuumed.mdb";
    sqlite3* db = openPlain(SQLITE_OPEN_READONLY);
    for (auto _ : state) {
        fs::remove(dst);
        check(sqlite3_exec(db, ("VACUUM INTO '" + dst.string() + "'").c_str(), nullptr, nullptr,
                           nullptr),
              db);
    }
    sqlite3_close(db);
    fs::remove(dst);
}

} // namespace

BENCHMARK(BM_Dao_CanineDynasetWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_CanineSelectWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_SeekCad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_SeekCad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dao_AddNewRolledBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_InsertRolledBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_AddSections)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_AddSections)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_AddSections)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_AddSections)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_Compact)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_VacuumInto)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
