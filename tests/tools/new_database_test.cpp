// trelmor-newdb, run as a separate process the way a person runs it: it writes a database file
// that the record-set layer opens, and it never overwrites a file, whatever letter case the
// existing file's name is written in.
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder's name is built from the process ID and the running test's name, and anything already
// at that path is removed first, so each test starts with an empty folder even if an earlier run
// left one behind.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() /
               ("trelmor-newdb-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// exitCode stays -1 when the tool did not end through a normal exit, for example when a signal
// killed it.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool with `args`, each passed as one argument, capturing its two output streams.
ToolRun runTool(const std::vector<std::string>& args, const fs::path& scratch) {
    // The tool's path and each argument are wrapped in single quotes, so a path containing spaces
    // still reaches the tool as one argument.
    std::string command = "'" TRELMOR_NEWDB_PATH "'";
    for (const auto& a : args)
        command += " '" + a + "'";
    const fs::path out = scratch / "tool.out";
    const fs::path err = scratch / "tool.err";
    // The two streams go to separate files so that a test can require that one of them is empty
    // and search the other.
    command += " >'" + out.string() + "' 2>'" + err.string() + "'";
    // std::system returns a wait status rather than the exit code; WEXITSTATUS extracts the code
    // only after WIFEXITED confirms a normal exit.
    const int status = std::system(command.c_str());
    ToolRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    // The capture files are deleted once read, so the next run does not find this run's output and
    // they do not linger in the scratch folder.
    fs::remove(out);
    fs::remove(err);
    return run;
}

// directory_iterator has no set order; the tests only compare lists of zero or one name, so the
// order never matters.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

TEST(NewDatabaseTool, WritesANewFileAndSaysSoOnOneLine) {
    TempFolder data, scratch;
    const fs::path file = data.path / "DazeDorezuru.MDB";
    const ToolRun run = runTool({file.string()}, scratch.path);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    ASSERT_FALSE(run.out.empty());
    // The only newline must be the last character, so the output is exactly one line.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    EXPECT_NE(run.out.find(file.string()), std::string::npos) << run.out;
    EXPECT_EQ(entries(data.path), std::vector<std::string>{"DazeDorezuru.MDB"});

    // The file opens as the program opens it, with every table and the security row.
    dao::Database db = dao::Workspace().openDatabase(file);
    for (const auto& t : db::trelmorSchema())
        EXPECT_EQ(db.openRecordset(t.name, dao::dbOpenTable).fieldCount(),
                  static_cast<int>(t.columns.size()))
            << t.name;
    EXPECT_EQ(db.openRecordset("TblSecurity", dao::dbOpenTable).recordCount(), 1);
    db.close();
}

// The file holds every officer's password and suspects' personal data: only its owner reads
// it, whatever the umask lets new files be.
TEST(NewDatabaseTool, WritesAFileOnlyItsOwnerReadsAndWrites) {
    // The tool's process inherits the umask that is set here; the old mask is restored straight
    // after the run, so later code keeps its own mask. Mask 0 would let a new file be readable by
    // everyone, yet the file must still end up 0600.
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{0}}) {
        SCOPED_TRACE(mask);
        TempFolder data, scratch;
        const mode_t before = ::umask(mask);
        const ToolRun run = runTool({"--folder", data.path.string()}, scratch.path);
        ::umask(before);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        struct stat st {};
        ASSERT_EQ(::stat((data.path / db::kDatabaseFileName).c_str(), &st), 0);
        // Only the permission bits are compared, which leaves out the file-type bits in st_mode.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(NewDatabaseTool, NeverOverwritesAFileUnderAnyLetterCaseOfItsName) {
    // Each spelling differs from the requested name only in letter case.
    for (const char* existingName : {"DazeDorezuru.MDB", "dazedorezuru.mdb", "DAZEDOREZURU.mdb"}) {
        SCOPED_TRACE(existingName);
        TempFolder data, scratch;
        const fs::path existing = data.path / existingName;
        std::ofstream(existing, std::ios::binary) << "the cases of last year";
        const ToolRun run = runTool({(data.path / "DazeDorezuru.MDB").string()}, scratch.path);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
        // The error must name the existing file as it is spelled on disk, not as it was requested.
        EXPECT_NE(run.err.find(existingName), std::string::npos) << run.err;
        EXPECT_EQ(readFile(existing), "the cases of last year");
        // The folder still holds only the old file, so no second file was created beside it.
        EXPECT_EQ(entries(data.path), std::vector<std::string>{existingName});
    }
}

TEST(NewDatabaseTool, ASecondRunLeavesTheFirstFileAsItWas) {
    TempFolder data, scratch;
    const fs::path file = data.path / "DazeDorezuru.MDB";
    ASSERT_EQ(runTool({file.string()}, scratch.path).exitCode, 0);
    const std::string written = readFile(file);
    // The second run asks for an all-capitals spelling of the name the first run wrote.
    const ToolRun again = runTool({(data.path / "DAZEDOREZURU.MDB").string()}, scratch.path);
    EXPECT_NE(again.exitCode, 0);
    EXPECT_EQ(readFile(file), written);
    EXPECT_EQ(entries(data.path), std::vector<std::string>{"DazeDorezuru.MDB"});
}

// The --folder form writes db::kDatabaseFileName into the folder it is given.
TEST(NewDatabaseTool, IntoAProgramFolderWritesItsDatabaseOnlyWhenItHasNone) {
    TempFolder data, scratch;
    const ToolRun first = runTool({"--folder", data.path.string()}, scratch.path);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(entries(data.path), std::vector<std::string>{db::kDatabaseFileName});
    const std::string written = readFile(data.path / db::kDatabaseFileName);

    // One there under another letter case is the program's file: left as it is, quietly.
    fs::rename(data.path / db::kDatabaseFileName, data.path / "dazedorezuru.mdb");
    // When the folder already holds the file under another letter case, the run still counts as a
    // success: it exits 0, prints nothing and leaves the file untouched.
    const ToolRun again = runTool({"--folder", data.path.string()}, scratch.path);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(again.out.empty()) << again.out;
    EXPECT_TRUE(again.err.empty()) << again.err;
    EXPECT_EQ(entries(data.path), std::vector<std::string>{"dazedorezuru.mdb"});
    EXPECT_EQ(readFile(data.path / "dazedorezuru.mdb"), written);
}

TEST(NewDatabaseTool, RefusesWrongUseAndAFolderThatIsNotThere) {
    TempFolder data, scratch;
    // Wrong use exits with 2, which is different from the non-zero code a failed write gives.
    const ToolRun noArgument = runTool({}, scratch.path);
    EXPECT_EQ(noArgument.exitCode, 2);
    EXPECT_NE(noArgument.err.find("usage"), std::string::npos) << noArgument.err;

    const ToolRun twoArguments =
        runTool({(data.path / "a.mdb").string(), (data.path / "b.mdb").string()}, scratch.path);
    EXPECT_EQ(twoArguments.exitCode, 2);
    EXPECT_TRUE(entries(data.path).empty());

    // The parent folder does not exist, so the write must fail and nothing may be created.
    const fs::path nowhere = data.path / "missing" / "DazeDorezuru.MDB";
    const ToolRun missingFolder = runTool({nowhere.string()}, scratch.path);
    EXPECT_NE(missingFolder.exitCode, 0);
    EXPECT_NE(missingFolder.err.find("cannot write"), std::string::npos) << missingFolder.err;
    EXPECT_FALSE(fs::exists(nowhere));
}

} // namespace
