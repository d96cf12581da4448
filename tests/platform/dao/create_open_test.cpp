// Creating a database file and opening one: refusals, and the failures of files that are
// missing, no database, damaged, locked or read-only, each with its own number.
#include "dao_fixture.h"

#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace daotest;

namespace {

// The file is opened for reading and writing without truncation, so only the given bytes at the
// offset change.
void overwrite(const fs::path& p, std::streamoff at, const std::string& bytes) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(CreateDatabase, RefusesToOverwriteAndLeavesNoPartialFile) {
    TempFolder t;
    fs::path file = t.path / "db.mdb";
    dao::createDatabase(file, testSchema());
    auto size = fs::file_size(file);
    // The refused second creation leaves the existing file at its original size.
    EXPECT_EQ(errorOf([&] { dao::createDatabase(file, testSchema()); }), dao::kDatabaseExists);
    EXPECT_EQ(fs::file_size(file), size);

    dao::SchemaDef bad = testSchema();
    // Each broken schema fails in turn under the name other.mdb; the count of 1 below shows that
    // neither failure left a file behind.
    bad[2].seedRows.push_back({}); // a seed row with no values
    fs::path other = t.path / "other.mdb";
    EXPECT_EQ(errorOf([&] { dao::createDatabase(other, bad); }), dao::kInvalidArgument);
    bad = testSchema();
    bad[0].indexes.push_back({"Broken", {"No Such Column"}});
    EXPECT_NE(errorOf([&] { dao::createDatabase(other, bad); }), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 1);
}

// Tables, columns and indexes are compared by position, so the catalogue must return them in the
// declared order.
TEST(CreateDatabase, CatalogueReadsBackAsDeclared) {
    TempFolder t;
    dao::createDatabase(t.path / "db.mdb", testSchema());
    dao::Database db = dao::Workspace().openDatabase(t.path / "db.mdb");
    dao::SchemaDef back = db.schema();
    dao::SchemaDef declared = testSchema();
    ASSERT_EQ(back.size(), declared.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, declared[i].name);
        ASSERT_EQ(back[i].columns.size(), declared[i].columns.size());
        for (std::size_t c = 0; c < back[i].columns.size(); ++c) {
            const auto& a = back[i].columns[c];
            const auto& b = declared[i].columns[c];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.type, b.type);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.autoNumber, b.autoNumber);
            EXPECT_EQ(a.allowZeroLength, b.allowZeroLength);
            EXPECT_EQ(a.required, b.required);
        }
        ASSERT_EQ(back[i].indexes.size(), declared[i].indexes.size());
        for (std::size_t x = 0; x < back[i].indexes.size(); ++x) {
            EXPECT_EQ(back[i].indexes[x].name, declared[i].indexes[x].name);
            EXPECT_EQ(back[i].indexes[x].columns, declared[i].indexes[x].columns);
            EXPECT_EQ(back[i].indexes[x].unique, declared[i].indexes[x].unique);
        }
    }
    dao::Recordset seed = db.openRecordset("TblColors", dao::dbOpenTable);
    EXPECT_EQ(seed.recordCount(), 1);
    // The seed row declared for TblColors is present after creation.
    EXPECT_EQ(seed.fields(1).value(), dao::Value(std::string("N / A")));
}

TEST(OpenDatabase, FailuresCarryTheirNumbers) {
    TempFolder t;
    fs::path good = t.path / "good.mdb";
    dao::createDatabase(good, testSchema());

    fs::path text = t.path / "notes.mdb";
    std::ofstream(text)
        << "This is a text file, not a database, and it is long enough to "
           "look like one at first glance. ........................................";
    // The file opens as SQLite but still counts as no database, the same as the text file.
    fs::path plain = t.path / "plain.mdb"; // an SQLite file without the program's catalogue
    {
        sqlite3* db = nullptr;
        sqlite3_open(plain.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE x (a)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    fs::path damaged = t.path / "damaged.mdb";
    fs::copy_file(good, damaged);
    // 3000 bytes are overwritten at offset 100 of a copy of a good file.
    overwrite(damaged, 100, std::string(3000, '\x5A')); // the page listing the tables

    struct Case {
        const char* what;
        fs::path path;
        int number;
    } cases[] = {
        {"missing file", t.path / "missing.mdb", dao::kFileNotFound},
        {"a folder", t.path, dao::kCannotOpen},
        {"text file", text, dao::kNotADatabase},
        {"foreign SQLite file", plain, dao::kNotADatabase},
        {"damaged file", damaged, dao::kDamagedFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { dao::Workspace().openDatabase(c.path); }), c.number) << c.what;
        // A failed open leaves any existing file in place.
        EXPECT_TRUE(fs::exists(c.path) || c.number == dao::kFileNotFound) << c.what;
    }
    EXPECT_FALSE(fs::exists(t.path / "missing.mdb")); // opening never creates a file
}

TEST(OpenDatabase, FileLockedByAnotherConnectionCannotBeOpened) {
    TempFolder t;
    fs::path file = t.path / "db.mdb";
    dao::createDatabase(file, testSchema());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The other connection holds an exclusive lock until its commit, so the open in between must
    // fail; once it commits and closes, the same open succeeds.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(errorOf([&] { dao::Workspace().openDatabase(file); }), dao::kCannotOpen);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NO_THROW(dao::Workspace().openDatabase(file));
}

// Runs `body` in a child process bound by file permissions: as the user "nobody" when this
// process is the super-user, whom permissions do not bind. Returns the body's result.
int asUnprivilegedChild(const fs::path& folder, const std::function<int()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        // As super-user, the folder and the file are handed to that user so that the owner
        // permission bits set by the test bind the child; a failed chown returns -1.
        for (const auto& p : {folder, folder / "db.mdb"})
            if (::chown(p.c_str(), kNobody, kNobody) != 0)
                return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        // 100 marks a child that could not drop its privileges and differs from the body's 0 or 1;
        // setgid comes first because after setuid the group can no longer be changed.
        int code = 100;
        if (!root || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0))
            code = body();
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that did not exit normally also reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OpenDatabase, ReadOnlyFileOrFolderCannotBeOpened) {
    TempFolder t;
    fs::path file = t.path / "db.mdb";
    dao::createDatabase(file, testSchema());
    const auto size = fs::file_size(file);
    // The child reports 1 when opening failed with the "cannot open" number, 0 otherwise.
    auto openRefused = [&] {
        return errorOf([&] { dao::Workspace().openDatabase(file); }) == dao::kCannotOpen ? 1 : 0;
    };
    EXPECT_EQ(asUnprivilegedChild(t.path, openRefused), 0) << "writable file and folder";
    // With the owner's write bit cleared, the file can be read but not written.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(asUnprivilegedChild(t.path, openRefused), 1) << "read-only file";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The folder keeps read and search but loses write, while the file is writable again.
    fs::permissions(t.path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(asUnprivilegedChild(t.path, openRefused), 1) << "read-only folder";
    fs::permissions(t.path, fs::perms::owner_all);
    // The file size is unchanged and the folder still holds only db.mdb, so none of the opens left
    // a side file or altered the database.
    EXPECT_EQ(fs::file_size(file), size);
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 1);
}
