// Search Now over the small file of two canines: the end state of every outcome (the cases
// found, or the message and the form returned to its normal state), the criteria of each kind
// of section, criteria holding quotes and wildcards, and the case shown keeping its own record
// sets.
#include "caseform/case_sections.h"
#include "casestore/case_store_state.h"
#include "search/query_builder.h"
#include "search/search_now.h"
#include "tests/search/search_fixture.h"

#include <functional>
#include <optional>

namespace search::testing {
namespace {

using casestore::Section;
using List = std::vector<std::string>;

class SearchNow : public SearchFixture {
protected:
    // The state a search that found cases leaves.
    void expectResultsShown(const List& found) {
        EXPECT_EQ(searchList(), found);
        EXPECT_TRUE(main().List3.visible());
        EXPECT_EQ(screen().activeControl(), &main().List3);
        EXPECT_EQ(main().List2.listCount(), 0);
        EXPECT_FALSE(main().MnuSearchNow.enabled());
        EXPECT_FALSE(main().MnuClearSearch.enabled());
        EXPECT_TRUE(main().MnuHitMiss.enabled());
        EXPECT_TRUE(form().SearchEntryMode);
        EXPECT_FALSE(form().SearchPending);
        for (int t = 0; t < main().SSTab1.tabs(); ++t)
            EXPECT_FALSE(main().SSTab1.tabEnabled(t)) << "tab " << t;
        EXPECT_TRUE(main().CmdRecords(8).enabled());
        EXPECT_EQ(main().CmdRecords(8).caption(), "&Hide Search List");
    }
    // The state a search that found nothing leaves: the form as after a Cancel.
    void expectReturnedToNormal() {
        EXPECT_FALSE(form().SearchEntryMode);
        EXPECT_FALSE(form().SearchPending);
        EXPECT_FALSE(main().MnuSearchNow.enabled());
        EXPECT_TRUE(main().MnuClearSearch.enabled());
        EXPECT_FALSE(main().MnuHitMiss.enabled());
        EXPECT_EQ(main().SSTab1.tab(), 0);
        for (int t = 0; t < main().SSTab1.tabs(); ++t)
            EXPECT_TRUE(main().SSTab1.tabEnabled(t)) << "tab " << t;
        EXPECT_FALSE(main().List3.visible());
        EXPECT_FALSE(main().CmdRecords(8).enabled());
        EXPECT_EQ(main().CmdRecords(0).caption(), caseform::kAddCaption);
        EXPECT_TRUE(main().CmdRecords(0).enabled());
        EXPECT_TRUE(main().MnuSearch.enabled());
    }
};

struct Outcome {
    std::string what;
    std::function<void(SearchNow&)> enter;
    // Found: the search list; otherwise the messages in order.
    std::optional<List> found;
    std::vector<std::string> messages;
};

TEST_F(SearchNow, EndStatesPerOutcome) {
    const std::vector<Outcome> outcomes = {
        {"the canine alone: all its cases, in text order",
         [](SearchNow&) {},
         List{"10", "100", "9", "C-100", "O'NEIL-7"},
         {}},
        {"a vehicle make: a case with two such vehicles is listed once",
         [](SearchNow& t) { t.box(12, std::to_string(t.jeep)); },
         List{"10", "9", "O'NEIL-7"},
         {}},
        {"date and a flag of the case itself",
         [](SearchNow& t) {
             t.box(1, "03/15/1999");
             t.tick(2);
         },
         List{"10", "9"},
         {}},
        {"three sections: activity, vehicle make and area type",
         [](SearchNow& t) {
             t.tickItem(1, t.narcotics);
             t.box(12, std::to_string(t.jeep));
             t.tickItem(2, t.areaFirst);
         },
         List{"10", "9"},
         {}},
        {"a suspect's name with an apostrophe, typed in another letter case",
         [](SearchNow& t) { t.box(20, "o'brien"); },
         List{"10"},
         {}},
        {"a plate of wildcard characters means itself",
         [](SearchNow& t) { t.box(16, "50%_*[x"); },
         List{"O'NEIL-7"},
         {}},
        {"money to the cent", [](SearchNow& t) { t.box(34, "12.504"); }, List{"10"}, {}},
        {"a canine without cases",
         [](SearchNow& t) { t.program().session.CurrentCanineID = 999999; },
         std::nullopt,
         {kNoCanineRecordsText}},
        {"a vehicle no case has",
         [](SearchNow& t) { t.box(16, "%"); },
         std::nullopt,
         {"No records found matching your VEHICLE criteria. Change the criteria in the VEHICLE "
          "section then search again."}},
        {"money a cent away",
         [](SearchNow& t) { t.box(34, "12.51"); },
         std::nullopt,
         {"No records found matching your DRUG criteria. Change the criteria in the DRUG section "
          "then search again."}},
        {"an activity no case has",
         [](SearchNow& t) { t.tickItem(1, t.unused); },
         std::nullopt,
         {"No records found matching your ACTIVITY criteria."}},
        {"an activity only the other canine's cases have",
         [](SearchNow& t) { t.tickItem(1, t.patrol); },
         std::nullopt,
         {kNoCriteriaMatchText}},
        {"a vehicle only the other canine's case has",
         [](SearchNow& t) { t.box(16, "zzz"); },
         std::nullopt,
         {kNoCriteriaMatchText}},
        {"a condition only the other canine's case has",
         [](SearchNow& t) { t.tickItem(2, t.areaSecond); },
         std::nullopt,
         {kNoCriteriaMatchText}},
    };
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.what);
        program().session.CurrentCanineID = rex;
        clearSearch();
        o.enter(*this);
        for (const std::string& m : o.messages)
            expectInfo(m, kNoRecordsFoundTitle);
        searchNow();
        EXPECT_EQ(fx.host.pendingMessages(), 0);
        if (o.found) {
            expectResultsShown(*o.found);
            EXPECT_EQ(search().CanineOnlySearch, o.what.starts_with("the canine alone"));
            user.click(main().CmdRecords(core::kCancelCloseButton));
        } else {
            expectReturnedToNormal();
        }
    }
}

