// The generator of realistic database files, on small counts: the spread of the cases' sections,
// every ID pointing at a row that exists, the same rows for the same seed, the program starting
// on the file with a handler logged on and a case opened, and trelmor-generate run as a process.
#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "db/file_names.h"
#include "platform/controls/user_actions.h"
#include "tests/app/program_fixture.h"
#include "tools/database_generator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCases = 3000;
constexpr int kReferenceRows = 60;

// A read-only connection to a generated file, for numbers and whole-table dumps.
class File {
public:
    explicit File(const fs::path& p) {
        EXPECT_EQ(sqlite3_open_v2(p.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    ~File() { sqlite3_close(db_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    long long number(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        long long n = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql;
        else if (sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return n;
    }
    // Every row of every table, in rowid order, as text.
    std::string dump() {
        std::string all;
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
                           -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
            all += "[" + name + "]\n";
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db_, ("SELECT * FROM \"" + name + "\" ORDER BY rowid").c_str(), -1,
                               &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(rows); ++c) {
                    const auto* v = sqlite3_column_text(rows, c);
                    all += v ? reinterpret_cast<const char*>(v) : "<null>";
                    all += '|';
                }
                all += '\n';
            }
            sqlite3_finalize(rows);
        }
        sqlite3_finalize(tables);
        return all;
    }

private:
    sqlite3* db_ = nullptr;
};

struct Folder {
    fs::path path = testsupport::newTempFolder("generator");
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// One file shared by the tests that only read it.
const fs::path& sharedFile() {
    static Folder folder;
    static const fs::path file = [] {
        const fs::path p = folder.path / db::kDatabaseFileName;
        tools::generateDatabase(p, {kCases, kReferenceRows, 7});
        return p;
    }();
    return file;
}

// The share of the cases that have at least one row in the table.
double shareWith(File& f, const std::string& table) {
    return static_cast<double>(f.number("SELECT count(DISTINCT [Report ID]) FROM " + table)) /
           kCases;
}

TEST(DatabaseGenerator, SpreadsTheCasesSectionsAsAUnitsCasesAre) {
    File f(sharedFile());
    EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo"), kCases);
    // Every case has one to three activities, one or two agencies and its location.
    for (const auto& [table, low, high] : {std::tuple{"TblActivityInfo", 1, 3},
                                           {"TblAgencyInfo", 1, 2},
                                           {"TblLocationInfo", 1, 1}}) {
        SCOPED_TRACE(table);
        const std::string perCase = std::string("(SELECT count(*) FROM ") + table +
                                    " s WHERE s.[Report ID] = g.[Record ID])";
        EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo g WHERE " + perCase + " < " +
                           std::to_string(low) + " OR " + perCase + " > " + std::to_string(high)),
                  0);
    }
    EXPECT_GT(f.number("SELECT count(*) FROM TblActivityInfo"), kCases * 13 / 10);
    struct Share {
        const char* table;
        double low, high;
    };
    for (const Share& s :
         {Share{"TblVehicleInfo", 0.29, 0.38}, Share{"TblSuspectInfo", 0.29, 0.38},
          Share{"TblDrugInfo", 0.07, 0.13}, Share{"TblWindTypeInfo", 0.80, 0.90},
          Share{"TblGeneralConditionsInfo", 0.80, 0.90}, Share{"tblNarrativeInfo", 0.75, 0.85},
          Share{"TblMissingPersonInfo", 0.005, 0.04}}) {
        SCOPED_TRACE(s.table);
        const double share = shareWith(f, s.table);
        EXPECT_GE(share, s.low);
        EXPECT_LE(share, s.high);
    }
    // The first canine has half of the cases; each of the others has some.
    EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo WHERE [Canine ID] = 1"), kCases / 2);
    EXPECT_EQ(f.number("SELECT count(DISTINCT [Canine ID]) FROM TblGeneralInfo"), tools::kCanines);
    // Flags come in pairs of which one is set.
    EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo WHERE [Scheduled Search] = "
                       "[Called Out Search] OR [Positive Search] = [Negative Search]"),
              0);
    EXPECT_EQ(f.number("SELECT count(*) FROM TblSuspectInfo WHERE Male = Female OR "
                       "[Arrested / Yes] = [Arrested / No]"),
              0);
    // Dates run forward with the cases, in the program's text form.
    EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo WHERE Date NOT GLOB "
                       "'[01][0-9]/[0-3][0-9]/20[12][0-9]'"),
              0);
    EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo WHERE [Start Time] NOT GLOB "
                       "'[0-2][0-9][0-5][0-9]' OR [End Time] < [Start Time]"),
              0);
}

