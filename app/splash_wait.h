// The splash window's wait of about one second, with window events let through meanwhile: it
// ends at the first whole second after the second the clock rounds to when the wait starts, so
// it lasts between half a second and one and a half. The remaining time is computed once and
// waited for on the host's timer, which leaves the processor idle; should a wait end before the
// clock shows the time passed, the rest is waited for again. The time passed is measured on a
// steadily growing count made from the clock's readings, which fall back to 0 at midnight: the
// wait also ends when it crosses midnight.
#pragma once

namespace controls {
class Screen;
}

namespace app {

// A whole number of seconds to the nearest, a half going to the even neighbour.
int roundHalfEven(double seconds);

void waitAboutOneSecond(controls::Screen& screen);

} // namespace app
