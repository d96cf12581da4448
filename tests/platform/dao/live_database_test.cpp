// Maintenance of a database file in place: the copy made with the online backup (every row, the
// file's permissions and group, never through a link or over an existing file), compaction in
// place (same file, other connections still valid, the query planner's statistics taken), a damaged
// copy repaired with the file's mode and written back only when no other connection committed since
// the copy, and another connection's lock waited for only briefly before the step gives up with
// nothing changed.
#include "dao_fixture.h"
#include "platform/dao/live_database.h"
#include "platform/dao/maintenance.h"

#include <chrono>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace daotest;

namespace {

constexpr gid_t kNoGroup = 65534;

struct Raw {
    sqlite3* db = nullptr;
    explicit Raw(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 2000);
    }
    ~Raw() { sqlite3_close(db); }
    int run(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    long count(const std::string& table) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &s, nullptr);
        long n = sqlite3_step(s) == SQLITE_ROW ? static_cast<long>(sqlite3_column_int64(s, 0)) : -1;
        sqlite3_finalize(s);
        return n;
    }
};

struct stat statOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes over the first page of the index's tree.
void damageIndex(const fs::path& file, const std::string& index) {
    long page = 0, pageSize = 0;
    {
        Raw raw(file);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw.db,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                           "sqlite_master WHERE name = ?1",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, index.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            page = static_cast<long>(sqlite3_column_int64(s, 0));
            pageSize = static_cast<long>(sqlite3_column_int64(s, 1));
        }
        sqlite3_finalize(s);
    }
    ASSERT_GT(page, 1);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((page - 1) * pageSize + 8);
    const std::string junk(64, '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class LiveDatabaseTest : public DaoTest {
protected:
    void SetUp() override {
        DaoTest::SetUp();
        for (int i = 1; i <= 200; ++i)
            addCase("L-" + std::to_string(i), i % 4);
        db.close();
        Raw(file).run("UPDATE tblCase SET Notes = printf('%.3000c', 'x'); "
                      "UPDATE tblCase SET Notes = NULL WHERE [Record ID] > 20");
    }
};

} // namespace

TEST_F(LiveDatabaseTest, BackupCopiesEveryRowWithThePermissionsAndGroupOfTheFile) {
    const bool root = ::geteuid() == 0;
    ::chmod(file.c_str(), 0640);
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 0, kNoGroup), 0);
    }
    const fs::path copy = folder.path / "copy.mdb";
    dao::LiveDatabase live(file);
    live.backupTo(copy);

    EXPECT_EQ(Raw(copy).count("tblCase"), 200);
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0640u);
    EXPECT_EQ(statOf(copy).st_gid, statOf(file).st_gid);
    EXPECT_FALSE(fs::exists(folder.path / "copy.mdb-journal"));

    // Never over an existing file, never through a link: the file linked to is not written.
    EXPECT_EQ(errorOf([&] { live.backupTo(copy); }), dao::kDatabaseExists);
    const fs::path target = folder.path / "someone.txt";
    std::ofstream(target) << "someone's";
    fs::create_symlink(target, folder.path / "linked.mdb");
    EXPECT_EQ(errorOf([&] { live.backupTo(folder.path / "linked.mdb"); }), dao::kDatabaseExists);
    EXPECT_EQ(bytesOf(target), "someone's");
    EXPECT_TRUE(fs::is_symlink(folder.path / "linked.mdb"));
}

// A copy must not be readable by a group that may not read the file: without the right to give
// the copy the file's group, the copy has no group access.
TEST_F(LiveDatabaseTest, ACopyThatCannotTakeTheFilesGroupHasNoGroupAccess) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file a group this test's user is not in";
    ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
    ::chmod(file.c_str(), 0666);
    ASSERT_EQ(::chmod(folder.path.c_str(), 0777), 0);
    const fs::path copy = folder.path / "copy.mdb";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const gid_t groups[] = {kNoGroup};
        int code = 1;
        if (::setgroups(1, groups) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(65534) == 0) {
            try {
                dao::LiveDatabase(file).backupTo(copy);
                code = 0;
            } catch (...) {
                code = 2;
            }
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(statOf(copy).st_gid, kNoGroup);
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0606u);
}

TEST_F(LiveDatabaseTest, CompactionInPlaceKeepsTheFileItsRowsAndOtherConnections) {
    const struct stat before = statOf(file);
    const auto sizeBefore = fs::file_size(file);
    Raw other(file); // opened before, used after
    ASSERT_EQ(other.count("tblCase"), 200);
    dao::LiveDatabase(file).compact();

    EXPECT_EQ(statOf(file).st_ino, before.st_ino);
    EXPECT_EQ(statOf(file).st_mode, before.st_mode);
    EXPECT_LT(fs::file_size(file), sizeBefore);
    EXPECT_EQ(other.run("INSERT INTO tblCase ([CAD Number]) VALUES ('L-after')"), SQLITE_OK);
    EXPECT_EQ(Raw(file).count("tblCase"), 201);
    EXPECT_FALSE(fs::exists(folder.path / "test.mdb-journal"));
    // The query planner's statistics were taken: the table's indexes have their row counts.
    EXPECT_GT(Raw(file).count("sqlite_stat1 WHERE tbl = 'tblCase' AND stat LIKE '200 %'"), 0);
}

