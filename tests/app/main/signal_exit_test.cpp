// The real program ended by a signal, as a desktop session or a person at a terminal ends it:
// started in a program folder of its own (a copy of the program beside a database file written
// by trelmor-newdb), once it has opened its database a SIGTERM or a SIGINT makes it run the exit
// sequence from its event loop and end with code 0 at once; the file kept beside the database
// then holds the database as it was.
#include "db/file_names.h"
#include "tests/app/database_files_support.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace testsupport;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A program folder of its own: the program (linked or copied, so that its folder is this one)
// and a new database file written by the tool, as the run command makes it; removed with the
// program's output once the test is done with it.
struct ProgramFolder {
    fs::path path = newTempFolder("signal");
    fs::path output = path.parent_path() / (path.filename().string() + ".out");

    ProgramFolder() {
        std::error_code ec;
        fs::create_hard_link(TRELMOR_PATH, path / "trelmor", ec);
        if (ec)
            fs::copy_file(TRELMOR_PATH, path / "trelmor");
        const std::string command =
            "'" TRELMOR_NEWDB_PATH "' --folder '" + path.string() + "' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    ~ProgramFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::remove(output, ec);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
};

// The started program, killed should the test leave before it has ended.
struct Child {
    pid_t pid = -1;
    fs::path output;
    ~Child() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    std::string said() const { return bytesOf(output); }
};

// Starts the program of the folder on the offscreen platform, its output going to a file.
void start(Child& child, const ProgramFolder& folder) {
    child.output = folder.output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, child.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*e);
    environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string program = (folder.path / "trelmor").string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const int result =
        posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(result, 0) << std::strerror(result);
}

// Whether the process has the file open, as its descriptors in /proc show.
bool holdsOpen(pid_t pid, const fs::path& file) {
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code linkError;
        if (fs::read_symlink(fd.path(), linkError) == file)
            return true;
    }
    return false;
}

// The process's status once it has ended, waiting `seconds` at most.
std::optional<int> endOf(Child& child, double seconds) {
    const auto start = Clock::now();
    do {
        int status = 0;
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
            child.pid = -1;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (secondsSince(start) < seconds);
    return std::nullopt;
}

TEST(ProgramEndedBySignal, RunsTheExitSequenceAndEndsWithCodeZero) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        const ProgramFolder folder;
        const fs::path database = fs::canonical(folder.path / db::kDatabaseFileName);
        addCases(database, 1, 3);
        Child child;
        start(child, folder);
        ASSERT_GT(child.pid, 0);

        // It is up once it has opened its database: the splash's wait is over and the main
        // window is being prepared; the signal is taken once that is done.
        const auto started = Clock::now();
        while (!holdsOpen(child.pid, database) && secondsSince(started) < 60.0) {
            if (int status = 0; ::waitpid(child.pid, &status, WNOHANG) == child.pid) {
                child.pid = -1;
                FAIL() << "it ended before it was up: " << child.said();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(holdsOpen(child.pid, database)) << "never opened its database";

        const auto sent = Clock::now();
        ASSERT_EQ(::kill(child.pid, signal), 0);
        const std::optional<int> status = endOf(child, 30.0);
        const double took = secondsSince(sent);
        ASSERT_TRUE(status.has_value()) << "still running after the signal: " << child.said();
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << child.said();
        EXPECT_LT(took, 10.0);
        std::cout << "  " << sigabbrev_np(signal) << ": up after " << secondsSince(started) - took
                  << " s, ended " << took << " s after the signal\n";

        // The exit sequence ran: the file kept beside holds the database as it was.
        ASSERT_TRUE(fs::is_regular_file(folder.path / db::kTempFileName)) << child.said();
        EXPECT_EQ(contentsOf(folder.path / db::kTempFileName), casesNumbered(1, 3));
        EXPECT_EQ(contentsOf(database), casesNumbered(1, 3));
    }
}

} // namespace
