// The report program run headless, as a script runs it: each macro on the fixture's file writes
// a PDF whose text holds the titles, CAD numbers, names and totals expected, and only the cases
// of the range (dates compared as dates across the turn of the year, a case whose date is no
// date left out); a wrong command line, macro, file or table gives one clear line and its own
// non-zero status and writes no PDF. The run reads the file while another connection holds it
// and changes nothing in it.
#include "report_fixture.h"

#include <sqlite3.h>

namespace reportapp::testing {
namespace {

class Headless : public ::testing::Test {
protected:
    Headless() { data.fill(); }

    // Runs `macro` to a PDF and answers its text.
    std::string print(const std::string& macro, std::vector<std::string> extra = {}) {
        const auto pdf = data.folder / (macro + ".pdf");
        std::vector<std::string> arguments{data.file.string(), macro, "--pdf", pdf.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult r = runReports(arguments, data.folder);
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "");
        return pdfText(pdf);
    }

    ReportDatabase data;
};

void expectAll(const std::string& text, const std::vector<std::string>& parts) {
    for (const std::string& p : parts)
        EXPECT_NE(text.find(p), std::string::npos) << "missing \"" << p << "\" in\n" << text;
}
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
void expectNone(const std::string& text, const std::vector<std::string>& parts) {
    for (const std::string& p : parts)
        EXPECT_EQ(text.find(p), std::string::npos) << "unexpected \"" << p << "\" in\n" << text;
}

TEST_F(Headless, FieldReportPrintsEverySectionWithNamesAndTotals) {
    data.handOff({"FR-100"});
    const std::string text = print("Run Field Report");
    expectAll(text, {"Canine Field Report",
                     "Case FR-100",
                     "01/15/2020",
                     "0800",
                     "0930",
                     "Rex",
                     "Baker",
                     "Adams",
                     "Positive Indication",
                     "Narcotics Sniff",
                     "Tracking",
                     "Dayton Police",
                     "Sheriff Office",
                     "Miller Park",
                     "Dayton",
                     "Ohio",
                     "Fordson",
                     "Tractorette",
                     "Crimson",
                     "Sedan",
                     "ABC123",
                     "Doe, John",
                     "2925.11",
                     "Possession",
                     "CIT-55",
                     "Cocaine",
                     "Heroin",
                     "250.00",
                     "50.00",
                     "300.00",
                     "3.5 grams",
                     "Glass Pipe",
                     "10.00",
                     "US Dollars",
                     "1,234.50",
                     "Digital Scale",
                     "20.00",
                     "Wooded Area",
                     "Light Rain",
                     "Northwest",
                     "Dusk",
                     "Cold",
                     "Hilly Ground",
                     "Gusty",
                     "Smith, Anna",
                     "Red coat",
                     "Rex alerted on the driver side door.",
                     "Page 1"});
    // IDs never stand in for names.
    expectNone(text, {"Y-1231", "Lot A"});
}

TEST_F(Headless, FieldReportOfACaseWithoutSectionsPrintsItsHeaderOnly) {
    const std::int32_t bare =
        data.one("TblGeneralInfo", {s("BARE-1"), s("03/03/2021"), s("1000"), s("1100"), s("1"),
                                    s("0"), s("0"), s("0"), s("0"), s("0"), data.rex});
    ASSERT_GT(bare, 0);
    data.handOff({"BARE-1"});
    const std::string text = print("Run Field Report");
    expectAll(text, {"Case BARE-1", "03/03/2021", "Rex"});
    expectNone(text, {"Vehicles", "Suspects", "Drugs", "Narrative", "Missing Person"});
}

TEST_F(Headless, RangeReportsPrintTheCasesOfTheRangeAcrossTheYear) {
    // Handed every case of the canine: only those of the range print.
    data.handOff({"Y-1220", "Y-1231", "Y-0105", "Y-0110", "Y-0201", "Y-BAD", "FR-100"},
                 "12/15/1999", "01/15/2000");
    struct Case {
        const char* macro;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"Run Summary Report",
         {"Canine Activity Report", "From 12/15/1999 to 01/15/2000", "Canine: Rex", "Y-1220",
          "Y-1231", "Y-0105", "Y-0110", "12/31/1999", "Narcotics Sniff", "Tracking", "Lot A",
          "Cases", "4", "Searches", "3", "Negative Finds", "Percent Hits", "50 %"}},
        {"Run Activity Chart",
         {"Summary of Activities by Agency", "From 12/15/1999 to 01/15/2000", "Canine: Rex",
          "Dayton Police", "Sheriff Office", "Total", "Cases in the range: 4"}},
        {"Run Arrests Chart",
         {"Summary of Arrests by Officer", "From 12/15/1999 to 01/15/2000", "Adams",
          "Cases in the range: 4"}},
        {"Run Drugs Seized Chart",
         {"Summary of Drugs Seized", "Heroin", "grams", "150.00", "Cases in the range: 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        const std::string text = print(c.macro);
        expectAll(text, c.expected);
        expectNone(text, {"Y-0201", "Y-BAD", "FR-100", "Lot D", "Lot E", "Cocaine"});
    }
}

// The activity report prints every value whole, however long: a value wider than its column
// goes on onto the next lines of its cell.
TEST_F(Headless, ActivityReportPrintsEveryValueWhole) {
    const std::int32_t search = data.one("TblActivity", {s("BLD"), s("Warehouse Building Sweep")});
    const std::vector<std::string> cads{"2016-0000123456", "2016-0000123457", "2016-0000123458"};
    const std::string place = "Riverside Industrial Park North Loading Dock Seven";
    for (const std::string& cad : cads) {
        const std::int32_t id = data.addCase(cad, "06/01/2016", data.rex, {"1", "0", "1", "0"},
                                             data.narcotics, data.dayton, place);
        data.add("TblActivityInfo", {{id, data.tracking}, {id, search}});
    }
    data.handOff(cads, "06/01/2016", "06/30/2016");
    const std::string text = print("Run Summary Report");
    expectAll(text, cads);
    for (const char* word :
         {"Narcotics", "Sniff", "Tracking", "Warehouse", "Building", "Sweep", "Riverside",
          "Industrial", "Park", "North", "Loading", "Dock", "Seven", "Dayton"})
        EXPECT_EQ(countOf(text, word), cads.size()) << word << " in\n" << text;
    expectNone(text, {"\u2026", "..."});
}

// A chart of forty agencies names every bar whole beside it, and lists the figures below.
TEST_F(Headless, ChartOfFortyAgenciesNamesEveryBar) {
    std::vector<std::string> names;
    std::vector<std::string> cads;
    for (int i = 1; i <= 40; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        names.push_back("Township " + n + " Police Department");
        const std::int32_t agency = data.one("TblAgency", {names.back(), "ORI" + n});
        cads.push_back("T-" + n);
        data.addCase(cads.back(), "03/03/2021", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                     agency, "Lot " + n);
    }
    data.handOff(cads, "03/01/2021", "03/31/2021");
    const std::string text = print("Run Activity Chart");
    for (const std::string& name : names)
        EXPECT_EQ(figuresAfter(text, name), (std::vector<std::string>{"1", "1"}))
            << name << ": once beside its bar, once in the figures\n"
            << text;
    expectNone(text, {"\u2026", "..."});
}

// Quantities of different units are never added together: each unit has its own bars and its
// own total.
TEST_F(Headless, DrugsAreTotalledAndChartedPerUnit) {
    const std::int32_t cocaine = data.one("TblDrugs", {s("Cocaine Base"), 100.0, s("GRAMS")});
    const std::int32_t marijuana = data.one("TblDrugs", {s("Marijuana"), 200.0, s("OUNCES")});
    const std::int32_t id = data.addCase("D-1", "04/04/2021", data.rex, {"1", "0", "1", "0"},
                                         data.narcotics, data.dayton, "Lot D");
    data.add("TblDrugInfo", {{id, cocaine, 2.5, dao::Value{}, 250.0, s("Trunk")},
                             {id, marijuana, 3.0, dao::Value{}, 600.0, s("Seat")}});
    data.handOff({"D-1"}, "04/01/2021", "04/30/2021");
    const std::string text = print("Run Drugs Seized Chart");
    expectAll(text, {"Quantity in GRAMS", "Quantity in OUNCES", "2.5 GRAMS; 3 OUNCES", "850.00"});
    EXPECT_EQ(figuresAfter(text, "Cocaine Base"), (std::vector<std::string>{"2.5", "2.5"})) << text;
    EXPECT_EQ(figuresAfter(text, "Marijuana"), (std::vector<std::string>{"3", "3"})) << text;
    expectNone(text, {"5.5"});
}

// The totals and the bars by value, on cases whose figures all differ: six cases, three
// positive indications, one negative, two positive searches, four negative; agency assists 4,
// 2 and 1 (a case assisted by two agencies counts for each).
TEST_F(Headless, TotalsAndBarsCountWhatTheirHeadingsSay) {
    const std::int32_t alpha = data.one("TblAgency", {s("Agency Alpha"), s("ORI1")});
    const std::int32_t bravo = data.one("TblAgency", {s("Agency Bravo"), s("ORI2")});
    const std::int32_t charlie = data.one("TblAgency", {s("Agency Charlie"), s("ORI3")});
    struct Case {
        const char* cad;
        std::array<const char*, 4> flags;
        std::int32_t agency;
    };
    const std::vector<Case> cases{
        {"C-1", {"1", "0", "1", "0"}, alpha}, {"C-2", {"1", "0", "1", "0"}, alpha},
        {"C-3", {"1", "0", "0", "1"}, alpha}, {"C-4", {"0", "1", "0", "1"}, alpha},
        {"C-5", {"0", "0", "0", "1"}, bravo}, {"C-6", {"0", "0", "0", "1"}, charlie}};
    std::vector<std::string> cads;
    for (const Case& c : cases) {
        const std::int32_t id =
            data.addCase(c.cad, "05/05/2021", data.rex, c.flags, data.narcotics, c.agency, "Lot");
        if (cads.empty())
            data.one("TblAgencyInfo", {id, bravo});
        cads.push_back(c.cad);
    }
    data.handOff(cads, "05/01/2021", "05/31/2021");
    const std::string report = print("Run Summary Report");
    const std::map<std::string, std::vector<std::string>> totals{
        {"Cases", {"6"}},
        {"Positive Indications (all cases)", {"3"}},
        {"Positive Indications with a Search Result", {"3"}},
        {"Negative Indications", {"1"}},
        {"Positive Searches", {"2"}},
        {"Negative Searches", {"4"}},
        {"Searches (positive or negative indication)", {"4"}},
        {"Finds with Indication (hits)", {"2"}},
        {"Negative Finds (misses)", {"1"}}};
    for (const auto& [label, figures] : totals)
        EXPECT_EQ(figuresAfter(report, label), figures) << label << " in\n" << report;
    const std::string chart = print("Run Activity Chart");
    expectAll(chart, {"Agency assists", "Cases in the range: 6"});
    const std::map<std::string, std::vector<std::string>> bars{
        {"Agency Alpha", {"4", "4"}}, // beside its bar, in the figures
        {"Agency Bravo", {"2", "2"}},
        {"Agency Charlie", {"1", "1"}},
        {"Total", {"7"}}};
    for (const auto& [label, figures] : bars)
        EXPECT_EQ(figuresAfter(chart, label), figures) << label << " in\n" << chart;
}

// A chart's bar is a name as printed: agencies of one name keep a bar each, told apart by their
// ORI numbers, names that differ in letter case stay apart, an arrest without an officer has its
// own bar, and the same drug seized in several cases is added up; cases handed over outside the
// range, and cases of the range not handed over, count for nothing.
TEST_F(Headless, ChartsBarNamesAsPrintedOverTheHandedCasesOfTheRange) {
    const std::int32_t metroA = data.one("TblAgency", {s("Metro Unit"), s("ORI7")});
    const std::int32_t metroB = data.one("TblAgency", {s("Metro Unit"), s("ORI8")});
    const std::int32_t metroC = data.one("TblAgency", {s("METRO UNIT"), s("ORI9")});
    const std::int32_t rock = data.one("TblDrugs", {s("Rock Salt"), 10.0, s("grams")});
    const auto arrest = [&](std::int32_t id, dao::Value officer, const char* arrested) {
        data.one("TblSuspectInfo",
                 {id, s("Roe"), s("Rick"), s(""), s(""), s(""), data.ohio, s(""), s("1"), s("0"),
                  s(arrested), s("0"), officer, dao::Value{}, dao::Value{}, s("")});
    };
    struct Case {
        const char* cad;
        const char* date;
        std::int32_t agency;
        double rock;
    };
    const std::vector<Case> cases{{"M-1", "07/01/2021", metroA, 1.25},
                                  {"M-2", "07/02/2021", metroB, 2.5},
                                  {"M-3", "7/3/21", metroC, 0},
                                  {"M-OUT", "08/01/2021", metroA, 100}};
    std::vector<std::int32_t> ids;
    for (const Case& c : cases) {
        ids.push_back(data.addCase(c.cad, c.date, data.rex, {"1", "0", "1", "0"}, data.narcotics,
                                   c.agency, "Lot"));
        if (c.rock > 0)
            data.one("TblDrugInfo", {ids.back(), rock, c.rock, dao::Value{}, 10.0, s("Bag")});
        arrest(ids.back(), data.baker, "1");
    }
    arrest(ids[0], dao::Value{}, "1");
    arrest(ids[1], data.adams, "0");
    data.addCase("M-NOT-HANDED", "07/04/2021", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                 metroA, "Lot");
    data.handOff({"M-1", "M-2", "M-3", "M-OUT"}, "07/01/2021", "07/31/2021");
    struct Chart {
        const char* macro;
        std::map<std::string, std::vector<std::string>> bars; // beside its bar, in the figures
        std::vector<std::string> texts;
    };
    const std::vector<Chart> charts{
        {"Run Activity Chart",
         {{"Metro Unit (ORI7)", {"1", "1"}},
          {"Metro Unit (ORI8)", {"1", "1"}},
          {"METRO UNIT", {"1", "1"}},
          {"Total", {"3"}}},
         {}},
        {"Run Arrests Chart", {{"Baker", {"3", "3"}}, {"(no officer)", {"1", "1"}}}, {}},
        {"Run Drugs Seized Chart", {{"Rock Salt", {"3.75", "3.75"}}}, {"3.75 grams", "20.00"}}};
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.macro);
        const std::string text = print(c.macro);
        expectAll(text, c.texts);
        expectAll(text, {"Cases in the range: 3"});
        expectNone(text, {"Adams", "100", "M-"});
        for (const auto& [label, figures] : c.bars)
            EXPECT_EQ(figuresAfter(text, label), figures) << label << " in\n" << text;
    }
}

// Every word of every page stands half an inch or more from the paper's edges.
TEST_F(Headless, PagesKeepHalfAnInchOfMargin) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs{
        {"Run Field Report", {"FR-100"}},
        {"Run Summary Report", {"Y-1220", "Y-1231", "Y-0105", "Y-0110"}},
        {"Run Drugs Seized Chart", {"Y-1220", "Y-1231", "Y-0105", "Y-0110"}}};
    for (const auto& [macro, cads] : runs) {
        SCOPED_TRACE(macro);
        data.handOff(cads, "12/15/1999", "01/15/2000");
        print(macro);
        const std::vector<PdfWord> words = pdfWords(data.folder / (macro + ".pdf"));
        ASSERT_FALSE(words.empty());
        // The extraction's boxes round to a hundredth of a point.
        const double inch = 36 - 0.01;
        for (const PdfWord& w : words) {
            EXPECT_GE(w.left, inch) << w.text;
            EXPECT_GE(w.top, inch) << w.text;
            EXPECT_LE(w.right, w.pageWidth - inch) << w.text;
            EXPECT_LE(w.bottom, w.pageHeight - inch) << w.text;
        }
    }
}

