// Starting a program detached: it gets its arguments exactly (blanks, quotes and empty ones
// included), runs on after its starter has returned, is no child of the starter (nothing to
// reap, nothing left behind), inherits no descriptor opened close-on-exec; a missing program is
// error 53, one that cannot be run 75.
#include "platform/runtime/error.h"
#include "platform/runtime/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Process : public ::testing::Test {
protected:
    Process()
        : folder(fs::temp_directory_path() / ("trelmor-process-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~Process() override { fs::remove_all(folder); }

    // A script that writes its parent, its arguments one per line and what each of its open
    // descriptors names, then marks that it is done. The descriptors are told by what they name,
    // not by number: the shell keeps its own (the script itself) at numbers a test may also get.
    fs::path script() {
        const fs::path file = folder / "note args.sh";
        std::ofstream(file)
            << "#!/bin/sh\nout=\"$(dirname \"$0\")/out.txt\"\n"
               "echo \"parent $PPID\" > \"$out.tmp\"\n"
               "for a in \"$@\"; do echo \"[$a]\" >> \"$out.tmp\"; done\n"
               "for f in /proc/$$/fd/*; do echo \"<$(readlink \"$f\")>\"; done >> \"$out.tmp\"\n"
               "mv \"$out.tmp\" \"$out\"\n";
        ::chmod(file.c_str(), 0755);
        return file;
    }
    std::string waitForOutput() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(folder / "out.txt") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(folder / "out.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(Process, ArgumentsArriveExactlyAndTheProgramIsNoChild) {
    const int kept = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(kept, 0);
    runtime::process::start(script(), {"/a folder/DazeDorezuru.MDB", "Run Field Report", "",
                                       "it's \"quoted\"", "--paper"});
    const std::string out = waitForOutput();
    EXPECT_NE(out.find("[/a folder/DazeDorezuru.MDB]\n[Run Field Report]\n[]\n[it's \"quoted\"]\n"
                       "[--paper]\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("parent " + std::to_string(::getpid()) + "\n"), std::string::npos) << out;
    // The listing works: the shell's own output file is among its descriptors; the folder
    // held open close-on-exec here is not.
    const std::string where = fs::canonical(folder).string();
    EXPECT_NE(out.find("<" + where + "/out.txt.tmp>"), std::string::npos) << out;
    EXPECT_EQ(out.find("<" + where + ">"), std::string::npos)
        << "a close-on-exec descriptor reached the started program: " << out;
    // Nothing of it is left for this process to reap.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    ::close(kept);
}

TEST_F(Process, MissingOrNotRunnable) {
    struct Case {
        const char* what;
        int mode; // -1: no file
        int number;
    };
    for (const Case& c : {Case{"missing", -1, runtime::kFileNotFound},
                          Case{"not executable", 0644, runtime::kPathFileAccess}}) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / "program";
        fs::remove(file);
        if (c.mode >= 0) {
            std::ofstream(file) << "#!/bin/sh\n";
            ::chmod(file.c_str(), static_cast<mode_t>(c.mode));
        }
        try {
            runtime::process::start(file, {"x"});
            ADD_FAILURE() << "started";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_NE(e.description().find(file.string()), std::string::npos) << e.description();
        }
    }
}

} // namespace
