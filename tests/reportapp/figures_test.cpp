// The report program's own rules: its macros by their exact names, the hit/miss figures by the
// search's rule (the worked example, the flags that count as neither, the percentage's
// pattern), date ranges compared as dates, and the command line.
#include "db/hit_miss_rule.h"
#include "reportapp/macros.h"
#include "reportapp/report_data.h"
#include "reportapp/report_job.h"

#include <gtest/gtest.h>

namespace reportapp {
namespace {

// macroNamed answers something that tests false for any name that is not an exact match: no
// trimming of the trailing space, no folding of letter case, and no answer without the "Run "
// prefix.
TEST(Macros, KnownByTheirExactNames) {
    EXPECT_EQ(macroNamed("Run Field Report"), Macro::FieldReport);
    EXPECT_EQ(macroNamed("Run Summary Report"), Macro::SummaryReport);
    EXPECT_EQ(macroNamed("Run Activity Chart"), Macro::ActivityChart);
    EXPECT_EQ(macroNamed("Run Arrests Chart"), Macro::ArrestsChart);
    EXPECT_EQ(macroNamed("Run Drugs Seized Chart"), Macro::DrugsSeizedChart);
    for (const char* wrong : {"", "Run Field Report ", "RUN FIELD REPORT", "Field Report"})
        EXPECT_FALSE(macroNamed(wrong)) << wrong;
}

// Positive indication, negative indication, positive search.
struct CaseFlags {
    // Flags are kept as the stored text, so an empty string is a value of its own and not "0".
    std::string positiveIndication, negativeIndication, positiveSearch;
};
// Folds every case, in order, into one default-made HitMissCounts through db::countCase; an empty
// list leaves the counts as made.
db::HitMissCounts countHitMiss(const std::vector<CaseFlags>& cases) {
    db::HitMissCounts h;
    for (const CaseFlags& c : cases)
        db::countCase(h, c.positiveIndication, c.negativeIndication, c.positiveSearch);
    return h;
}

TEST(HitMissFigures, TheWorkedExampleAndFlagsThatCountAsNeither) {
    const db::HitMissCounts h = countHitMiss({{"1", "0", "1"},
                                              {"1", "0", "1"},
                                              {"1", "0", "0"},
                                              {"0", "1", "1"},
                                              {"0", "0", "1"},
                                              {"1", "0", ""},   // a search only
                                              {"", "1", "1"},   // a search only
                                              {"0", "1", "0"},  // a search only
                                              {"0", "", "1"}}); // a find without indication
    // Seven of the nine cases count as searches, yet the three marked "a search only" add to no
    // other total below.
    EXPECT_EQ(h.searches, 7);
    EXPECT_EQ(h.positiveIndications, 3);
    EXPECT_EQ(h.findsWithIndication, 2);
    EXPECT_EQ(h.findsWithoutIndication, 3);
    EXPECT_EQ(h.negativeFinds, 1);
    // Two finds with indication against one negative find give 2 / 3, printed as 66.67.
    EXPECT_EQ(db::hitPercent(h), "66.67");
}

// Only findsWithIndication and negativeFinds are set, so hitPercent is shown to read its figures
// from these two alone.
TEST(HitMissFigures, PercentagePattern) {
    struct Case {
        long long hits, misses;
        const char* text;
    };
    // The pattern traced: no hits gives "0" even with no finds at all; whole results keep their
    // point ("50.", "100."); 1 / 200 = 0.5 drops its leading zero (".5"); other results keep at
    // most two places, rounded (1 / 3 gives "33.33").
    for (const Case& c : std::vector<Case>{{0, 0, "0"},
                                           {0, 5, "0"},
                                           {1, 1, "50."},
                                           {3, 0, "100."},
                                           {1, 199, ".5"},
                                           {1, 7, "12.5"},
                                           {2, 1, "66.67"},
                                           {1, 2, "33.33"}}) {
        db::HitMissCounts h;
        h.findsWithIndication = c.hits;
        h.negativeFinds = c.misses;
        EXPECT_EQ(db::hitPercent(h), c.text) << c.hits << " / " << c.misses;
    }
}

TEST(HitMissFigures, CountersAreWide) {
    // 40000 is above 32767, the largest 16-bit signed value, so these counts need wider counters.
    const std::vector<CaseFlags> many(40000, CaseFlags{"1", "0", "1"});
    const db::HitMissCounts h = countHitMiss(many);
    EXPECT_EQ(h.searches, 40000);
    EXPECT_EQ(h.findsWithIndication, 40000);
    EXPECT_EQ(db::hitPercent(h), "100.");
}

// contains compares the parsed dates, with both ends inside, so a range that crosses the turn of
// the year holds 12/31/1999 and not 12/31/2000.
TEST(DateRanges, DatesAreComparedAsDates) {
    const auto range = [](const char* a, const char* b) {
        DateRange r{a, b, runtime::parseDate(a), runtime::parseDate(b)};
        return r;
    };
    const auto day = [](const char* d) { return runtime::parseDate(d); };
    const DateRange turn = range("12/15/1999", "01/15/2000");
    EXPECT_TRUE(turn.contains(day("12/31/1999")));
    EXPECT_TRUE(turn.contains(day("12/15/1999")));
    EXPECT_TRUE(turn.contains(day("01/15/2000")));
    EXPECT_FALSE(turn.contains(day("12/14/1999")));
    EXPECT_FALSE(turn.contains(day("01/16/2000")));
    EXPECT_FALSE(turn.contains(day("12/31/2000")));
    EXPECT_FALSE(turn.contains(day("13/45/2000"))) << "no date lies in no range";
    // An unparsed date (nullopt) is never inside; a reversed range, or one whose start will not
    // parse, holds nothing.
    EXPECT_FALSE(turn.contains(std::nullopt));
    EXPECT_FALSE(range("01/15/2000", "12/15/1999").contains(day("12/31/1999"))) << "reversed";
    EXPECT_FALSE(range("xx", "01/15/2000").contains(day("12/31/1999")));
    EXPECT_TRUE(range("02/29/2000", "02/29/2000").contains(day("02/29/2000")));
}

// Options may stand before, between or after the two positions: the first position is the database
// and the second is the macro; the PDF stays empty without --pdf.
TEST(CommandLine, OptionsAndPositions) {
    std::string error;
    const auto o = parseArguments({"--printer", "Office", "/x/DazeDorezuru.MDB", "--paper", "A4",
                                   "Run Field Report", "--orientation", "landscape"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->database, "/x/DazeDorezuru.MDB");
    EXPECT_EQ(o->macroName, "Run Field Report");
    EXPECT_EQ(o->printer, "Office");
    EXPECT_EQ(o->paper, "A4");
    EXPECT_TRUE(o->landscape);
    EXPECT_TRUE(o->pdf.empty());
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {}, {"a"}, {"a", "b", "c"}, {"a", "b", "--colour", "red"}, {"a", "b", "--printer"}}) {
        // Cleared for each case, so every refusal is shown to write its own message.
        error.clear();
        EXPECT_FALSE(parseArguments(wrong, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace reportapp
