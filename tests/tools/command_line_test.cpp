// The three tools (trelmor-newdb, trelmor-generate, trelmor-reports) run as a person runs them,
// in a folder of their own: each reads its whole command line before it does anything, so
// "--help" prints the usage and ends with 0, and an option it does not know, wherever it
// stands, or an option without its value, is one line on the standard error and the status 2;
// in neither case is anything written; "--help" wins wherever it stands, even after a wrong
// option. A file name given empty is refused as naming no file. A run of the report program is
// never left waiting for a screen it does not have.
#include "tests/app/database_files_support.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ToolRun {
    int status = -1;
    std::string out, err;
    std::vector<std::string> written; // what the run left in its working folder
};

// Runs `program` with `arguments` in an empty folder of its own, without a screen, for at most
// a minute.
ToolRun runIn(const std::string& program, const std::vector<std::string>& arguments) {
    const fs::path work = testsupport::newTempFolder("tool-work");
    const fs::path streams = testsupport::newTempFolder("tool-streams");
    std::string command = "cd " + quoted(work.string()) +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 " +
                          quoted(program);
    for (const std::string& a : arguments)
        command += " " + quoted(a);
    command +=
        " >" + quoted((streams / "out").string()) + " 2>" + quoted((streams / "err").string());
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = testsupport::bytesOf(streams / "out");
    run.err = testsupport::bytesOf(streams / "err");
    for (const auto& e : fs::directory_iterator(work))
        run.written.push_back(e.path().filename().string());
    fs::remove_all(work);
    fs::remove_all(streams);
    return run;
}

struct Tool {
    const char* name;
    const char* path;
    std::vector<std::string> operands; // a line that would write something
    const char* valueOption;           // an option that takes a value
};

const std::vector<Tool>& tools() {
    static const std::vector<Tool> all{
        {"trelmor-newdb", TRELMOR_NEWDB_PATH, {"new.MDB"}, "--folder"},
        {"trelmor-generate", TRELMOR_GENERATE_PATH, {"--cases", "5", "new.MDB"}, "--cases"},
        {"trelmor-reports",
         TRELMOR_REPORTS_PATH,
         {"new.MDB", "Run Field Report", "--pdf", "x.pdf"},
         "--pdf"},
    };
    return all;
}

TEST(ToolCommandLines, HelpPrintsTheUsageAndWritesNothing) {
    for (const Tool& tool : tools()) {
        for (bool last : {false, true}) {
            SCOPED_TRACE(std::string(tool.name) + (last ? " with --help last" : " --help"));
            std::vector<std::string> arguments{"--help"};
            if (last) {
                arguments = tool.operands;
                arguments.push_back("--help");
            }
            const ToolRun run = runIn(tool.path, arguments);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out.rfind(std::string("usage: ") + tool.name, 0), 0u) << run.out;
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(run.written.empty()) << run.written.front();
        }
    }
}

TEST(ToolCommandLines, HelpWinsOverAWrongLineWhereverItStands) {
    for (const Tool& tool : tools()) {
        std::vector<std::string> afterWrongOption = tool.operands;
        afterWrongOption.insert(afterWrongOption.end(), {"--bogus", "--help"});
        const std::vector<std::string> asAValue{tool.valueOption, "--help"};
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--bogus", "--help"}, afterWrongOption, asAValue,
              std::vector<std::string>{"", "--help"}}) {
            SCOPED_TRACE(std::string(tool.name) + " ... " + arguments[arguments.size() - 2] +
                         " --help");
            const ToolRun run = runIn(tool.path, arguments);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out.rfind(std::string("usage: ") + tool.name, 0), 0u) << run.out;
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(run.written.empty()) << run.written.front();
        }
    }
}

TEST(ToolCommandLines, AnEmptyFileNameIsOneLineAndStatusTwo) {
    struct Case {
        const char* name;
        const char* path;
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases{
        {"trelmor-newdb", TRELMOR_NEWDB_PATH, {""}},
        {"trelmor-generate", TRELMOR_GENERATE_PATH, {"--cases", "5", ""}},
        {"trelmor-reports", TRELMOR_REPORTS_PATH, {"", "Run Field Report", "--pdf", "x.pdf"}},
        {"trelmor-reports", TRELMOR_REPORTS_PATH, {"", "Run Field Report"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.arguments.size()) +
                     " words");
        const ToolRun run = runIn(c.path, c.arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err, std::string(c.name) + ": a file name is needed\n");
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.written.empty()) << run.written.front();
    }
}

TEST(ToolCommandLines, AWrongOptionIsOneLineAndStatusTwoWhereverItStands) {
    for (const Tool& tool : tools()) {
        struct Case {
            std::vector<std::string> arguments;
            std::string says;
        };
        std::vector<std::string> unknownLast = tool.operands;
        unknownLast.push_back("--bogus");
        std::vector<std::string> unknownFirst{"--bogus", "red"};
        unknownFirst.insert(unknownFirst.end(), tool.operands.begin(), tool.operands.end());
        std::vector<std::string> unknownShort = tool.operands;
        unknownShort.insert(unknownShort.begin(), "-x");
        const std::vector<Case> cases{
            {unknownLast, "unknown option --bogus"},
            {unknownFirst, "unknown option --bogus"},
            {unknownShort, "unknown option -x"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tool.name) + " " + c.arguments.front() + " ... " +
                         c.arguments.back());
            const ToolRun run = runIn(tool.path, c.arguments);
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_EQ(run.err, std::string(tool.name) + ": " + c.says + "\n");
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.written.empty()) << run.written.front();
        }
    }
}

TEST(ToolCommandLines, AnOptionWithoutItsValueIsRefused) {
    struct Case {
        const char* path;
        std::vector<std::string> arguments;
        std::string says;
    };
    const std::vector<Case> cases{
        {TRELMOR_REPORTS_PATH,
         {"new.MDB", "Run Field Report", "--pdf", ""},
         "trelmor-reports: the option --pdf needs a file name\n"},
        {TRELMOR_REPORTS_PATH,
         {"new.MDB", "Run Field Report", "--pdf"},
         "trelmor-reports: the option --pdf needs a file name\n"},
        // An unknown paper's line lists the papers known: PaperNames in the report program's
        // tests.
        {TRELMOR_REPORTS_PATH,
         {"new.MDB", "Run Field Report", "--orientation", "sideways", "--pdf", "x.pdf"},
         "trelmor-reports: the orientation is portrait or landscape, not \"sideways\"\n"},
        {TRELMOR_REPORTS_PATH,
         {"new.MDB", "--pdf", "x.pdf"},
         "trelmor-reports: a database file and a macro name are needed\n"},
        {TRELMOR_NEWDB_PATH, {"--folder"}, "trelmor-newdb: the option --folder needs a folder\n"},
        {TRELMOR_NEWDB_PATH,
         {},
         "trelmor-newdb: the file to write is needed (see --help for the usage)\n"},
        {TRELMOR_GENERATE_PATH,
         {"new.MDB", "--cases"},
         "trelmor-generate: the option --cases needs a number\n"},
        {TRELMOR_GENERATE_PATH,
         {"--cases", "x", "new.MDB"},
         "trelmor-generate: the option --cases takes a whole number from 0 to 10000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ToolRun run = runIn(c.path, c.arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err, c.says);
        EXPECT_TRUE(run.written.empty()) << run.written.front();
    }
}

} // namespace
