// The report program's runs to PDF, headless: the field report of a case with 10 rows in every
// section, and the activity report over 10,000 cases; each timed as reading (the hand-off and
// case tables into the report's content) and drawing (the pages into the PDF), beside the floor
// of the same reads done by hand-written SQLite statements. Goals: under 1 s and 5 s in all.
#include "db/schema.h"
#include "platform/dao/database.h"
#include "reportapp/report_content.h"
#include "reportapp/report_pages.h"

#include <QApplication>
#include <QPrinter>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : "?");
        std::exit(1);
    }
}

// Reference rows, the field case with 10 rows in every section, and `cases` cases of March 2010
// with an activity, an agency and a location each; the hand-off tables set for `macro`.
void fill(const fs::path& file, int cases) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    exec(db, "BEGIN");
    const char* oneColumn[] = {"TblState",       "TblColors",
                               "TblMake",        "TblModel",
                               "TblBodyStyle",   "TblCurrencyType",
                               "TblAreaType",    "TblGeneralConditions",
                               "TblDirections",  "TblLightingConditions",
                               "TblTemperature", "TblTerrain",
                               "TblWindType"};
    for (const char* t : oneColumn)
        for (int i = 1; i <= 10; ++i)
            exec(db, std::string("INSERT INTO ") + t + " VALUES (NULL, '" + t + " " +
                         std::to_string(i) + "')");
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
    exec(db, "INSERT INTO TblGeneralInfo VALUES (NULL, 'FIELD-1', '01/15/2020', '0800', '0900', "
             "'0', '1', '1', '0', '1', '0', 1)");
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
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 std::to_string(cases) +
                 ") INSERT INTO TblGeneralInfo SELECT NULL, 'M-' || i, '03/' || "
                 "printf('%02d', 1 + i % 28) || '/2010', '0600', '0700', '0', '1', "
                 "CASE WHEN i % 3 = 0 THEN '1' ELSE '0' END, '0', "
                 "CASE WHEN i % 2 = 0 THEN '1' ELSE '0' END, '0', 1 FROM n");
    exec(db, "INSERT INTO TblActivityInfo SELECT NULL, \"Record ID\", 1 + \"Record ID\" % 10 FROM "
             "TblGeneralInfo WHERE \"CAD Number\" LIKE 'M-%'");
    exec(db, "INSERT INTO TblAgencyInfo SELECT NULL, \"Record ID\", 1 + \"Record ID\" % 10 FROM "
             "TblGeneralInfo WHERE \"CAD Number\" LIKE 'M-%'");
    exec(db, "INSERT INTO TblLocationInfo SELECT NULL, \"Record ID\", 'Place ' || \"Record ID\", "
             "'', '', '', 'Dayton', 1, '' FROM TblGeneralInfo WHERE \"CAD Number\" LIKE 'M-%'");
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void handOff(const fs::path& file, bool field) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    exec(db, "BEGIN; DELETE FROM tblPrintReport; DELETE FROM tblSearchDates;");
    if (field)
        exec(db, "INSERT INTO tblPrintReport VALUES ('FIELD-1')");
    else
        exec(db, "INSERT INTO tblPrintReport SELECT \"CAD Number\" FROM TblGeneralInfo WHERE "
                 "\"CAD Number\" LIKE 'M-%'; INSERT INTO tblSearchDates VALUES ('03/01/2010', "
                 "'03/31/2010');");
    exec(db, "COMMIT");
    sqlite3_close(db);
}

// The floor: the same rows read by hand-written statements, values touched.
double floorRead(const fs::path& file, const std::vector<std::string>& queries) {
    const auto t = Clock::now();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::size_t bytes = 0;
    for (const std::string& q : queries) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(st, i));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    const double s = since(t);
    if (bytes == 0)
        std::fprintf(stderr, "the floor read nothing\n");
    return s;
}

void run(const char* name, const fs::path& file, reportapp::Macro macro, const fs::path& pdf,
         const std::vector<std::string>& floorQueries) {
    const auto t0 = Clock::now();
    const reportapp::ReportContent content = reportapp::loadContent(file, macro);
    const double reading = since(t0);
    const auto t1 = Clock::now();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    reportapp::drawReport(content, printer);
    const double drawing = since(t1);
    std::printf("%-40s reading %7.3f s  drawing %7.3f s  total %7.3f s  | hand-written SQLite "
                "reads %7.3f s  (%lld bytes of PDF)\n",
                name, reading, drawing, reading + drawing, floorRead(file, floorQueries),
                static_cast<long long>(fs::file_size(pdf)));
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path folder =
        fs::temp_directory_path() / ("trelmor-report-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "DazeDorezuru.MDB";
    dao::createDatabase(file, db::trelmorSchema());
    fill(file, 10000);

    handOff(file, true);
    std::vector<std::string> fieldReads{"SELECT * FROM TblGeneralInfo WHERE \"CAD Number\" = "
                                        "'FIELD-1'"};
    for (const char* t :
         {"TblActivityInfo", "TblAgencyInfo", "TblLocationInfo", "TblVehicleInfo", "TblSuspectInfo",
          "TblDrugInfo", "TblParaphernaliaInfo", "TblCurrencyInfo", "TblConfiscatedInfo",
          "tblNarrativeInfo", "TblMissingPersonInfo", "TblAreaTypeInfo", "TblWindTypeInfo"})
        fieldReads.push_back(std::string("SELECT * FROM ") + t + " WHERE \"Report ID\" = 1");
    run("field report, 10 rows in every section", file, reportapp::Macro::FieldReport,
        folder / "field.pdf", fieldReads);

    handOff(file, false);
    const std::string handed = " WHERE \"Report ID\" IN (SELECT g.\"Record ID\" FROM "
                               "TblGeneralInfo g JOIN tblPrintReport p USING (\"CAD Number\"))";
    run("activity report, 10,000 cases", file, reportapp::Macro::SummaryReport,
        folder / "summary.pdf",
        {"SELECT g.* FROM TblGeneralInfo g JOIN tblPrintReport p USING (\"CAD Number\")",
         "SELECT * FROM TblActivityInfo" + handed, "SELECT * FROM TblLocationInfo" + handed});
    fs::remove_all(folder);
    return 0;
}