// The statistics are written only when there are none or the tables have moved far from what
// they say: a compaction of a file whose statistics still hold is one commit, the compaction's
// own, as SQLite's change counter in the file's header shows.
TEST_F(LiveDatabaseTest, CompactionRewritesTheStatisticsOnlyWhenTheyNoLongerHold) {
    const auto commits = [this] { // the file change counter, bytes 24 to 27 of the header
        const std::string header = bytesOf(file).substr(24, 4);
        long n = 0;
        for (const char c : header)
            n = n << 8 | static_cast<unsigned char>(c);
        return n;
    };
    const auto caseRows = [this] {
        return Raw(file).count("sqlite_stat1 WHERE tbl = 'tblCase' AND idx IS NOT NULL AND "
                               "stat NOT LIKE (SELECT count(*) FROM tblCase) || ' %'");
    };
    dao::LiveDatabase(file).compact(); // none yet: taken
    ASSERT_GT(Raw(file).count("sqlite_stat1 WHERE tbl = 'tblCase'"), 0);
    const struct {
        const char* change;
        long commits;
    } cases[] = {
        {"", 1},                                               // unchanged
        {"DELETE FROM tblCase WHERE [Record ID] % 40 = 0", 1}, // 195 of 200
        {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
         "INSERT INTO tblCase ([CAD Number]) SELECT 'M-' || i FROM n",
         2},                                               // 695
        {"DELETE FROM tblCase WHERE [Record ID] > 50", 2}, // 49
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(Raw(file).run(c.change), SQLITE_OK);
        const long before = commits();
        dao::LiveDatabase(file).compact();
        EXPECT_EQ(commits() - before, c.commits);
        if (c.commits == 2) { // taken again: the case table's indexes count its rows as they are
            EXPECT_EQ(caseRows(), 0);
        }
    }
}

// Another connection's transaction: the compaction waits briefly, then gives up with nothing
// changed; a copy still reads what was last committed.
TEST_F(LiveDatabaseTest, AnotherConnectionsLockIsWaitedForBrieflyThenRefused) {
    for (const char* hold :
         {"BEGIN; SELECT count(*) FROM tblCase",
          "BEGIN IMMEDIATE; INSERT INTO tblCase ([CAD Number]) VALUES ('L-x')"}) {
        SCOPED_TRACE(hold);
        Raw other(file);
        ASSERT_EQ(other.run(hold), SQLITE_OK);
        const std::string before = bytesOf(file);
        dao::LiveDatabase live(file);
        const fs::path copy = folder.path / "copy.mdb";
        fs::remove(copy);
        live.backupTo(copy);
        EXPECT_EQ(Raw(copy).count("tblCase"), 200);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] { live.compact(); }), dao::kLocked);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(other.run("COMMIT"), SQLITE_OK);
    }
    EXPECT_EQ(Raw(file).count("tblCase"), 201);
}

TEST_F(LiveDatabaseTest, ARepairedCopyIsWrittenBackOnlyWhenNothingWasCommittedSinceTheCopy) {
    const fs::path copy = folder.path / "copy.mdb";
    const ino_t inode = statOf(file).st_ino;
    {
        // Written back: the file takes the copy's content and stays the same file. The copy is
        // damaged and repaired first, as the program's repair does, and keeps the file's mode.
        ::chmod(file.c_str(), 0600);
        dao::LiveDatabase live(file);
        live.backupTo(copy);
        damageIndex(copy, "tblCase/CAD Number");
        ASSERT_NE(errorOf([&] { dao::checkDatabase(copy); }), 0);
        const fs::path repaired = folder.path / "repaired.mdb";
        EXPECT_TRUE(dao::repairDatabase(copy, repaired).damaged);
        EXPECT_EQ(errorOf([&] { dao::checkDatabase(repaired); }), 0);
        EXPECT_EQ(statOf(repaired).st_mode & 07777, 0600u);
        ASSERT_EQ(Raw(repaired).run("DELETE FROM tblCase WHERE [Record ID] > 150"), SQLITE_OK);
        live.restoreFrom(repaired);
        EXPECT_EQ(Raw(file).count("tblCase"), 150);
        EXPECT_EQ(statOf(file).st_ino, inode);
        fs::remove(copy);
        fs::remove(repaired);
    }
    {
        // Another connection commits between the copy and the write back: refused, its row kept.
        dao::LiveDatabase live(file);
        live.backupTo(copy);
        ASSERT_EQ(Raw(file).run("INSERT INTO tblCase ([CAD Number]) VALUES ('L-late')"), SQLITE_OK);
        EXPECT_EQ(errorOf([&] { live.restoreFrom(copy); }), dao::kLocked);
        EXPECT_EQ(Raw(file).count("tblCase"), 151);
        fs::remove(copy);
    }
    {
        // No copy taken: nothing is written.
        dao::LiveDatabase live(file);
        dao::LiveDatabase(file).backupTo(copy);
        EXPECT_EQ(errorOf([&] { live.restoreFrom(copy); }), dao::kLocked);
        EXPECT_EQ(Raw(file).count("tblCase"), 151);
    }
}

TEST(LiveDatabase, OpensOnlyADatabaseFile) {
    TempFolder t;
    fs::create_directory(t.path / "folder.mdb");
    std::ofstream(t.path / "text.mdb") << std::string(2000, 'n');
    EXPECT_EQ(errorOf([&] { dao::LiveDatabase(t.path / "none.mdb"); }), dao::kFileNotFound);
    EXPECT_EQ(errorOf([&] { dao::LiveDatabase(t.path / "folder.mdb"); }), dao::kCannotOpen);
    EXPECT_EQ(errorOf([&] { dao::LiveDatabase(t.path / "text.mdb"); }), dao::kNotADatabase);
    EXPECT_FALSE(fs::exists(t.path / "none.mdb"));
}
