// Whether another process holds a file open, and the link, replace and writable-folder helpers
// the database file steps are built on.
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "tests/platform/runtime/holding_child.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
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

} // namespace

TEST(FilesInUse, SeesAnotherProcessHoldingTheFileButNotThisOne) {
    Folder f;
    const fs::path held = f.path / "held.mdb", other = f.path / "other.mdb";
    std::ofstream(held) << "x";
    std::ofstream(other) << "y";
    const int own = ::open(held.c_str(), O_RDONLY); // this process's own handle does not count
    ASSERT_GE(own, 0);
    EXPECT_FALSE(files::openByAnotherProcess(held));

    testsupport::FileHolder holder(held);
    ASSERT_TRUE(holder.holding());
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
