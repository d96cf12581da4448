// A handler saves a new case while another program holds the database file's write lock: a
// lock let go within a few seconds is waited for and the case is saved beside the other
// program's; a lock held past the wait ends in the failure convention's critical message
// (3260) as before, and the other program's case is kept.
#include "tests/caseform/record_bar_fixture.h"

#include "core/handle_error.h"
#include "core/program_end.h"
#include "platform/dao/errors.h"
#include "tests/app/database_files_support.h"

#include <chrono>
#include <thread>

using namespace caseform;
using namespace caseform::testing;

namespace {

// Another process that holds the file's write lock with the case `cad` added, and commits it
// `heldFor` after it took the lock.
class TimedWriteLock {
public:
    TimedWriteLock(const std::filesystem::path& file, const std::string& cad,
                   std::chrono::milliseconds heldFor)
        : holder_(file, testsupport::Hold::Writing, cad), release_([this, heldFor] {
              std::this_thread::sleep_for(heldFor);
              holder_.letGo();
          }) {}
    ~TimedWriteLock() { wait(); }
    TimedWriteLock(const TimedWriteLock&) = delete;
    TimedWriteLock& operator=(const TimedWriteLock&) = delete;

    bool holding() const { return holder_.holding(); }
    // Until the other process has committed and ended.
    void wait() {
        if (release_.joinable())
            release_.join();
    }

private:
    testsupport::DatabaseHolder holder_;
    std::thread release_;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using LockedSave = RecordBarFixture;

} // namespace

TEST_F(LockedSave, ALockLetGoWithinTheWaitIsWaitedForAndTheCaseIsSaved) {
    TimedWriteLock other(fx.databaseFile(), "OTHER-1", std::chrono::milliseconds(1500));
    ASSERT_TRUE(other.holding());
    const auto start = std::chrono::steady_clock::now();
    enterCase("LOCKED-1");
    EXPECT_GE(secondsSince(start), 1.0) << "the save waited for the lock";
    other.wait();
    EXPECT_EQ(casesNamed("LOCKED-1"), 1);
    EXPECT_EQ(casesNamed("OTHER-1"), 1);
    EXPECT_TRUE(store().CaseLoaded);
    EXPECT_EQ(main().Text1(0).text(), "LOCKED-1");
    EXPECT_EQ(bar(0).caption(), kAddCaption);
    EXPECT_TRUE(fx.host.messages().empty());
    EXPECT_NO_THROW(fx.host.verify());
}

TEST_F(LockedSave, ALockHeldPastTheWaitIsTheCriticalMessage) {
    TimedWriteLock other(fx.databaseFile(), "OTHER-2", std::chrono::milliseconds(7000));
    ASSERT_TRUE(other.holding());
    fx.host.answerUnscriptedMessages(controls::vbOK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(enterCase("LOCKED-2"), core::ProgramEnd);
    const double waited = secondsSince(start);
    EXPECT_GE(waited, 4.5);
    EXPECT_LT(waited, 6.9) << "the save gave up before the lock was let go";
    other.wait();
    ASSERT_EQ(fx.host.messages().size(), 1u);
    EXPECT_EQ(fx.host.messages()[0].title, core::kCriticalTitle);
    EXPECT_NE(fx.host.messages()[0].text.find("Error Number - " + std::to_string(dao::kLocked)),
              std::string::npos)
        << fx.host.messages()[0].text;
    EXPECT_EQ(casesNamed("LOCKED-2"), 0);
    EXPECT_EQ(casesNamed("OTHER-2"), 1);
}
