// The replace and writable-folder helpers the database file steps are built on.
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace runtime;

namespace {

// The process id in the name keeps concurrent test runs apart. Whatever an earlier run left is
// cleared first, and the folder is removed when the test ends.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("trelmor-inuse-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

// Reads the whole file as it is stored, with no line handling.
std::string contentOf(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// After a replace the fresh name is gone. A second replace from it throws kFileNotFound and leaves
// the live file's old content in place.
TEST(FilesInUse, ReplaceNeverLeavesTheNameMissing) {
    Folder f;
    const fs::path live = f.path / "live", fresh = f.path / "fresh";
    std::ofstream(live) << "old";
    std::ofstream(fresh) << "new";
    files::replace(fresh, live);
    EXPECT_EQ(contentOf(live), "new");
    EXPECT_FALSE(files::exists(fresh));
    try {
        files::replace(fresh, live);
        FAIL() << "a replace from a missing file";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kFileNotFound);
    }
    EXPECT_EQ(contentOf(live), "new");
    EXPECT_TRUE(files::canWriteIn(f.path));
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(files::canWriteIn(f.path / "no such folder"));
}
