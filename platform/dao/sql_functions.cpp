// The custom SQL functions of translated texts: DateDiff over the date texts the program stores.
#include "platform/dao/sql_functions.h"

#include "platform/dao/errors.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"

#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace dao {
namespace {

// The text is taken with its byte length, so it need not end at the first zero byte. A null
// pointer from SQLite gives an empty view.
std::string_view textOf(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}

// "yyyy-mm-dd", the sortable form, besides the month-first texts the runtime recognises.
std::optional<runtime::Date> sortableDate(std::string_view s) {
    // Only ten characters with dashes at 4 and 7 and digits elsewhere pass here. A one-digit month
    // fails and goes on to runtime::parseDate.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
    // std::stoi cannot throw here, since every character it reads was checked to be a digit.
    const int year = std::stoi(std::string(s.substr(0, 4)));
    const int month = std::stoi(std::string(s.substr(5, 2)));
    const int day = std::stoi(std::string(s.substr(8, 2)));
    if (!runtime::isValidDate(year, month, day))
        return std::nullopt;
    return runtime::Date{year, month, day};
}

// Only a TEXT value is read as a date. A Null, integer or real gives nothing, which makes DateDiff
// answer Null.
std::optional<long long> dayOf(sqlite3_value* v) {
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return std::nullopt;
    const std::string_view s = textOf(v);
    auto d = sortableDate(s);
    if (!d)
        d = runtime::parseDate(s);
    if (!d)
        return std::nullopt;
    // Both dates become day numbers, so their difference counts whole days.
    return runtime::dayNumber(*d);
}

// The unnamed int is the argument count, which the registration fixes at three.
void dateDiff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT ||
        !runtime::equalsNoCase(textOf(argv[0]), "d")) {
        // A length of -1 makes SQLite read the message up to its terminating zero.
        sqlite3_result_error(ctx, "DateDiff: only the interval 'd' is supported", -1);
        return;
    }
    const auto from = dayOf(argv[1]);
    const auto to = dayOf(argv[2]);
    if (!from || !to) {
        sqlite3_result_null(ctx);
        return;
    }
    // The result is to minus from: from the 1st to the 3rd of a month gives 2, and the reverse
    // order gives -2.
    sqlite3_result_int64(ctx, *to - *from);
}

} // namespace

void registerSqlFunctions(sqlite3* db) {
    if (db == nullptr)
        throw runtime::Error(kInvalidArgument, "No database connection to register on.");
    // DateDiff is registered as deterministic because the same three arguments always give the
    // same answer. It has no user data and no destructor.
    const int rc = sqlite3_create_function_v2(db, "DateDiff", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              nullptr, dateDiff, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw runtime::Error(kInvalidArgument,
                             std::string("Cannot register DateDiff: ") + sqlite3_errmsg(db));
}

} // namespace dao
