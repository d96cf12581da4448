// The program's query and delete texts translated and run on SQLite: each form selects or
// removes the right rows, names and text values match in any letter case, and Like treats
// % and _ in the data as ordinary characters.
#include "memory_db.h"

#include "platform/dao/dialect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using dao::testing::MemoryDb;

// Every text column is COLLATE NOCASE, so "=" ignores letter case. Record IDs follow insertion
// order: in tblGeneralInfo, rows 1 to 7. Row 6 has a NULL Date and row 7 a Date that is not a
// date, both for the date-range cases. tblNotes holds %, _ and a backslash for the Like cases.
const char* const kSchema = R"sql(
CREATE TABLE tblGeneralInfo (
  "Record ID" INTEGER PRIMARY KEY AUTOINCREMENT, "CAD Number" TEXT COLLATE NOCASE,
  "Date" TEXT COLLATE NOCASE, "Start Time" TEXT COLLATE NOCASE, "End Time" TEXT COLLATE NOCASE,
  "Scheduled Search" TEXT COLLATE NOCASE, "Called Out Search" TEXT COLLATE NOCASE,
  "Positive Indication" TEXT COLLATE NOCASE, "Negative Indication" TEXT COLLATE NOCASE,
  "Positive Search" TEXT COLLATE NOCASE, "Negative Search" TEXT COLLATE NOCASE,
  "Canine ID" INTEGER);
INSERT INTO tblGeneralInfo ("CAD Number", "Date", "Positive Indication", "Negative Indication",
                            "Positive Search", "Canine ID") VALUES
  ('K9-001', '03/15/1999', '1', '0', '1', 7),
  ('k9-002', '03/16/1999', '1', '0', '0', 7),
  ('K9-003', '04/01/1999', '0', '1', '1', 7),
  ('K9-004', '03/15/1999', '1', '0', '1', 8),
  ('O''BRIEN-1', '12/31/1998', '0', '0', '1', 7),
  ('K9-006', NULL, '1', '0', '1', 7),
  ('K9-007', 'not a date', '1', '0', '1', 7);
CREATE TABLE tblActivityInfo ("Record ID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Report ID" INTEGER, "Activity ID" INTEGER);
INSERT INTO tblActivityInfo ("Report ID", "Activity ID") VALUES (1, 4), (1, 9), (2, 9), (3, 5);
CREATE TABLE tblDrugInfo ("Record ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Report ID" INTEGER,
  Name INTEGER, Quantity REAL, "Unit Of Measure" TEXT COLLATE NOCASE, Value REAL,
  "Location Found" TEXT COLLATE NOCASE);
INSERT INTO tblDrugInfo ("Report ID", Name, "Location Found") VALUES (1, 5, 'trunk'), (3, 6, 'Glove Box');
CREATE TABLE tblVehicleInfo ("Record ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Report ID" INTEGER,
  Make INTEGER, "License Number" TEXT COLLATE NOCASE);
INSERT INTO tblVehicleInfo ("Report ID", Make, "License Number") VALUES
  (1, 12, 'abc 123'), (2, 12, 'XYZ 9'), (3, 13, 'ABC 123');
CREATE TABLE tblSuspectInfo ("Record ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Report ID" INTEGER,
  "Last Name" TEXT COLLATE NOCASE, "Middle Initial / Name" TEXT COLLATE NOCASE);
INSERT INTO tblSuspectInfo ("Report ID", "Last Name", "Middle Initial / Name") VALUES
  (1, 'O''Brien', 'J'), (2, 'Smith', 'K/L');
CREATE TABLE TblCanine ("Record ID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Canine Name" TEXT COLLATE NOCASE, "Primary Handler Name" INTEGER, "Assistant's Name" INTEGER);
INSERT INTO TblCanine ("Canine Name", "Primary Handler Name", "Assistant's Name") VALUES
  ('Rex', 2, 3), ('Bella', 3, 4);
CREATE TABLE TblOfficer ("Record ID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Last Name" TEXT COLLATE NOCASE, "Agency Name" INTEGER);
INSERT INTO TblOfficer ("Last Name", "Agency Name") VALUES ('Smith', 5), ('Jones', 6);
CREATE TABLE tblPrintReport ("CAD Number" TEXT COLLATE NOCASE);
INSERT INTO tblPrintReport VALUES ('K9-001'), ('K9-002');
CREATE TABLE tblSearchDates ("Start Date" TEXT COLLATE NOCASE, "End Date" TEXT COLLATE NOCASE);
INSERT INTO tblSearchDates VALUES ('01/01/1999', '12/31/1999');
CREATE TABLE tblNotes (Note TEXT COLLATE NOCASE);
INSERT INTO tblNotes VALUES ('100% sure'), ('100 percent'), ('a_b'), ('axb'), ('Brown dog'),
  ('BROWNIE'), ('brow'), ('c:\temp'), ('c:/temp');
)sql";

