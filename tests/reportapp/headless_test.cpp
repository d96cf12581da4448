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
                     "1234.50",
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
          "Cases", "4", "Searches", "3", "Negative Finds", "Percent Hits", "50. %"}},
        {"Run Activity Chart",
         {"Summary of Activities by Agency", "From 12/15/1999 to 01/15/2000", "Canine: Rex",
          "Dayton Police", "Sheriff Office", "Total", "Cases in the range: 4"}},
        {"Run Arrests Chart",
         {"Summary of Arrests by Officer", "From 12/15/1999 to 01/15/2000", "Adams",
          "Cases in the range: 4"}},
        {"Run Drugs Seized Chart",
         {"Summary of Drugs Seized", "Heroin (grams)", "150.00", "Cases in the range: 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        const std::string text = print(c.macro);
        expectAll(text, c.expected);
        expectNone(text, {"Y-0201", "Y-BAD", "FR-100", "Lot D", "Lot E", "Cocaine"});
    }
}

TEST_F(Headless, ThePrinterSetupShapesThePages) {
    data.handOff({"FR-100"});
    const auto pdf = data.folder / "landscape.pdf";
    const RunResult r = runReports({data.file.string(), "Run Field Report", "--pdf", pdf.string(),
                                    "--paper", "Letter", "--orientation", "landscape"},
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

// The records program keeps its connection (in write-ahead mode, as it opens the file) while the
// report program reads; the file's contents are the same afterwards, byte for byte.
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
