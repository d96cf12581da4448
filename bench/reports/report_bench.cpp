// The report program's runs to PDF, headless: the field report of a case with 10 rows in every
// section, and the activity report over 10,000 cases; each (reading the hand-off and case tables
// into the report's content, then drawing the pages into the PDF) beside the floor of the same
// reads done by plain SQLite statements, timed in turn in every iteration. Goals: under 1 s and
// 5 s.
#include "bench/support/case_rows.h"
#include "bench/support/generated_file.h"
#include "bench/support/sqlite_checked.h"
#include "db/schema.h"
#include "platform/dao/database.h"
#include "reportapp/report_content.h"
#include "reportapp/report_pages.h"

#include <QApplication>
#include <QPrinter>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Seconds elapsed since `t`, as a double.
double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

using benchsupport::exec;

// Reference rows, the field case with 10 rows in every section, and `cases` cases of March 2010
// with an activity, an agency and a location each; the hand-off tables set for `macro`.
void fill(const fs::path& file, int cases) {
    const benchsupport::PlainFile plain(file, true);
    sqlite3* db = plain.handle();
    // One transaction covers the whole fill, so the many inserts commit once.
    exec(db, "BEGIN");
    const char* oneColumn[] = {"TblState",       "TblColors",
                               "TblMake",        "TblModel",
                               "TblBodyStyle",   "TblCurrencyType",
                               "TblAreaType",    "TblGeneralConditions",
                               "TblDirections",  "TblLightingConditions",
                               "TblTemperature", "TblTerrain",
                               "TblWindType"};
    // Each one-column lookup table gets ten rows named after the table, for example "TblState 3",
    // with the key given as NULL.
    for (const char* t : oneColumn)
        for (int i = 1; i <= 10; ++i)
            exec(db, std::string("INSERT INTO ") + t + " VALUES (NULL, '" + t + " " +
                         std::to_string(i) + "')");
    // Ten rows in each multi-column table, matching the values 1 to 10 that the section rows below
    // use.
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        exec(db, "INSERT INTO TblAgency VALUES (NULL, 'Agency " + n + "', 'ORI" + n + "')");
        exec(db, "INSERT INTO TblActivity VALUES (NULL, 'A" + n + "', 'Activity " + n + "')");
        exec(db, "INSERT INTO TblDrugs VALUES (NULL, 'Drug " + n + "', 10, 'grams')");
        exec(db, "INSERT INTO TblParaphernalia VALUES (NULL, 'Kind " + n + "', 5, 'each')");
        exec(db, "INSERT INTO TblViolations VALUES (NULL, '29" + n + "', 'Violation " + n + "')");
        exec(db, "INSERT INTO TblOfficer VALUES (NULL, 1, 'Ofc', '" + n + "', 'Officer " + n +
                     "', 'pw')");
    }
    exec(db, "INSERT INTO TblCanine (\"Canine ID\", \"Canine Name\", \"Breed\", \"DOB\", \"Sex\", "
             "\"Primary Handler Name\") VALUES (1, 'Rex', 'Shepherd', '01/01/2015', 'Male', 2)");
    // FIELD-1 is dated January 2020, outside the March 2010 range of the activity hand-off.
    exec(db, "INSERT INTO TblGeneralInfo VALUES (NULL, 'FIELD-1', '01/15/2020', '0800', '0900', "
             "'0', '1', '1', '0', '1', '0', 1)");
    // A subquery for FIELD-1's record id, placed into each section insert so its rows attach
    // without knowing which id was assigned.
    const std::string field = "(SELECT \"Record ID\" FROM TblGeneralInfo WHERE \"CAD Number\" = "
                              "'FIELD-1')";
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        for (const char* t :
             {"TblActivityInfo", "TblAgencyInfo", "TblAreaTypeInfo", "TblGeneralConditionsInfo",
              "TblDirectionsInfo", "TblLightingConditionsInfo", "TblTemperatureInfo",
              "TblTerrainInfo", "TblWindTypeInfo"})
            exec(db, std::string("INSERT INTO ") + t + " VALUES (NULL, " + field + ", " + n + ")");
        exec(db, "INSERT INTO TblLocationInfo VALUES (NULL, " + field + ", 'Place " + n +
                     "', '1 Main', '', '', 'Dayton', " + n + ", '45402')");
        exec(db, "INSERT INTO TblVehicleInfo VALUES (NULL, " + field + ", '2001', " + n + ", " + n +
                     ", " + n + ", " + n + ", 'LIC" + n + "', " + n + ", '2019', 'VIN" + n + "')");
        exec(db, "INSERT INTO TblSuspectInfo VALUES (NULL, " + field + ", 'Doe" + n +
                     "', 'John', 'Q', '01/01/1980', 'DL', " + n + ", '123', '1', '0', '1', '0', " +
                     n + ", " + n + ", " + n + ", 'CIT')");
        exec(db, "INSERT INTO TblDrugInfo VALUES (NULL, " + field + ", " + n +
                     ", 1.5, NULL, 15, "
                     "'Trunk')");
        exec(db, "INSERT INTO TblParaphernaliaInfo VALUES (NULL, " + field + ", " + n +
                     ", 2, 10, 'Seat')");
        exec(db, "INSERT INTO TblCurrencyInfo VALUES (NULL, " + field + ", " + n +
                     ", 1, 100, 'Wallet')");
        exec(db, "INSERT INTO TblConfiscatedInfo VALUES (NULL, " + field + ", 'Item " + n +
                     "', 1, 20)");
        exec(db, "INSERT INTO tblNarrativeInfo VALUES (NULL, " + field + ", 'Narrative line " + n +
                     " of the search, with a few more words to wrap.')");
        exec(db, "INSERT INTO TblMissingPersonInfo VALUES (NULL, " + field + ", 'Smith" + n +
                     "', 'Anna', '', '01/01/1990', '0', '1', 'W', '5-6', 130, " + n + ", " + n +
                     ", '01/14/2020', 'Park', 'Coat')");
    }
    // A recursive CTE makes `cases` cases in one statement, named "M-1", "M-2" and so on. The day
    // is 1 + i % 28: i = 27 gives 03/28/2010 and i = 28 gives 03/01/2010. The flag columns are '1'
    // when i is a multiple of 3 and when i is even.
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 std::to_string(cases) +
                 ") INSERT INTO TblGeneralInfo SELECT NULL, 'M-' || i, '03/' || "
                 "printf('%02d', 1 + i % 28) || '/2010', '0600', '0700', '0', '1', "
                 "CASE WHEN i % 3 = 0 THEN '1' ELSE '0' END, '0', "
                 "CASE WHEN i % 2 = 0 THEN '1' ELSE '0' END, '0', 1 FROM n");
    // One activity row per generated case, with its value 1 + record id % 10 staying within 1 to
    // 10 (record 25 gives 6). The LIKE filter leaves FIELD-1's rows untouched.
    exec(db, "INSERT INTO TblActivityInfo SELECT NULL, \"Record ID\", 1 + \"Record ID\" % 10 FROM "
             "TblGeneralInfo WHERE \"CAD Number\" LIKE 'M-%'");
    exec(db, "INSERT INTO TblAgencyInfo SELECT NULL, \"Record ID\", 1 + \"Record ID\" % 10 FROM "
             "TblGeneralInfo WHERE \"CAD Number\" LIKE 'M-%'");
    // One location row per generated case, each in Dayton.
    exec(db, "INSERT INTO TblLocationInfo SELECT NULL, \"Record ID\", 'Place ' || \"Record ID\", "
             "'', '', '', 'Dayton', 1, '' FROM TblGeneralInfo WHERE \"CAD Number\" LIKE 'M-%'");
    exec(db, "COMMIT");
}

