// A search whose result is larger than any expression the database takes: 1,500 cases of the
// canine match besides the small file's own, every one is listed, and the hit/miss ratio counts
// them all.
#include "search/hit_miss.h"
#include "tests/search/search_fixture.h"

namespace search::testing {
namespace {

class LargeSearch : public SearchFixture {
protected:
    static constexpr int kMany = 1500;
    LargeSearch() {
        // Written straight into the file, in one transaction: every case indicated and found,
        // one in three a negative find, each with one vehicle of the searched make.
        std::string statements = "BEGIN;";
        for (int i = 0; i < kMany; ++i) {
            const std::string id = std::to_string(900000 + i);
            const bool negative = i % 3 == 0;
            statements += "INSERT INTO TblGeneralInfo ([Record ID], [CAD Number], Date, [Canine "
                          "ID], [Positive Indication], [Negative Indication], [Positive Search]) "
                          "VALUES (" +
                          id + ", 'BULK-" + std::to_string(i) + "', '01/01/2020', " +
                          std::to_string(rex) + ", '1', '0', '" + (negative ? "0" : "1") +
                          "');INSERT INTO TblVehicleInfo ([Report ID], Make) VALUES (" + id + ", " +
                          std::to_string(jeep) + ");";
        }
        sql(statements + "COMMIT;");
    }
};

TEST_F(LargeSearch, ListsEveryMatchingCaseAndCountsThem) {
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    ASSERT_EQ(main().List3.listCount(), kMany + 3);
    EXPECT_FALSE(search().CanineOnlySearch);
    // Text order throughout: "BULK-10" before "BULK-9".
    EXPECT_LT(entryOf("BULK-10"), entryOf("BULK-9"));
    EXPECT_EQ(main().List3.list(0), "10");
    EXPECT_EQ(main().List3.list(kMany + 2), "O'NEIL-7");

    HitMissCounts c;
    c.searches = kMany + 3;
    c.positiveIndications = kMany + 2;
    c.negativeFinds = kMany / 3;
    c.findsWithIndication = kMany - kMany / 3 + 2;
    c.findsWithoutIndication = 1;
    fx.host.expectMessage(hitMissMessage(c), kHitMissTitle, controls::vbInformation);
    hitMiss();
}

TEST_F(LargeSearch, ByTheCanineAlone) {
    clearSearch();
    searchNow();
    EXPECT_TRUE(search().CanineOnlySearch);
    EXPECT_EQ(main().List3.listCount(), kMany + 5);
}

} // namespace
} // namespace search::testing