// SetUp loads the schema, so each test starts from the same rows.
class DialectRun : public ::testing::Test {
protected:
    void SetUp() override { db.exec(kSchema); }

    // ids translates the program's text with translateSql, runs it, and returns the first column
    // of each row.
    std::vector<std::string> ids(const std::string& original) {
        return db.column0(dao::translateSql(original));
    }

    MemoryDb db;
};

// The column list ends with "From tblGeneralInfo " and a trailing blank, so a case only appends
// its WHERE clause.
const std::string kGeneralColumns =
    "SELECT tblGeneralInfo.[Record ID], tblGeneralInfo.[CAD Number], tblGeneralInfo.Date, "
    "tblGeneralInfo.[Start Time], tblGeneralInfo.[End Time], tblGeneralInfo.[Scheduled Search], "
    "tblGeneralInfo.[Called Out Search], tblGeneralInfo.[Positive Indication], "
    "tblGeneralInfo.[Negative Indication], tblGeneralInfo.[Positive Search], "
    "tblGeneralInfo.[Negative Search], tblGeneralInfo.[Canine ID]  From tblGeneralInfo ";

// The same columns with the table name bracketed and spelled "TblGeneralInfo".
const std::string kSearchGeneral =
    "SELECT [TblGeneralInfo].[Record ID], [TblGeneralInfo].[CAD Number], [TblGeneralInfo].[Date], "
    "[TblGeneralInfo].[Start Time], [TblGeneralInfo].[End Time], "
    "[TblGeneralInfo].[Scheduled Search], [TblGeneralInfo].[Called Out Search], "
    "[TblGeneralInfo].[Positive Indication], [TblGeneralInfo].[Negative Indication], "
    "[TblGeneralInfo].[Positive Search], [TblGeneralInfo].[Negative Search], "
    "[TblGeneralInfo].[Canine ID] From [TblGeneralInfo] ";

struct Selection {
    const char* what;
    std::string original;
    // The expected values are sorted, and each case sorts its results before comparing.
    std::vector<std::string> firstColumn; // sorted
};

