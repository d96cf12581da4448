// Calendar dates as the program writes them ("mm/dd/yyyy") and reads them back. Recognition
// is fixed, month first; a two-digit year 00-29 means 2000-2029, 30-99 means 1930-1999.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;
    friend bool operator==(const Date&, const Date&) = default;
};

bool isValidDate(int year, int month, int day);

// Recognises "m/d/yy", "mm/dd/yyyy" and the same with "-" or "." between the parts.
std::optional<Date> parseDate(std::string_view text);

// "mm/dd/yyyy"
std::string formatDate(const Date& d);

// Days since 1 January 1970 (negative before), for day differences.
long long dayNumber(const Date& d);
Date dateFromDayNumber(long long n);

} // namespace runtime
