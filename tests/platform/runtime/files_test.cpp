// Names in any letter case, with a leading backslash, reach one file in the folder.
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace runtime;

namespace {
// The folder is named by process id and emptied before use, so files from an earlier run cannot
// match.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() / ("trelmor-files-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};
} // namespace

// Only the mixed-case file exists. Every spelling, with or without the leading backslash, resolves
// to the name as stored on disk. A name with no file behind it resolves to the spelling as given,
// minus the backslash.
TEST(Files, EverySpellingResolvesToTheOneFile) {
    TempFolder t;
    std::ofstream(t.path / "DazeDorezuru.MDB") << "x";
    for (const char* spelling : {"\\DazeDorezuru.MDB", "\\DAZEDOREZURU.mdb", "DAZEDOREZURU.MDB"})
        EXPECT_EQ(files::resolve(t.path, spelling), t.path / "DazeDorezuru.MDB") << spelling;
    EXPECT_EQ(files::resolve(t.path, "\\TRELBACKUP.mdb"), t.path / "TRELBACKUP.mdb");
}

// A missing file and a rename onto a name that is taken throw numbered errors instead of
// overwriting.
TEST(Files, FailuresAreNumberedErrors) {
    TempFolder t;
    try {
        files::remove(t.path / "missing");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kFileNotFound);
    }
    std::ofstream(t.path / "a") << "1";
    std::ofstream(t.path / "b") << "2";
    try {
        files::rename(t.path / "a", t.path / "b");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kFileAlreadyExists);
    }
    EXPECT_TRUE(files::exists(t.path / "a")); // nothing lost
    // A rename to a free name succeeds and leaves nothing under the old name.
    files::rename(t.path / "a", t.path / "c");
    EXPECT_TRUE(files::exists(t.path / "c"));
    EXPECT_FALSE(files::exists(t.path / "a"));
}
