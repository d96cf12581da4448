// The splash window's wait: from the clock's reading rounded half to even, to the next whole
// second, with window events let through; also when it crosses midnight. It is one timed wait
// of the host for the whole time (no loop of DoEvents of its own), and a second one for the
// rest when a wait ends before the clock shows its time passed.
#include "app/splash_wait.h"
#include "platform/controls/screen.h"
#include "platform/controls/scripted_host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A host whose timed waits end early: each moves the clock by at most `longest` seconds.
class ShortWaitHost : public controls::ScriptedHost {
public:
    double longest = 0.5;
    std::vector<double> asked;
    void waitFor(double seconds) override {
        asked.push_back(seconds);
        advance(std::min(seconds, longest));
    }
};

TEST(SplashWait, RoundsHalfToEven) {
    const struct {
        double seconds;
        int rounded;
    } cases[] = {{10.4, 10}, {10.5, 10}, {10.6, 11},       {11.5, 12},      {12.5, 12},
                 {0.0, 0},   {0.5, 0},   {86399.5, 86400}, {86399.4, 86399}};
    for (const auto& c : cases)
        EXPECT_EQ(app::roundHalfEven(c.seconds), c.rounded) << c.seconds;
}

TEST(SplashWait, EndsAtTheNextWholeSecondAlsoAcrossMidnight) {
    constexpr double kStep = 0.05;
    const struct {
        double start;
        double duration; // from the start to the first reading at or past the end
    } cases[] = {
        {10.4, 0.6},
        {10.6, 1.4},
        {10.5, 0.5},
        {11.5, 1.5},
        // Just before midnight the rounded second plus one is never read again; the wait
        // still lasts what it would have lasted.
        {86399.2, 0.8},
        {86399.6, 1.4},
        {86399.5, 1.5},
        {86398.7, 1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        controls::ScriptedHost host;
        controls::Screen screen(host);
        host.setToday({2024, 12, 31});
        host.setTime(c.start);
        host.setDoEventsStep(kStep);

        app::waitAboutOneSecond(screen);

        // One timed wait of the host for the whole time.
        ASSERT_EQ(host.waits().size(), 1u);
        EXPECT_NEAR(host.waits()[0], c.duration, 1e-6);
        const bool crossed = c.start + c.duration >= 86400.0;
        const double expectedEnd = c.start + c.duration - (crossed ? 86400.0 : 0.0);
        EXPECT_GE(host.timer(), expectedEnd - 1e-6);
        EXPECT_LT(host.timer(), expectedEnd + kStep - 1e-6);
        // The window events ran all along: one DoEvents per step of the clock.
        EXPECT_NEAR(host.doEventsCount(), c.duration / kStep, 1.0);
        EXPECT_EQ(host.today(),
                  (crossed ? runtime::Date{2025, 1, 1} : runtime::Date{2024, 12, 31}));
        host.verify();
    }
}

TEST(SplashWait, OneSlowPassOfTheEventsEndsIt) {
    controls::ScriptedHost host;
    controls::Screen screen(host);
    host.setTime(86399.9);
    host.setDoEventsStep(5.0); // a pass that took five seconds, across midnight
    app::waitAboutOneSecond(screen);
    EXPECT_EQ(host.doEventsCount(), 1);
    EXPECT_EQ(host.waits().size(), 1u);
    EXPECT_NEAR(host.timer(), 4.9, 1e-6);
}

TEST(SplashWait, AWaitThatEndsEarlyIsFollowedByOneForTheRest) {
    const struct {
        double start;
        std::vector<double> asked;
        double end;
        bool crossed;
    } cases[] = {
        {10.25, {0.75, 0.25}, 11.0, false},
        {10.75, {1.25, 0.75, 0.25}, 12.0, false},
        // Across midnight: t = 86400, the wait ends 1.25 s later, at 1.0 of the next day.
        {86399.75, {1.25, 0.75, 0.25}, 1.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ShortWaitHost host;
        controls::Screen screen(host);
        host.setToday({2024, 12, 31});
        host.setTime(c.start);
        app::waitAboutOneSecond(screen);
        EXPECT_EQ(host.asked, c.asked);
        EXPECT_DOUBLE_EQ(host.timer(), c.end);
        EXPECT_EQ(host.today(),
                  (c.crossed ? runtime::Date{2025, 1, 1} : runtime::Date{2024, 12, 31}));
        EXPECT_EQ(host.doEventsCount(), 0);
    }
}

} // namespace
