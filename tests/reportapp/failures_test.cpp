// What a person who runs the report program sees when a run cannot be made: one line on the
// standard error that names the file and says in words what is wrong, never the statement the
// program ran, and a status of its own; nothing is written. A database path that is no plain
// file is refused before it is opened (a FIFO would keep the run waiting for ever); a date
// range handed over that holds no dates is a failure, not an empty report; and the preview,
// started without a display, checks its command line, macro and file first and then says in
// one line that there is no display instead of ending with Qt's abort.
#include "run_support.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reportapp::testing {
namespace {

namespace fs = std::filesystem;

class Failures : public ::testing::Test {
protected:
    Failures() { data.fill(); }
    ReportDatabase data;
    fs::path pdf = data.folder / "never.pdf";
};

void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Overwrites the pages of `table`'s rows but its first with bytes that are no page.
void damageTable(const fs::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 ("SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                                  "sqlite_master WHERE name = '" +
                                  table + "'")
                                     .c_str(),
                                 -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const long root = sqlite3_column_int64(st, 0), pageSize = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((root - 1) * pageSize);
    f << std::string(static_cast<std::size_t>(pageSize), '\x5a');
}

TEST_F(Failures, ADamagedFileIsOneLineThatNamesItAndSaysWhatIsWrong) {
    data.handOff({"FR-100"});
    damageTable(data.file, "TblGeneralInfo");
    const RunResult r = runAfter("", {data.file.string(), "Run Field Report", "--pdf", pdf});
    EXPECT_EQ(r.status, 4) << r.errors;
    EXPECT_TRUE(oneLine(r.errors)) << r.errors;
    EXPECT_EQ(r.errors.rfind("trelmor-reports: ", 0), 0u) << r.errors;
    EXPECT_NE(r.errors.find(data.file.string()), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("damaged"), std::string::npos) << r.errors;
    for (const char* statement : {"SELECT", "FROM", "\"CAD Number\""})
        EXPECT_EQ(r.errors.find(statement), std::string::npos) << r.errors;
    EXPECT_LT(r.errors.size(), 300u) << r.errors;
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(Failures, ADateRangeThatHoldsNoDatesIsAFailureOfItsOwn) {
    for (const auto& [start, end] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"13/45/2000", "01/31/2000"}, {"01/01/2000", "soon"}}) {
        SCOPED_TRACE("from \"" + start + "\" to \"" + end + "\"");
        data.handOff({"Y-1231", "Y-0105"});
        sql(data.file, "DELETE FROM tblSearchDates; INSERT INTO tblSearchDates (\"Start Date\", "
                       "\"End Date\") VALUES ('" +
                           start + "', '" + end + "')");
        for (const char* macro : {"Run Summary Report", "Run Drugs Seized Chart"}) {
            SCOPED_TRACE(macro);
            const RunResult r = runAfter("", {data.file.string(), macro, "--pdf", pdf});
            EXPECT_EQ(r.status, 4) << r.errors;
            EXPECT_TRUE(oneLine(r.errors)) << r.errors;
            EXPECT_NE(r.errors.find("the date range handed over is no range of dates (from \"" +
                                    start + "\" to \"" + end + "\")"),
                      std::string::npos)
                << r.errors;
            EXPECT_FALSE(fs::exists(pdf));
        }
    }
}

TEST_F(Failures, ADatabasePathThatIsNoPlainFileIsRefusedUnopened) {
    data.handOff({"FR-100"});
    const fs::path fifo = data.folder / "pipe.MDB";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = data.folder / "folder.MDB";
    fs::create_directory(folder);
    struct Case {
        fs::path file;
        std::string says;
        bool preview;
    };
    for (const Case& c :
         {Case{fifo, "it is no plain file", false}, Case{fifo, "it is no plain file", true},
          Case{folder, "it is a folder", false}}) {
        SCOPED_TRACE(c.file.filename().string() + (c.preview ? " in the preview" : ""));
        std::vector<std::string> arguments{c.file.string(), "Run Field Report"};
        if (!c.preview)
            arguments.insert(arguments.end(), {"--pdf", pdf.string()});
        // Never left waiting: a run still going after twenty seconds is ended (status 124). The
        // preview runs without a display, where its message box cannot wait for a person.
        const RunResult r =
            runAfter("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20", arguments);
        EXPECT_EQ(r.status, 4) << r.errors;
        EXPECT_TRUE(oneLine(r.errors)) << r.errors;
        EXPECT_EQ(r.errors,
                  "trelmor-reports: cannot print from " + c.file.string() + ": " + c.says + "\n");
        EXPECT_FALSE(fs::exists(pdf));
    }
}

// The preview started where there is no display: the same checks and statuses as a headless
// run, before any window is made, then one line for the missing display.
TEST_F(Failures, ThePreviewWithoutADisplayChecksFirstAndSaysSoInOneLine) {
    data.handOff({"FR-100"});
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    const std::string deadDisplay = "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4919";
    struct Case {
        std::string before;
        std::vector<std::string> arguments;
        int status;
        std::string says;
    };
    const std::string file = data.file.string();
    const std::vector<Case> cases{
        {noDisplay, {file, "Run Field Report"}, 6, "no display to show the preview on"},
        {deadDisplay, {file, "Run Field Report"}, 6, "no display to show the preview on"},
        {noDisplay,
         {(data.folder / "missing.MDB").string(), "Run Field Report"},
         4,
         "does not exist"},
        {noDisplay, {file, "Run Everything"}, 3, "there is no report macro \"Run Everything\""},
        {noDisplay, {file, "Run Field Report", "--paper", "Napkin"}, 2, "unknown paper"},
        {noDisplay, {"", "Run Field Report"}, 2, "a file name is needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " ... " + c.arguments[1]);
        const RunResult r = runAfter(c.before + " timeout 60", c.arguments);
        EXPECT_EQ(r.status, c.status) << r.errors;
        EXPECT_TRUE(oneLine(r.errors)) << r.errors;
        EXPECT_EQ(r.errors.rfind("trelmor-reports: ", 0), 0u) << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
    }
}

} // namespace
} // namespace reportapp::testing