TEST(DatabaseGenerator, FillsEveryReferenceTableAndEveryIdPointsAtARowThatExists) {
    File f(sharedFile());
    for (const char* table :
         {"TblActivity", "TblAgency", "TblAreaType", "TblBodyStyle", "TblColors", "TblCurrencyType",
          "TblDirections", "TblDrugs", "TblGeneralConditions", "TblLightingConditions", "TblMake",
          "TblModel", "TblOfficer", "TblParaphernalia", "TblState", "TblTemperature", "TblTerrain",
          "TblViolations", "TblWindType"})
        EXPECT_EQ(f.number(std::string("SELECT count(*) FROM ") + table), kReferenceRows) << table;
    EXPECT_EQ(f.number("SELECT count(*) FROM TblCanine"), tools::kCanines);
    EXPECT_EQ(f.number("SELECT count(*) FROM TblSecurity"), 1);
    // Each canine's handler and assistant are officers.
    EXPECT_EQ(f.number("SELECT count(*) FROM TblCanine c WHERE NOT EXISTS (SELECT 1 FROM "
                       "TblOfficer o WHERE o.[Officer ID] = c.[Primary Handler Name]) OR NOT "
                       "EXISTS (SELECT 1 FROM TblOfficer o WHERE o.[Officer ID] = "
                       "c.[Assistant's Name])"),
              0);
    for (const caseform::SectionDef& s : caseform::kSections) {
        SCOPED_TRACE(s.openName);
        const std::string table(s.openName);
        if (s.section != caseform::Section::GeneralInfo) {
            EXPECT_EQ(f.number("SELECT count(*) FROM " + table +
                               " WHERE [Report ID] NOT IN "
                               "(SELECT [Record ID] FROM "
                               "TblGeneralInfo)"),
                      0);
        }
        for (const caseform::CaseColumn& c : s.columns)
            if (!c.reference.empty()) {
                EXPECT_EQ(f.number("SELECT count(*) FROM " + table + " WHERE [" +
                                   std::string(c.name) + "] NOT IN (SELECT rowid FROM " +
                                   std::string(c.reference) + ")"),
                          0)
                    << c.name;
            }
    }
}

TEST(DatabaseGenerator, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers) {
    Folder folder;
    tools::generateDatabase(folder.path / "a.mdb", {400, 30, 11});
    tools::generateDatabase(folder.path / "b.mdb", {400, 30, 11});
    tools::generateDatabase(folder.path / "c.mdb", {400, 30, 12});
    File a(folder.path / "a.mdb"), b(folder.path / "b.mdb"), c(folder.path / "c.mdb");
    const std::string first = a.dump();
    EXPECT_GT(first.size(), 10000u);
    EXPECT_EQ(first, b.dump());
    EXPECT_NE(first, c.dump());
    // The file is never overwritten, and a failure leaves nothing behind.
    EXPECT_THROW(tools::generateDatabase(folder.path / "a.mdb", {1, 30, 1}), std::runtime_error);
    EXPECT_THROW(tools::generateDatabase(folder.path / "d.mdb", {1, 1, 1}), std::runtime_error);
    std::set<std::string> entries;
    for (const auto& e : fs::directory_iterator(folder.path))
        entries.insert(e.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"a.mdb", "b.mdb", "c.mdb"}));
}

TEST(DatabaseGenerator, TheProgramStartsOnTheFileAndAHandlerOpensACase) {
    Folder folder;
    tools::generateDatabase(folder.path / db::kDatabaseFileName, {kCases, kReferenceRows, 3});
    testsupport::ProgramFixture fx(folder.path);
    core::FrmMain& main = fx.program->frmMain();
    controls::User user(fx.program->screen());
    // Every list shows its whole table.
    EXPECT_EQ(main.List1(1).listCount(), kReferenceRows);
    EXPECT_EQ(main.Combo1(5).listCount(), kReferenceRows);

    user.pick(main.Combo2, tools::handlerName(2));
    user.pick(main.Combo1(0), tools::canineName(2));
    user.typeInto(main.TxtPassword, tools::handlerPassword(2));
    user.click(main.Command1);
    EXPECT_TRUE(fx.host.messages().empty());
    ASSERT_TRUE(main.MnuUpdateCase.enabled());

    user.chooseMenu(main.MnuUpdateCase);
    File f(folder.path / db::kDatabaseFileName);
    const long long cases = f.number("SELECT count(*) FROM TblGeneralInfo WHERE [Canine ID] = 2");
    EXPECT_GT(cases, 0);
    EXPECT_EQ(main.Combo1(15).listCount(), cases);
    const std::string cad = tools::cadNumber(
        static_cast<int>(f.number("SELECT max([Record ID]) FROM TblGeneralInfo WHERE [Canine ID] "
                                  "= 2")));
    user.pick(main.Combo1(15), cad);
    user.click(main.Command2(0));
    EXPECT_EQ(main.Text1(0).text(), cad);
    EXPECT_FALSE(main.Text1(4).text().empty()) << "the location is shown";
    EXPECT_TRUE(fx.host.messages().empty());
    EXPECT_NO_THROW(fx.host.verify());
}

