// The splash window's wait: see splash_wait.h.
#include "app/splash_wait.h"

#include "platform/controls/screen.h"

#include <cmath>

namespace app {

namespace {
constexpr double kSecondsPerDay = 86400.0;
} // namespace

int roundHalfEven(double seconds) {
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    double result = whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        result += 1.0;
    return static_cast<int>(result);
}

void waitAboutOneSecond(controls::Screen& screen) {
    const double start = screen.timer();
    const double remaining = (roundHalfEven(start) + 1) - start;
    // The readings unfolded into one steady count: each fall of the clock (midnight; any other
    // step back counts as a new day too, which only ends the wait sooner) adds a day.
    double previous = start;
    double days = 0.0;
    double elapsed = 0.0;
    while (elapsed < remaining) {
        screen.waitFor(remaining - elapsed);
        const double now = screen.timer();
        if (now < previous)
            days += 1.0;
        previous = now;
        elapsed = (now - start) + days * kSecondsPerDay;
    }
}

} // namespace app