// The paper and the orientation by their names, in any letter case.
TEST_F(Headless, ThePrinterSetupShapesThePages) {
    data.handOff({"FR-100"});
    for (const auto& [paper, orientation] : std::vector<std::pair<std::string, std::string>>{
             {"Letter", "landscape"}, {"letter", "Landscape"}}) {
        SCOPED_TRACE(paper + " " + orientation);
        const auto pdf = data.folder / "landscape.pdf";
        const RunResult r =
            runReports({data.file.string(), "Run Field Report", "--pdf", pdf.string(), "--paper",
                        paper, "--orientation", orientation},
                       data.folder);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string command = "pdfinfo " + shellQuoted(pdf.string()) + " > " +
                                    shellQuoted((data.folder / "info.txt").string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(data.folder / "info.txt");
        std::stringstream info;
        info << in.rdbuf();
        EXPECT_NE(info.str().find("792 x 612 pts (letter)"), std::string::npos) << info.str();
    }
}

TEST_F(Headless, WrongRunsSayWhatIsWrongAndWriteNothing) {
    data.handOff({"FR-100"}, "01/01/2020", "01/31/2020");
    const auto notDatabase = data.folder / "notes.MDB";
    std::ofstream(notDatabase) << "This is a text file, not a database.\n";
    ReportDatabase withoutHandOff([] {
        dao::SchemaDef schema = db::trelmorSchema();
        std::erase_if(schema, [](const dao::TableDef& t) { return t.name == "tblPrintReport"; });
        return schema;
    }());
    ReportDatabase empty;
    const auto pdf = data.folder / "never.pdf";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string says;
    };
    const std::vector<Case> cases{
        {{data.file.string(), "Run Everything"}, 3, "there is no report macro \"Run Everything\""},
        {{data.file.string(), "run field report"}, 3, "there is no report macro"},
        {{(data.folder / "missing.MDB").string(), "Run Field Report"}, 4, "does not exist"},
        {{notDatabase.string(), "Run Field Report"}, 4, "cannot print from"},
        {{withoutHandOff.file.string(), "Run Field Report"}, 4, "tblPrintReport"},
        {{empty.file.string(), "Run Summary Report"}, 4, "tblPrintReport holds no case"},
        {{data.file.string()}, 2, "a database file and a macro name are needed"},
        {{data.file.string(), "Run Field Report", "--orientation", "sideways"},
         2,
         "portrait or landscape"},
        {{data.file.string(), "Run Field Report", "--paper", "Napkin"}, 2, "unknown paper"},
        {{data.file.string(), "Run Field Report", "--pdf"},
         2,
         "the option --pdf needs a file name"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        if (arguments.size() == 2)
            arguments.insert(arguments.end(), {"--pdf", pdf.string()});
        SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : arguments[0]);
        const RunResult r = runReports(arguments, data.folder);
        EXPECT_EQ(r.status, c.status) << r.errors;
        EXPECT_EQ(r.errors.rfind("trelmor-reports: ", 0), 0u) << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    // A PDF that cannot be written.
    const RunResult r = runReports({data.file.string(), "Run Field Report", "--pdf",
                                    (data.folder / "no-such-folder" / "x.pdf").string()},
                                   data.folder);
    EXPECT_EQ(r.status, 5) << r.errors;
    EXPECT_NE(r.errors.find("cannot write the PDF file"), std::string::npos) << r.errors;
}

// The records program keeps its connection open, a table of it open too, while the report
// program reads; the file's contents are the same afterwards, byte for byte.
TEST_F(Headless, ReadsBesideTheProgramsConnectionAndWritesNothing) {
    data.handOff({"FR-100"});
    dao::Database program = dao::Workspace{}.openDatabase(data.file);
    dao::Recordset held = program.openRecordset("TblGeneralInfo", dao::dbOpenTable);
    held.moveFirst();
    const auto bytes = [&] {
        std::ifstream in(data.file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const std::string before = bytes();
    const auto walSize = [&] {
        std::error_code ec;
        const auto size = std::filesystem::file_size(data.file.string() + "-wal", ec);
        return ec ? 0 : size;
    }();
    const std::string text = print("Run Field Report");
    EXPECT_NE(text.find("Case FR-100"), std::string::npos);
    EXPECT_EQ(bytes(), before);
    std::error_code ec;
    const auto walAfter = std::filesystem::file_size(data.file.string() + "-wal", ec);
    EXPECT_EQ(ec ? 0 : walAfter, walSize);
    // The program goes on writing while the report program has come and gone.
    EXPECT_NO_THROW(program.execute("DELETE * FROM tblPrintReport"));
    held.close();
    program.close();
}

} // namespace
} // namespace reportapp::testing