// Sets the hand-off tables. For the field report it names FIELD-1 alone; otherwise it names every
// "M-" case with the range March 1 to 31, 2010. Both tables are emptied first, so a run that
// follows another on the same file keeps only its own hand-off.
void handOff(const fs::path& file, bool field) {
    const benchsupport::PlainFile plain(file, true);
    sqlite3* db = plain.handle();
    exec(db, "BEGIN; DELETE FROM tblPrintReport; DELETE FROM tblSearchDates;");
    if (field)
        exec(db, "INSERT INTO tblPrintReport VALUES ('FIELD-1')");
    else
        exec(db, "INSERT INTO tblPrintReport SELECT \"CAD Number\" FROM TblGeneralInfo WHERE "
                 "\"CAD Number\" LIKE 'M-%'; INSERT INTO tblSearchDates VALUES ('03/01/2010', "
                 "'03/31/2010');");
    exec(db, "COMMIT");
}

// The floor: the same rows read by plain statements, every value touched; the rows read.
long long floorRead(const fs::path& file, const std::vector<std::string>& queries) {
    // The file is opened anew in each call, so the cost of opening it is part of the floor.
    const benchsupport::PlainFile db(file, false);
    long long rows = 0;
    std::size_t bytes = 0;
    for (const std::string& q : queries) {
        benchsupport::PlainStatement st(db.handle(), q);
        while (st.step()) {
            ++rows;
            // Every column's byte count is added up and passed to DoNotOptimize, so each value is
            // fetched and the reads are not skipped.
            for (int i = 0; i < st.columns(); ++i)
                bytes += st.bytes(i);
        }
        st.finalize();
    }
    benchmark::DoNotOptimize(bytes);
    // The total row count across all queries; 0 means nothing was read.
    return rows;
}