TEST_F(DialectRun, TheProgramsSelectTextsFindTheirRows) {
    // DateDiff with dates in # signs and ! access; the text ends after "=", so each case appends a
    // Canine ID. For canine 7, rows dated 03/15 and 03/16 fall in the range, 04/01 and 1998 fall
    // outside, and the NULL and non-date rows drop out.
    const std::string dateRange = "SELECT tblGeneralInfo.[CAD Number] From tblGeneralInfo WHERE "
                                  "(((DateDiff('d',#03/15/1999#,[tblGeneralInfo]![Date]))>=0) AND "
                                  "((DateDiff('d',#03/31/1999#,[tblGeneralInfo]![Date]))<=0)) AND "
                                  "tblGeneralInfo.[Canine ID]=";
    // Worked examples: Canine ID 7 matches every row but 4, which belongs to canine 8. Activities
    // 4 or 9 match records 1 to 3. Make 12 with 'ABC 123' matches only 'abc 123', because the
    // other 'ABC 123' is make 13.
    const Selection cases[] = {
        {"case loader, CAD number typed in other letter case",
         kGeneralColumns + "WHERE (((tblGeneralInfo.[CAD Number])='K9-002'));",
         {"2"}},
        {"case loader, value with a doubled apostrophe",
         kGeneralColumns + "WHERE (((tblGeneralInfo.[CAD Number])='o''brien-1'));",
         {"5"}},
        {"case picker, the canine's cases",
         kGeneralColumns + "WHERE (((tblGeneralInfo.[Canine ID])=7));",
         {"1", "2", "3", "5", "6", "7"}},
        {"case picker, a negative canine ID",
         kGeneralColumns + "WHERE (((tblGeneralInfo.[Canine ID])=-7));",
         {}},
        {"section loader, text closed by a blank, table name in other letter case",
         "SELECT tblDrugInfo.[Record ID], tblDrugInfo.[Report ID], tblDrugInfo.Name, "
         "tblDrugInfo.Quantity, tblDrugInfo.[Unit Of Measure], tblDrugInfo.Value, "
         "tblDrugInfo.[Location Found] From TBLDRUGINFO WHERE (((tblDrugInfo.[Report ID])=3)); ",
         {"2"}},
        {"search, canine condition alone",
         kSearchGeneral + "WHERE ((([TblGeneralInfo].[Canine ID])= 8))",
         {"4"}},
        {"search, date and positive indication",
         kSearchGeneral + "WHERE ((([TblGeneralInfo].[Date])= '03/15/1999') AND "
                          "(([TblGeneralInfo].[Positive Indication])= '1') AND "
                          "(([TblGeneralInfo].[Canine ID])= 7))",
         {"1"}},
        {"search, list section with two items",
         "SELECT [TblActivityInfo].[Record ID], [TblActivityInfo].[Report ID], "
         "[TblActivityInfo].[Activity ID] From [TblActivityInfo] "
         "WHERE ((((TblActivityInfo.[Activity ID])=4)) OR (((TblActivityInfo.[Activity ID])=9)))",
         {"1", "2", "3"}},
        {"search, vehicle make and upper-cased license number",
         "SELECT [TblVehicleInfo].[Record ID], [TblVehicleInfo].[Report ID] From [TblVehicleInfo] "
         "WHERE ((([TblVehicleInfo].[Make])= 12) AND "
         "(([TblVehicleInfo].[License Number])= 'ABC 123'))",
         {"1"}},
        {"search, upper-cased text against mixed-case data",
         "SELECT [TblDrugInfo].[Record ID] From [TblDrugInfo] "
         "WHERE ((([TblDrugInfo].[Location Found])= 'TRUNK'))",
         {"1"}},
        {"search, surname with its apostrophe doubled",
         "SELECT [TblSuspectInfo].[Report ID] From [TblSuspectInfo] "
         "WHERE ((([TblSuspectInfo].[Last Name])= 'O''BRIEN'))",
         {"1"}},
        {"search, name with a slash",
         "SELECT [TblSuspectInfo].[Report ID] From [TblSuspectInfo] "
         "WHERE ((([TblSuspectInfo].[Middle Initial / Name])= 'k/l'))",
         {"2"}},
        {"search, final list of record IDs",
         "SELECT tblGeneralInfo.[Record ID], tblGeneralInfo.[CAD Number],tblGeneralInfo.[Canine "
         "ID] "
         "From tblGeneralInfo WHERE (((tblGeneralInfo.[Record ID])=1)) OR "
         "(((tblGeneralInfo.[Record ID])=3));",
         {"1", "3"}},
        {"hit/miss, CAD numbers in another letter case of the column name",
         "SELECT  tblGeneralInfo.[CAD Number], tblGeneralInfo.[Positive Indication],"
         "tblGeneralInfo.[Negative Indication], tblGeneralInfo.[Positive Search], "
         "tblGeneralInfo.[Canine ID] From tblGeneralInfo "
         "WHERE (((tblGeneralInfo.[CAD NUMBER]) = 'k9-001')) OR "
         "(((tblGeneralInfo.[CAD NUMBER]) = 'K9-003')) ;",
         {"K9-001", "K9-003"}},
        {"date range, both ends included, Null and non-dates left out",
         dateRange + "7;",
         {"K9-001", "k9-002"}},
        {"date range, one day",
         "SELECT tblGeneralInfo.[CAD Number] From tblGeneralInfo WHERE "
         "(((DateDiff('d',#03/15/1999#,[tblGeneralInfo]![Date]))>=0) AND "
         "((DateDiff('d',#03/15/1999#,[tblGeneralInfo]![Date]))<=0)) AND "
         "tblGeneralInfo.[Canine ID]=8;",
         {"K9-004"}},
        {"date range, end before start",
         "SELECT tblGeneralInfo.[CAD Number] From tblGeneralInfo WHERE "
         "(((DateDiff('d',#04/01/1999#,[tblGeneralInfo]![Date]))>=0) AND "
         "((DateDiff('d',#03/01/1999#,[tblGeneralInfo]![Date]))<=0)) AND "
         "tblGeneralInfo.[Canine ID]=7;",
         {}},
        {"agency related to officer",
         "SELECT tblOfficer.[Agency Name] From tblOfficer WHERE tblOfficer.[Agency Name]=5;",
         {"5"}},
        {"name with an apostrophe",
         "SELECT tblCanine.[Canine Name] From tblCanine WHERE tblCanine.[Assistant's Name]=4;",
         {"Bella"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto got = ids(c.original);
        // The order of rows is not fixed, so the results are sorted before comparing.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.firstColumn);
    }
}

TEST_F(DialectRun, ReturnsColumnsInTheOrderListed) {
    // query returns every column as text, and kNull stands for a NULL; columns come back in the
    // order of the select list.
    const auto rows = db.query(
        dao::translateSql(kGeneralColumns + "WHERE (((tblGeneralInfo.[CAD Number])='K9-001'));"));
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string> expected = {"1",
                                               "K9-001",
                                               "03/15/1999",
                                               dao::testing::kNull,
                                               dao::testing::kNull,
                                               dao::testing::kNull,
                                               dao::testing::kNull,
                                               "1",
                                               "0",
                                               "1",
                                               dao::testing::kNull,
                                               "7"};
    EXPECT_EQ(rows[0], expected);
}

struct Deletion {
    const char* what;
    const char* original;
    const char* table;
    std::vector<std::string> remaining; // column 0 of the rows left, sorted
};

// A plain test with a fresh MemoryDb per case, so one case's deletions never affect the next. For
// example, deleting Report ID 1 from tblActivityInfo removes records 1 and 2, leaving 3 and 4.
TEST(DialectRunDelete, TheProgramsDeleteTextsRemoveTheirRows) {
    const Deletion cases[] = {
        {"hand-off table emptied", "DELETE * FROM tblPrintReport", "tblPrintReport", {}},
        {"search dates emptied", "DELETE * FROM tblSearchDates", "tblSearchDates", {}},
        {"a report's section rows",
         "DELETE * FROM tblActivityInfo WHERE tblActivityInfo.[Report ID] = 1;",
         "tblActivityInfo",
         {"3", "4"}},
        {"a case by CAD number in other letter case",
         "DELETE * FROM tblGeneralInfo WHERE tblGeneralInfo.[CAD Number] = 'K9-002';",
         "tblGeneralInfo",
         {"1", "3", "4", "5", "6", "7"}},
        {"a case whose CAD number holds a doubled apostrophe",
         "DELETE * FROM tblGeneralInfo WHERE tblGeneralInfo.[CAD Number] = 'O''Brien-1';",
         "tblGeneralInfo",
         {"1", "2", "3", "4", "6", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryDb fresh;
        fresh.exec(kSchema);
        // The translated DELETE runs through query, and its result is not used.
        fresh.query(dao::translateSql(c.original));
        // Column 0 is Record ID where the table has one; the tables emptied completely leave no
        // rows at all.
        auto left = fresh.column0(std::string("SELECT * FROM ") + c.table);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.remaining);
    }
}

// In Like, * and ? are the wildcards, while %, _ and the backslash are ordinary characters. Letter
// case is ignored, and the whole text must match: "*DOG" needs "dog" at the end, and "brown*"
// skips "brow". "Not Like" "*o*" drops every note holding an o in either case. Sorting is
// bytewise, so " " comes before "%" and "/" comes before "\".
TEST_F(DialectRun, LikeTreatsPercentAndUnderscoreAsOrdinaryCharacters) {
    const Selection cases[] = {
        {"literal percent", R"(SELECT Note From tblNotes WHERE Note Like "*%*")", {"100% sure"}},
        {"literal underscore", R"(SELECT Note From tblNotes WHERE Note Like 'a_b')", {"a_b"}},
        {"question mark is one character",
         R"(SELECT Note From tblNotes WHERE Note Like "a?b")",
         {"a_b", "axb"}},
        {"letter case ignored",
         R"(SELECT Note From tblNotes WHERE Note Like "brown*")",
         {"BROWNIE", "Brown dog"}},
        {"whole text matched",
         R"(SELECT Note From tblNotes WHERE Note Like "*DOG")",
         {"Brown dog"}},
        {"backslash is ordinary",
         R"(SELECT Note From tblNotes WHERE Note Like "c:\*")",
         {"c:\\temp"}},
        {"Not Like",
         R"(SELECT Note From tblNotes WHERE Note Not Like "*o*")",
         {"100 percent", "100% sure", "a_b", "axb", "c:/temp", "c:\\temp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto got = ids(c.original);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.firstColumn);
    }
}

} // namespace
