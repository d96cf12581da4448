// Where the report program's PDF goes, run headless as a script runs it: the PDF is written
// whole under a scratch name beside the target and only then takes the target's name, so a
// target that is a folder, a file the user may not write, or a disk that fills up is the
// status 5 with one line on the standard error, the old PDF is left as it was and no scratch
// file stays behind. A database file that a stopped program left in the middle of a change,
// and one of no bytes, are told apart from a locked file and from another program's file.
#include "report_fixture.h"
#include "tests/app/database_files_support.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reportapp::testing {
namespace {

namespace fs = std::filesystem;

using testsupport::bytesOf;
using testsupport::entriesOf;

// Runs the report program after the shell words `before` (limits, another user), its standard
// error kept outside the folder it writes in.
RunResult runAfter(const std::string& before, const std::vector<std::string>& arguments) {
    const fs::path streams = testsupport::newTempFolder("pdf-streams");
    std::string command = before + " " + shellQuoted(TRELMOR_REPORTS_PROGRAM);
    for (const std::string& a : arguments)
        command += " " + shellQuoted(a);
    command += " 2>" + shellQuoted((streams / "err").string());
    const int raw = std::system(("sh -c " + shellQuoted(command)).c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.errors = bytesOf(streams / "err");
    fs::remove_all(streams);
    return r;
}

bool oneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

class PdfFile : public ::testing::Test {
protected:
    PdfFile() {
        data.fill();
        data.handOff({"FR-100"});
        fs::create_directory(out);
    }
    std::vector<std::string> to(const fs::path& pdf) const {
        return {data.file.string(), "Run Field Report", "--pdf", pdf.string()};
    }
    ReportDatabase data;
    fs::path out = data.folder / "out";
};

TEST_F(PdfFile, AWholePdfReplacesTheOldOneAndNothingElseStays) {
    const fs::path pdf = out / "field.pdf";
    std::ofstream(pdf) << "last week's report";
    const RunResult r = runAfter("", to(pdf));
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_NE(pdfText(pdf).find("Case FR-100"), std::string::npos);
    fs::remove(pdf.string() + ".txt");
    EXPECT_EQ(entriesOf(out), std::set<std::string>{"field.pdf"});
}

TEST_F(PdfFile, ATargetThatCannotTakeThePdfIsStatusFiveAndLeavesTheOldOne) {
    const fs::path folder = out / "folder.pdf";
    fs::create_directory(folder);
    std::ofstream(folder / "inside.txt") << "kept";
    const fs::path stale = out / "stale.pdf";
    std::ofstream(stale) << "last week's report";
    const bool root = ::geteuid() == 0;
    const fs::path locked = out / "locked.pdf";
    std::ofstream(locked) << "the supervisor's copy";
    ::chmod(locked.c_str(), 0444);
    if (root) { // root ignores permissions: the program runs as "nobody", who owns the files
        for (const fs::path& p : {data.folder, out, data.file, locked})
            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    }
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";

    struct Case {
        const char* what;
        std::string before;
        fs::path target;
        std::string says;
    };
    const std::vector<Case> cases{
        {"a folder", "", folder, "is a folder"},
        {"a file the user may not write", asUser, locked, "may not be written"},
        // A full disk: the file-size limit makes every write past 16 KB fail as a full disk
        // does (the signal the limit sends is ignored, as a full disk sends none).
        {"a full disk", "trap '' XFSZ; ulimit -f 16;", stale, "could not be written whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> before = entriesOf(out);
        const std::string bytes = fs::is_directory(c.target) ? "" : bytesOf(c.target);
        const RunResult r = runAfter(c.before, to(c.target));
        EXPECT_EQ(r.status, 5) << r.errors;
        EXPECT_TRUE(oneLine(r.errors)) << r.errors;
        EXPECT_EQ(r.errors.rfind("trelmor-reports: ", 0), 0u) << r.errors;
        EXPECT_NE(r.errors.find(c.target.string()), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(entriesOf(out), before) << "no scratch file stays";
        if (!fs::is_directory(c.target)) {
            EXPECT_EQ(bytesOf(c.target), bytes);
        }
    }
    EXPECT_EQ(bytesOf(folder / "inside.txt"), "kept");
}

// A program that stopped in the middle of a change leaves its journal beside the file; SQLite
// rolls the change back when the file is next opened for writing, which a reader cannot do.
void leaveUnfinishedChange(const fs::path& file) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db,
                     "PRAGMA cache_size = 2; BEGIN; UPDATE tblPrintReport SET [CAD Number] = "
                     "'X'; CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                     "SELECT i + 1 FROM n WHERE i < 500) INSERT INTO filler SELECT "
                     "randomblob(2000) FROM n",
                     nullptr, nullptr, nullptr);
        ::_exit(0); // stopped: no commit, no rollback
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST_F(PdfFile, AnUnfinishedChangeAndAnEmptyFileAreSaidAsSuch) {
    const fs::path pdf = out / "never.pdf";
    const fs::path empty = data.folder / "empty.MDB";
    std::ofstream{empty};
    ReportDatabase stopped;
    stopped.fill();
    stopped.handOff({"FR-100"});
    leaveUnfinishedChange(stopped.file);
    ASSERT_GT(fs::file_size(stopped.file.string() + "-journal"), 0u);

    struct Case {
        fs::path file;
        std::string says, never;
    };
    for (const Case& c : {Case{empty, "is empty", "another program"},
                          Case{stopped.file, "left in the middle of a change", "locked"}}) {
        SCOPED_TRACE(c.file);
        const RunResult r = runAfter("", {c.file.string(), "Run Field Report", "--pdf", pdf});
        EXPECT_EQ(r.status, 4) << r.errors;
        EXPECT_TRUE(oneLine(r.errors)) << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find(c.never), std::string::npos) << r.errors;
        EXPECT_FALSE(fs::exists(pdf));
    }
    // Opened for writing, the change is rolled back and the report prints.
    dao::Workspace{}.openDatabase(stopped.file).close();
    const RunResult r = runAfter("", {stopped.file.string(), "Run Field Report", "--pdf", pdf});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(pdfText(pdf).find("Case FR-100"), std::string::npos);
}

} // namespace
} // namespace reportapp::testing
