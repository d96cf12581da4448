// Whether another process holds a file open, and the link, replace and writable-folder helpers
// the database file steps are built on.
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace runtime;

namespace {

struct Folder {
    fs::path path = fs::temp_directory_path() / ("trelmor-inuse-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

std::string contentOf(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A child that opens `p`, says so through a pipe, and ends when its release pipe closes.
struct Holder {
    pid_t pid = -1;
    int release = -1;
    bool holding = false;
    explicit Holder(const fs::path& p) {
        int ready[2], rel[2];
        if (::pipe(ready) != 0 || ::pipe(rel) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(rel[1]);
            char ok = ::open(p.c_str(), O_RDONLY) >= 0 ? 1 : 0;
            (void)!::write(ready[1], &ok, 1);
            char c;
            while (::read(rel[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(rel[0]);
        release = rel[1];
        char ok = 0;
        holding = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    void letGo() {
        if (release < 0)
            return;
        ::close(release);
        release = -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ~Holder() { letGo(); }
};

} // namespace

TEST(FilesInUse, SeesAnotherProcessHoldingTheFileButNotThisOne) {
    Folder f;
    const fs::path held = f.path / "held.mdb", other = f.path / "other.mdb";
    std::ofstream(held) << "x";
    std::ofstream(other) << "y";
    const int own = ::open(held.c_str(), O_RDONLY); // this process's own handle does not count
    ASSERT_GE(own, 0);
    EXPECT_FALSE(files::openByAnotherProcess(held));

    Holder holder(held);
    ASSERT_TRUE(holder.holding);
    EXPECT_TRUE(files::openByAnotherProcess(held));
    EXPECT_FALSE(files::openByAnotherProcess(other));
    // Held under whatever name it has now: a rename does not hide it.
    files::rename(held, f.path / "renamed.mdb");
    EXPECT_TRUE(files::openByAnotherProcess(f.path / "renamed.mdb"));

    holder.letGo();
    EXPECT_FALSE(files::openByAnotherProcess(f.path / "renamed.mdb"));
    EXPECT_FALSE(files::openByAnotherProcess(f.path / "missing.mdb"));
    ::close(own);
}

TEST(FilesInUse, LinkAndReplaceNeverLeaveTheNameMissing) {
    Folder f;
    const fs::path live = f.path / "live", keep = f.path / "keep", fresh = f.path / "fresh";
    std::ofstream(live) << "old";
    std::ofstream(fresh) << "new";
    files::link(live, keep);
    EXPECT_EQ(contentOf(keep), "old");
    try {
        files::link(live, keep);
        FAIL() << "a link over an existing name";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kFileAlreadyExists);
    }
    files::replace(fresh, live);
    EXPECT_EQ(contentOf(live), "new");
    EXPECT_EQ(contentOf(keep), "old");
    EXPECT_FALSE(files::exists(fresh));
    try {
        files::replace(fresh, live);
        FAIL() << "a replace from a missing file";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kFileNotFound);
    }
    EXPECT_EQ(contentOf(live), "new");
    EXPECT_TRUE(files::canWriteIn(f.path));
    EXPECT_FALSE(files::canWriteIn(f.path / "no such folder"));
}
