// The hit/miss ratio: the counting of each kind of case, the percentages and the message as
// plain functions; then over the search list: after a search by make, after a search by the
// canine alone, with an empty list, and with every listed case deleted since.
#include "search/hit_miss.h"
#include "search/search_now.h"
#include "tests/search/search_fixture.h"

#include <tuple>

namespace search {
namespace {

struct Flags {
    std::string pi, ni, ps;
};

HitMissCounts countAll(const std::vector<Flags>& cases) {
    HitMissCounts c;
    for (const Flags& f : cases)
        countCase(c, f.pi, f.ni, f.ps);
    return c;
}

std::vector<std::int64_t> numbers(const HitMissCounts& c) {
    return {c.searches, c.positiveIndications, c.findsWithIndication, c.findsWithoutIndication,
            c.negativeFinds};
}

TEST(HitMiss, TheWorkedExample) {
    const HitMissCounts c = countAll(
        {{"1", "0", "1"}, {"1", "0", "1"}, {"1", "0", "0"}, {"0", "1", "1"}, {"0", "0", "1"}});
    EXPECT_EQ(numbers(c), (std::vector<std::int64_t>{4, 3, 2, 2, 1}));
    EXPECT_EQ(hitMissMessage(c),
              "The Hit / Miss ratio is based upon the search criteria you were searching for AND "
              "is also based ONLY when the canine gave a positive indication for the search.\n\n"
              "Total Searchs = 4\nTotal Positive Indications = 3\nTotal Finds (w/Indications) = "
              "2\nTotal Finds (No/Indication) = 2\nTotal Negative Finds = 1\nPercent Hits = 66.67 "
              "%");
}

TEST(HitMiss, EachKindOfCase) {
    const std::vector<std::pair<Flags, std::vector<std::int64_t>>> cases = {
        {{"1", "0", "1"}, {1, 1, 1, 0, 0}}, {{"1", "0", "0"}, {1, 1, 0, 0, 1}},
        {{"0", "1", "1"}, {1, 0, 0, 1, 0}}, {{"0", "0", "1"}, {0, 0, 0, 1, 0}},
        {{"1", "0", ""}, {1, 0, 0, 0, 0}},  {{"1", "0", "x"}, {1, 0, 0, 0, 0}},
        {{"0", "", "1"}, {0, 0, 0, 1, 0}},  {{"0", "1", "0"}, {1, 0, 0, 0, 0}},
        {{"", "1", "1"}, {1, 0, 0, 0, 0}},  {{"", "", ""}, {0, 0, 0, 0, 0}},
    };
    for (const auto& [f, expected] : cases)
        EXPECT_EQ(numbers(countAll({f})), expected) << f.pi << "/" << f.ni << "/" << f.ps;
}

TEST(HitMiss, Percentages) {
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> cases = {
        {2, 1, "66.67"}, {1, 1, "50."}, {3, 0, "100."},        {1, 199, ".5"},
        {0, 5, "0"},     {0, 0, "0"},   {40000, 40000, "50."},
    };
    for (const auto& [finds, negative, text] : cases) {
        HitMissCounts c;
        c.findsWithIndication = finds;
        c.negativeFinds = negative;
        EXPECT_EQ(hitPercent(c), text) << finds << "/" << negative;
    }
}

} // namespace

namespace testing {
namespace {

class HitMissOverTheList : public SearchFixture {
protected:
    void expectStatistics(const HitMissCounts& c) {
        fx.host.expectMessage(hitMissMessage(c), kHitMissTitle, controls::vbInformation);
    }
};

TEST_F(HitMissOverTheList, AfterASearchByMake) {
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    // 10 and 9: indicated and found; O'NEIL-7 (its number holds an apostrophe): found without.
    expectStatistics(countAll({{"1", "0", "1"}, {"1", "0", "1"}, {"0", "1", "1"}}));
    hitMiss();
    EXPECT_TRUE(search().HitMissRs.isNothing());
    EXPECT_EQ(main().List3.listCount(), 3);
}

TEST_F(HitMissOverTheList, AfterASearchByTheCanineAlone) {
    clearSearch();
    searchNow();
    ASSERT_TRUE(search().CanineOnlySearch);
    expectStatistics(countAll(
        {{"0", "0", "0"}, {"1", "0", "1"}, {"1", "0", "1"}, {"1", "0", "0"}, {"0", "1", "1"}}));
    hitMiss();
}

TEST_F(HitMissOverTheList, AnEmptyListCountsNothing) {
    main().MnuHitMiss.setEnabled(true);
    expectStatistics({});
    hitMiss();
    EXPECT_NE(fx.host.messages().back().text.find("Percent Hits = 0 %"), std::string::npos);
}

TEST_F(HitMissOverTheList, ListedCasesDeletedSince) {
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    sql("DELETE FROM TblGeneralInfo WHERE [Canine ID] = " + std::to_string(rex));
    fx.host.expectMessage(kNoMatchingSearchText, kNoMatchingRecordsTitle, controls::vbCritical);
    hitMiss();
}

// The listed cases are read as the canine's first; a listed case that is no longer the canine's
// is still counted, as the list names it, and one deleted since is not.
TEST_F(HitMissOverTheList, ListedCasesMovedToAnotherCanineOrDeleted) {
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    ASSERT_EQ(main().List3.listCount(), 3);
    sql("UPDATE TblGeneralInfo SET [Canine ID] = " + std::to_string(fido) +
        " WHERE [CAD Number] = '10'");
    sql("DELETE FROM TblGeneralInfo WHERE [CAD Number] = '9'");
    expectStatistics(countAll({{"1", "0", "1"}, {"0", "1", "1"}}));
    hitMiss();
    EXPECT_EQ(main().List3.listCount(), 3);
}

// Listed numbers looked for among all cases are bounded in the database's order, which folds
// letters to small ones: "A_1" sorts before "AB1" there, though after it in capitals.
TEST_F(HitMissOverTheList, ListedNumbersOfOtherCaninesAreFoundInTheDatabasesOrder) {
    const std::int32_t underscore = addCase("A_1", rex, "06/06/2006", "1", "0", "0");
    const std::int32_t letters = addCase("AB1", rex, "06/06/2006", "1", "0", "1");
    addRows("TblVehicleInfo", {vehicleOf(underscore, jeep, "U1"), vehicleOf(letters, jeep, "L1")});
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    ASSERT_EQ(main().List3.listCount(), 5);
    sql("UPDATE TblGeneralInfo SET [Canine ID] = " + std::to_string(fido) +
        " WHERE [CAD Number] IN ('A_1', 'AB1')");
    expectStatistics(countAll(
        {{"1", "0", "1"}, {"1", "0", "1"}, {"0", "1", "1"}, {"1", "0", "0"}, {"1", "0", "1"}}));
    hitMiss();
}

} // namespace
} // namespace testing
} // namespace search