// trelmor-generate run as a person runs it.
int runTool(const std::string& arguments, const fs::path& output) {
    const std::string command =
        "'" TRELMOR_GENERATE_PATH "' " + arguments + " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GenerateTool, WritesTheFileItIsAskedForAndRefusesWrongUse) {
    Folder folder;
    const fs::path file = folder.path / "big.mdb";
    const fs::path out = folder.path / "out.txt";
    const mode_t mask = ::umask(022);
    ASSERT_EQ(runTool("--cases 500 --reference-rows 40 --seed 5 '" + file.string() + "'", out), 0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only its owner reads the passwords in it";
    {
        File f(file);
        EXPECT_EQ(f.number("SELECT count(*) FROM TblGeneralInfo"), 500);
        EXPECT_EQ(f.number("SELECT count(*) FROM TblState"), 40);
    }
    EXPECT_NE(runTool("--cases 5 '" + file.string() + "'", out), 0) << "an existing file stays";
    EXPECT_EQ(File(file).number("SELECT count(*) FROM TblGeneralInfo"), 500);
    for (const char* wrong : {"", "--cases", "--cases x y.mdb", "--cases -3 y.mdb",
                              "--reference-rows 1 y.mdb", "--colour red y.mdb", "a.mdb b.mdb"}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(runTool(wrong, out), 2);
    }
    EXPECT_FALSE(fs::exists(folder.path / "y.mdb"));
}

// The generator's scratch file is its own: a user's files under the names an earlier version
// used (p.db.partial and SQLite's companions of it) are left as they are, whether the run ends
// well or its writes fail (a file-size limit stops them, as a full disk would), and nothing of
// the run stays behind but the file asked for. A run that fails says so in one line. The tool
// that writes a new empty file fails under a file-size limit the same way.
TEST(GenerateTool, LeavesAUsersFilesBesideTheTargetAsTheyAre) {
    const std::string generate = "'" TRELMOR_GENERATE_PATH "' --cases 3000 --reference-rows 40";
    struct Case {
        const char* what;
        std::string before; // shell words before the tool
        std::string tool;   // the tool and its words before the file
        bool writes;
    };
    const std::vector<Case> cases{
        {"a run that ends well", "", generate, true},
        {"a run whose writes fail", "trap '' XFSZ; ulimit -f 2000;", generate, false},
        // The limit's signal, as the shell leaves it, would end the run before it cleans up.
        {"a run under a file-size limit", "ulimit -f 2000;", generate, false},
        {"a new empty file under a file-size limit", "ulimit -f 20;", "'" TRELMOR_NEWDB_PATH "'",
         false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder, streams;
        const fs::path file = folder.path / "p.db";
        std::map<std::string, std::string> users;
        for (const char* suffix :
             {".partial", ".partial-journal", ".partial-wal", ".partial-shm"}) {
            const std::string name = std::string("p.db") + suffix;
            users[name] = "the user's own " + name;
            std::ofstream(folder.path / name) << users[name];
        }
        const fs::path out = streams.path / "out";
        const std::string command = "sh -c \"" + c.before + " " + c.tool + " '" + file.string() +
                                    "' >'" + out.string() + "' 2>&1\"";
        const int raw = std::system(command.c_str());
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::set<std::string> expected;
        for (const auto& [name, bytes] : users) {
            expected.insert(name);
            std::ifstream in(folder.path / name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
        }
        if (c.writes) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(File(file).number("SELECT count(*) FROM TblGeneralInfo"), 3000);
            expected.insert("p.db");
        } else {
            EXPECT_EQ(status, 1);
            std::ifstream in(out);
            const std::string said(std::istreambuf_iterator<char>(in), {});
            EXPECT_NE(said.find("cannot write"), std::string::npos) << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        }
        std::set<std::string> entries;
        for (const auto& e : fs::directory_iterator(folder.path))
            entries.insert(e.path().filename().string());
        EXPECT_EQ(entries, expected);
    }
}

} // namespace