// A file with the reference rows, the field case and 10,000 cases of March 2010.
const fs::path& filledFile() {
    // Built once per process in a folder named with the process id: an empty file from the schema,
    // then the fill with 10,000 cases. Both benchmarks share it, and main removes the folder.
    static const fs::path file = [] {
        const fs::path folder =
            fs::temp_directory_path() / ("trelmor-report-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const fs::path f = folder / "DazeDorezuru.MDB";
        dao::createDatabase(f, db::trelmorSchema());
        fill(f, 10000);
        return f;
    }();
    return file;
}

// Reads and draws `macro` into a PDF, beside the floor's reads, in every iteration.
void reportAgainstFloor(benchmark::State& state, reportapp::Macro macro,
                        const std::vector<std::string>& floorQueries, double goalMs) {
    const fs::path& file = filledFile();
    // The hand-off is set before the loop because both benchmarks share the file, so each one must
    // set its own.
    handOff(file, macro == reportapp::Macro::FieldReport);
    const fs::path pdf = file.parent_path() / "report.pdf";
    double total = 0, floorTotal = 0, reading = 0;
    long long rows = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const reportapp::ReportContent content = reportapp::loadContent(file, macro);
        reading += since(start);
        // A new printer in each iteration, so each draw writes a fresh PDF to the same path.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        reportapp::drawReport(content, printer);
        // Measured from the same start as `reading`, so the figure covers both reading and
        // drawing; `reading` is also kept apart as its own counter.
        const double figure = since(start);
        state.SetIterationTime(figure);
        total += figure;
        start = Clock::now();
        // The floor is timed after the figure is set, so it never enters the manual iteration
        // time.
        rows = floorRead(file, floorQueries);
        floorTotal += since(start);
    }
    // A floor that read no rows would give an empty comparison, so the run is marked as failed.
    if (rows == 0)
        state.SkipWithError("the floor read nothing");
    // Averaged over iterations: for example, 0.4 s of reading over 5 iterations shows as 80 ms.
    state.counters["reading_ms"] =
        benchmark::Counter(reading * 1000, benchmark::Counter::kAvgIterations);
    state.counters["floor_rows"] = static_cast<double>(rows);
    // The size of the PDF written by the last iteration.
    state.counters["pdf_KB"] = static_cast<double>(fs::file_size(pdf)) / 1024;
    benchsupport::reportAgainstFloor(state, total, floorTotal, goalMs);
}

void BM_FieldReportTenRowsEverywhere(benchmark::State& state) {
    std::vector<std::string> reads{"SELECT * FROM TblGeneralInfo WHERE \"CAD Number\" = "
                                   "'FIELD-1'"};
    // FIELD-1 is taken as record 1, since it is the first general row the fill inserts; its rows
    // in thirteen section tables are read.
    for (const char* t :
         {"TblActivityInfo", "TblAgencyInfo", "TblLocationInfo", "TblVehicleInfo", "TblSuspectInfo",
          "TblDrugInfo", "TblParaphernaliaInfo", "TblCurrencyInfo", "TblConfiscatedInfo",
          "tblNarrativeInfo", "TblMissingPersonInfo", "TblAreaTypeInfo", "TblWindTypeInfo"})
        reads.push_back(std::string("SELECT * FROM ") + t + " WHERE \"Report ID\" = 1");
    reportAgainstFloor(state, reportapp::Macro::FieldReport, reads, 1000);
}
// Five iterations, timed by hand, each pairing the report with its floor.
BENCHMARK(BM_FieldReportTenRowsEverywhere)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_ActivityReport10000Cases(benchmark::State& state) {
    // Restricts a section's rows to the cases named in tblPrintReport.
    const std::string handed = " WHERE \"Report ID\" IN (SELECT g.\"Record ID\" FROM "
                               "TblGeneralInfo g JOIN tblPrintReport p USING (\"CAD Number\"))";
    reportAgainstFloor(
        state, reportapp::Macro::SummaryReport,
        {"SELECT g.* FROM TblGeneralInfo g JOIN tblPrintReport p USING (\"CAD Number\")",
         "SELECT * FROM TblActivityInfo" + handed, "SELECT * FROM TblLocationInfo" + handed},
        5000);
}
BENCHMARK(BM_ActivityReport10000Cases)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

// Falls back to the offscreen platform when none is set, so the QPrinter drawing needs no display.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Initialize strips the benchmark flags from argc and argv before QApplication reads them.
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code form means a failed removal does not throw at exit.
    fs::remove_all(filledFile().parent_path(), ec);
    return 0;
}