TEST_F(SearchNow, AConditionListThatFindsNothingQuotesItsQuery) {
    clearSearch();
    tickItem(7, idOf("TblTerrain", "First"));
    const std::int32_t terrain = idOf("TblTerrain", "First");
    const std::string query =
        "SELECT [TBLTERRAININFO].[RECORD ID], [TBLTERRAININFO].[REPORT ID], "
        "[TBLTERRAININFO].[TERRAIN ID] FROM [TBLTERRAININFO] WHERE ((((TBLTERRAININFO.[TERRAIN "
        "ID])=" +
        std::to_string(terrain) + ")))";
    EXPECT_EQ(conditionListMessage(query),
              "No records found matching your " + query + " criteria.");
    expectInfo(conditionListMessage(query), kNoRecordsFoundTitle);
    expectInfo(kNoCriteriaMatchText, kNoRecordsFoundTitle);
    searchNow();
    expectReturnedToNormal();
}

// A query of every terrain runs past 256 characters: the message quotes its first 256, the name
// a record set opened from it has.
TEST_F(SearchNow, AConditionListQuotesTheFirst256CharactersOfALongQuery) {
    clearSearch();
    user.clickTab(main().SSTab1, caseform::sectionDef(Section::TerrainInfo).tab.number);
    controls::ListBox& terrains = main().List1(7);
    ASSERT_EQ(terrains.listCount(), 8);
    std::string where;
    for (int n = 0; n < terrains.listCount(); ++n) {
        user.tick(terrains, n, true);
        where += std::string(n == 0 ? "" : " OR ") +
                 "(((TBLTERRAININFO.[TERRAIN ID])=" + std::to_string(terrains.itemData(n)) + "))";
    }
    const std::string query = "SELECT [TBLTERRAININFO].[RECORD ID], [TBLTERRAININFO].[REPORT ID], "
                              "[TBLTERRAININFO].[TERRAIN ID] FROM [TBLTERRAININFO] WHERE (" +
                              where + ")";
    ASSERT_GT(query.size(), 256u);
    expectInfo("No records found matching your " + query.substr(0, 256) + " criteria.",
               kNoRecordsFoundTitle);
    expectInfo(kNoCriteriaMatchText, kNoRecordsFoundTitle);
    searchNow();
    expectReturnedToNormal();
}

// A search that finds no common case chooses the main tab while search entry still holds, so
// the tab change sets the record bar as search entry does, bringing its buttons to the front
// again (the date picker, laid over the tabs, reaches down over them); only then does search
// entry end.
TEST_F(SearchNow, NoCommonCaseChoosesTheMainTabBeforeSearchEntryEnds) {
    clearSearch();
    user.clickTab(main().SSTab1, caseform::sectionDef(Section::VehicleInfo).tab.number);
    user.typeInto(main().Text1(16), "zzz");
    std::vector<long> before;
    for (int i = core::kAddSaveButton; i <= core::kLastButton; ++i)
        before.push_back(main().CmdRecords(i).zValue());
    expectInfo(kNoCriteriaMatchText, kNoRecordsFoundTitle);
    searchNow();
    expectReturnedToNormal();
    for (int i = core::kAddSaveButton; i <= core::kLastButton; ++i) {
        EXPECT_TRUE(main().CmdRecords(i).visible()) << i;
        EXPECT_GT(main().CmdRecords(i).zValue(), before[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(SearchNow, TheCaseShownKeepsItsOwnRecordSets) {
    openCase(caseform::testing::kCaseNumber);
    casestore::CaseStoreState& store = casestore::state(program());
    const dao::Recordset vehicles = store.rs(Section::VehicleInfo);
    ASSERT_EQ(vehicles.recordCount(), 3);
    clearSearch();
    box(12, std::to_string(jeep));
    searchNow();
    EXPECT_EQ(searchList(), (List{"10", "9", "O'NEIL-7"}));
    // The case's vehicles are the three of C-100 still; the search's are its own four.
    EXPECT_EQ(store.rs(Section::VehicleInfo).recordCount(), 3);
    EXPECT_TRUE(store.rs(Section::VehicleInfo).isOpen());
    EXPECT_EQ(search().SectionResults[casestore::indexOf(Section::VehicleInfo)].recordCount(), 4);
    EXPECT_EQ(search().SectionResults[casestore::indexOf(Section::NarrativeInfo)].isNothing(),
              true);
}

// Control characters and quotes in every searchable box: the search runs, finds nothing and
// says so; nothing ends the program.
TEST_F(SearchNow, CriteriaWithQuotesWildcardsAndControlCharactersInEveryBox) {
    for (const std::string& text :
         {std::string("'"), std::string("\"x\" OR 1=1"), std::string("a\tb\rc\nd"),
          std::string("*"), std::string("[")}) {
        SCOPED_TRACE(text);
        clearSearch();
        for (int i = 1; i <= 59; ++i)
            if (!main().Text1(i).locked())
                box(i, text);
        expectInfo(kNoCanineRecordsText, kNoRecordsFoundTitle);
        searchNow();
        expectReturnedToNormal();
    }
}

} // namespace
} // namespace search::testing
