// Where the report program's PDF goes, run headless as a script runs it: the PDF is written
// whole under a scratch name beside the target and only then takes the target's name, so a
// target that is a folder, a file the user may not write, or a disk that fills up is the
// status 5 with one line on the standard error, the old PDF is left as it was and no scratch
// file stays behind, also under a file-size limit. The PDF never takes the place of the
// database file read or of any database file, and is readable by whom the database file is.
// A database file that a stopped program left in the middle of a change,
// and one of no bytes, are told apart from a locked file and from another program's file.
#include "run_support.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reportapp::testing {
namespace {

namespace fs = std::filesystem;

using testsupport::bytesOf;
using testsupport::entriesOf;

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
        // A file-size limit as the shell leaves it, whose signal would end the program.
        {"a file-size limit", "ulimit -f 16;", stale, "could not be written whole"},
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

// The PDF never goes over the database file it is printed from, under any name that reaches it
// (the same path written otherwise, a hard or symbolic link), nor under the name of one of its
// companions (its journal, write-ahead log or shared memory), nor over any other database file
// (a kept copy, another unit's file): status 5, one line, nothing written.
TEST_F(PdfFile, NeverGoesOverTheDatabaseOrAnyDatabaseFile) {
    ReportDatabase other;
    const fs::path hard = out / "hard.pdf";
    ASSERT_EQ(::link(data.file.c_str(), hard.c_str()), 0);
    const fs::path symbolic = out / "symbolic.pdf";
    fs::create_symlink(data.file, symbolic);
    const fs::path sameOtherwise = out / ".." / data.file.filename();
    struct Case {
        const char* what;
        fs::path target;
        std::string says;
    };
    const std::vector<Case> cases{
        {"the database file itself", data.file, "is the database file being read"},
        {"its path written otherwise", sameOtherwise, "is the database file being read"},
        {"a hard link to it", hard, "is the database file being read"},
        {"a symbolic link to it", symbolic, "is the database file being read"},
        {"its journal's name", data.file.string() + "-journal", "companion of the database file"},
        {"its write-ahead log's name", data.file.string() + "-wal",
         "companion of the database file"},
        {"its shared memory's name", sameOtherwise.string() + "-shm",
         "companion of the database file"},
        {"another database file", other.file, "is a database file"},
    };
    const std::string database = bytesOf(data.file), otherDatabase = bytesOf(other.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> folder = entriesOf(data.folder), outs = entriesOf(out);
        const RunResult r = runAfter("", to(c.target));
        EXPECT_EQ(r.status, 5) << r.errors;
        EXPECT_TRUE(oneLine(r.errors)) << r.errors;
        EXPECT_EQ(r.errors.rfind("trelmor-reports: cannot write the PDF file ", 0), 0u) << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(entriesOf(data.folder), folder);
        EXPECT_EQ(entriesOf(out), outs);
        EXPECT_EQ(bytesOf(data.file), database);
        EXPECT_EQ(bytesOf(other.file), otherDatabase);
    }
    EXPECT_TRUE(fs::is_symlink(symbolic));
}

// A PDF of the database's cases is readable by whom the database file is, and by no one else:
// it takes the file's permission bits, also when it replaces an older PDF that others could
// read.
TEST_F(PdfFile, TakesTheDatabaseFilesPermissions) {
    const fs::path older = out / "older.pdf";
    std::ofstream(older) << "last week's report";
    ::chmod(older.c_str(), 0644);
    struct Case {
        mode_t database;
        fs::path target;
    };
    for (const Case& c :
         {Case{0600, out / "new.pdf"}, Case{0640, out / "second.pdf"}, Case{0600, older}}) {
        SCOPED_TRACE(c.target.filename().string() + " beside a database of mode " +
                     std::to_string(c.database));
        ASSERT_EQ(::chmod(data.file.c_str(), c.database), 0);
        const RunResult r = runAfter("umask 022;", to(c.target));
        ASSERT_EQ(r.status, 0) << r.errors;
        struct stat st {};
        ASSERT_EQ(::stat(c.target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.database);
    }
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
