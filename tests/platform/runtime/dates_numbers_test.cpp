// Date recognition and the money and two-place number patterns.
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

using namespace runtime;

// Each text is parsed and, when a date is expected, written back with two-digit month and day and
// a four-digit year. The cases fix the two-digit year window (29 gives 2029, 30 gives 1930), that
// 2000 is a leap year and 1900 is not, and that blanks around a date are accepted.
TEST(Dates, Recognition) {
    const struct {
        const char* text;
        const char* written; // nullptr: not a date
    } cases[] = {
        {"03/15/1999", "03/15/1999"},
        {"3/5/99", "03/05/1999"},
        {"3-5-2001", "03/05/2001"},
        {"12/31/29", "12/31/2029"},
        {"1/1/30", "01/01/1930"},
        {"02/29/2000", "02/29/2000"},
        {"02/29/1900", nullptr},
        {"13/01/2000", nullptr},
        {"00/10/2000", nullptr},
        {"04/31/2000", nullptr},
        {"1/2", nullptr},
        {"abc", nullptr},
        {"1/2/3/4", nullptr},
        {"1/2-2000", nullptr},
        {"", nullptr},
        {"1/1/200", nullptr},
        {" 7/4/1976 ", "07/04/1976"},
    };
    for (const auto& c : cases) {
        const auto d = parseDate(c.text);
        if (c.written == nullptr) {
            EXPECT_FALSE(d.has_value()) << c.text;
        } else {
            // ASSERT ends the test here, so *d on the next line is never read from an empty
            // optional.
            ASSERT_TRUE(d.has_value()) << c.text;
            EXPECT_EQ(formatDate(*d), c.written);
        }
    }
}

TEST(Dates, DayNumbersRoundTrip) {
    // Day 0 is 1 January 1970. Because 2000 is a leap year, 28 February to 1 March is two days.
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(dayNumber({2000, 3, 1}) - dayNumber({2000, 2, 28}), 2);
    // The numbers reach well before 1970, and every one must come back unchanged.
    for (long long n : {-800000LL, -1LL, 0LL, 11000LL, 2932896LL}) {
        EXPECT_EQ(dayNumber(dateFromDayNumber(n)), n);
    }
}

// Money always keeps two places, and the other pattern drops trailing zeros but keeps the point
// (25 gives "25."). Both drop a leading zero (0.5 gives ".50" and ".5"). A value that rounds to
// zero, such as -0.001, loses its sign.
TEST(Numbers, Patterns) {
    const struct {
        double v;
        const char* money;
        const char* two;
    } cases[] = {
        {25, "25.00", "25."},
        {0.5, ".50", ".5"},
        {0, ".00", "."},
        {123456.5, "123456.50", "123456.5"},
        {12.345, "12.35", "12.35"},
        {1.005, "1.01", "1.01"},
        {-1.5, "-1.50", "-1.5"},
        {33.3333, "33.33", "33.33"},
        {-0.001, ".00", "."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMoney(c.v), c.money) << c.v;
        EXPECT_EQ(formatTwoPlaces(c.v), c.two) << c.v;
    }
}
