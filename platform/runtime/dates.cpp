// Date recognition and formatting: see dates.h.
#include "platform/runtime/dates.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace runtime {

bool isValidDate(int year, int month, int day) {
    // Years below 100 are refused, so a two-digit year must be widened before this check.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int limit = days[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= limit;
}

std::optional<Date> parseDate(std::string_view text) {
    // Starts with one empty part, and each separator opens the next, so three parts means exactly
    // two separators.
    std::vector<std::string> parts(1);
    std::vector<int> widths;
    char sep = 0;
    // Only spaces are trimmed at both ends; a tab or a blank inside makes the text unrecognised.
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    for (std::size_t i = b; i < e; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            parts.back() += c;
        } else if (c == '/' || c == '-' || c == '.') {
            // Both separators must be the same character: a slash followed by a dash is refused.
            if (sep != 0 && c != sep)
                return std::nullopt;
            sep = c;
            parts.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    if (parts.size() != 3)
        return std::nullopt;
    for (const auto& p : parts)
        if (p.empty() || p.size() > 4)
            return std::nullopt;
    // Month and day take one or two digits, and the year one, two or four; a three-digit year is
    // refused.
    if (parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() == 3)
        return std::nullopt;
    const int month = std::stoi(parts[0]);
    const int day = std::stoi(parts[1]);
    int year = std::stoi(parts[2]);
    // A year written with one or two digits is widened: 29 becomes 2029, 30 becomes 1930, 5
    // becomes 2005.
    if (parts[2].size() <= 2)
        year += year < 30 ? 2000 : 1900;
    if (!isValidDate(year, month, day))
        return std::nullopt;
    return Date{year, month, day};
}

std::string formatDate(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
    return buf;
}

// Days from civil, after the well-known proleptic Gregorian algorithm.
long long dayNumber(const Date& d) {
    long long y = d.year;
    const unsigned m = static_cast<unsigned>(d.month);
    // Years are counted from March so that a leap day falls at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of that March-based year: for April, (153*1+2)/5 = 31, the number of days in March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d.day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

Date dateFromDayNumber(long long z) {
    // Undoes dayNumber's final offset, then splits the count into 400-year eras of 146097 days and
    // the year, month and day within one, still counted from March.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 are January and February, which belong to the next civil year.
    return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

} // namespace runtime
