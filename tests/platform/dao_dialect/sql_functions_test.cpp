// DateDiff as translated texts call it: whole days between date texts, Null for what is no
// date, an SQL error for an interval other than days.
#include "memory_db.h"

#include "platform/dao/errors.h"

#include <gtest/gtest.h>

namespace {

using dao::testing::MemoryDb;
using dao::testing::Rows;

struct Difference {
    const char* from;
    const char* to;
    const char* days; // as SQLite writes the result, or the Null marker
};

TEST(DateDiff, CountsWholeDaysFromTheFirstDateToTheSecond) {
    const char* const null = dao::testing::kNull;
    const Difference cases[] = {
        {"'03/15/1999'", "'03/16/1999'", "1"},
        {"'03/16/1999'", "'03/15/1999'", "-1"},
        {"'03/15/1999'", "'03/15/1999'", "0"},
        {"'02/28/2000'", "'03/01/2000'", "2"}, // leap year
        {"'02/28/1900'", "'03/01/1900'", "1"}, // no leap day in 1900
        {"'12/31/1999'", "'01/01/2000'", "1"},
        {"'3/5/99'", "'03/05/1999'", "0"}, // short forms the runtime recognises
        {"'03-05-1999'", "' 03/06/1999 '", "1"},
        {"'1999-03-15'", "'03/20/1999'", "5"}, // sortable form
        {"NULL", "'03/15/1999'", null},
        {"'03/15/1999'", "NULL", null},
        {"'not a date'", "'03/15/1999'", null},
        {"'02/30/1999'", "'03/15/1999'", null},
        {"''", "'03/15/1999'", null},
        {"36000", "'03/15/1999'", null},
        {"'1999-13-01'", "'03/15/1999'", null},
    };
    MemoryDb db;
    for (const auto& c : cases) {
        const std::string sql = std::string("SELECT DateDiff('d', ") + c.from + ", " + c.to + ")";
        SCOPED_TRACE(sql);
        EXPECT_EQ(db.query(sql), (Rows{{c.days}}));
    }
    EXPECT_EQ(db.query("SELECT datediff('D', '01/01/2000', '01/31/2000')"), (Rows{{"30"}}));
}

TEST(DateDiff, RefusesOtherIntervals) {
    MemoryDb db;
    for (const char* interval : {"'m'", "'yyyy'", "'d '", "NULL", "1"}) {
        SCOPED_TRACE(interval);
        const std::string sql =
            std::string("SELECT DateDiff(") + interval + ", '01/01/2000', '01/31/2000')";
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ERROR);
        EXPECT_STREQ(sqlite3_errmsg(db.handle()), "DateDiff: only the interval 'd' is supported");
        sqlite3_finalize(st);
    }
}

TEST(DateDiff, RegisteringWithoutAConnectionIsAnError) {
    try {
        dao::registerSqlFunctions(nullptr);
        ADD_FAILURE() << "registered on no connection";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), dao::kInvalidArgument);
    }
}

} // namespace
