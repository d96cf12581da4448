// The query builder as a function over data: each section kind's query for what was entered
// (the texts and the values bound beside them), the canine-only detection, the type classes,
// and criteria holding quotes, wildcards and control characters, which never reach the text.
#include "db/schema.h"
#include "search/query_builder.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace search {
namespace {

using dao::FieldType;
using dao::Value;

// The canine every section is searched for. Queries bind it as a value, and only displayText
// writes it into the text, as 7.
constexpr std::int32_t kCanine = 7;

// Copies the schema table whose name matches exactly, keeping each column's name and type in
// schema order. A missing name records a non-fatal failure and returns an empty table, so the case
// goes on and fails on its own expectations.
TemplateTable tableOf(const std::string& name) {
    for (const dao::TableDef& t : db::trelmorSchema())
        if (t.name == name) {
            TemplateTable table{name, {}};
            for (const dao::ColumnDef& c : t.columns)
                table.columns.push_back({c.name, c.type});
            return table;
        }
    ADD_FAILURE() << "no table " << name;
    return {};
}

// The queries hand out their values as spans; copying them into a vector lets EXPECT_EQ compare
// them with an expected list.
std::vector<Value> listOf(std::span<const Value> values) {
    return {values.begin(), values.end()};
}

// One row of the table test below. It holds a label for failures and the table. It holds the
// criteria entered: boxes by number with their text, ticked flags, and ticked entries per list. It
// also holds the expected WHERE text, the values bound to its ? marks in order, and whether the
// query searches the canine alone.
struct BuilderCase {
    std::string what;
    std::string table;
    Criteria criteria;
    std::string where;
    std::vector<Value> values;
    bool canineOnly;
};

// In TblGeneralInfo the canine is always bound last, so nothing entered, or only the CAD number in
// box 0, leaves the canine alone. A box of blanks still counts as a criterion. Box 1 is the
// general date and no vehicle criterion. Number boxes read their leading number: "150 lbs" gives
// 150 and "x" gives 0. Money 12.50 becomes 12.495 up to 12.505. Ticks in one list are joined with
// OR. List 1 belongs to activities, not area types.
TEST(QueryBuilder, WherePartsAndBoundValuesPerSectionKind) {
    const std::vector<BuilderCase> cases = {
        {"general, nothing entered: the canine alone",
         "TblGeneralInfo",
         {},
         "WHERE ((([TblGeneralInfo].[Canine ID])= ?))",
         {kCanine},
         true},
        {"general, a CAD number is no criterion",
         "TblGeneralInfo",
         {{{0, "C-100"}}, {}, {}},
         "WHERE ((([TblGeneralInfo].[Canine ID])= ?))",
         {kCanine},
         true},
        {"general, date as typed and a ticked flag as '1'",
         "TblGeneralInfo",
         {{{1, "3/5/99"}}, {2}, {}},
         "WHERE ((([TblGeneralInfo].[Date])= ?) AND (([TblGeneralInfo].[Positive Indication])= ?)"
         " AND (([TblGeneralInfo].[Canine ID])= ?))",
         {std::string("3/5/99"), std::string("1"), kCanine},
         false},
        {"general, a box of blanks is a criterion",
         "TblGeneralInfo",
         {{{2, "  "}}, {}, {}},
         "WHERE ((([TblGeneralInfo].[Start Time])= ?) AND (([TblGeneralInfo].[Canine ID])= ?))",
         {std::string("  "), kCanine},
         false},
        {"plain, nothing entered", "TblVehicleInfo", {{{1, "01/01/2000"}}, {}, {}}, "", {}, false},
        {"plain, a make chosen (number) and a plate typed (upper-cased)",
         "TblVehicleInfo",
         {{{12, "12"}, {16, "abc 123"}}, {}, {}},
         "WHERE ((([TblVehicleInfo].[Make])= ?) AND (([TblVehicleInfo].[License Number])= ?))",
         {std::int32_t{12}, std::string("ABC 123")},
         false},
        {"plain, a number box reads its leading number",
         "TblDrugInfo",
         {{{32, "150 lbs"}, {33, "x"}}, {}, {}},
         "WHERE ((([TblDrugInfo].[Quantity])= ?) AND (([TblDrugInfo].[Unit Of Measure])= ?))",
         {std::int32_t{150}, std::int32_t{0}},
         false},
        {"plain, money compared to the cent",
         "TblDrugInfo",
         {{{31, "5"}, {34, "12.50"}}, {}, {}},
         "WHERE ((([TblDrugInfo].[Name])= ?) AND ((([TblDrugInfo].[Value])>= ?) AND "
         "(([TblDrugInfo].[Value])< ?)))",
         {std::int32_t{5}, 12.495, 12.505},
         false},
        {"suspect, text upper-cased, a lookup as number, a ticked flag as '1'",
         "TblSuspectInfo",
         {{{20, "o'brien"}, {27, "40001"}}, {6}, {}},
         "WHERE ((([TblSuspectInfo].[Last Name])= ?) AND (([TblSuspectInfo].[Male])= ?) AND "
         "(([TblSuspectInfo].[Arresting Officer])= ?))",
         {std::string("O'BRIEN"), std::string("1"), std::int32_t{40001}},
         false},
        {"missing person, sex ticked, weight and hair colour as numbers",
         "TblMissingPersonInfo",
         {{{54, "180"}, {55, "3"}, {58, "park"}}, {11}, {}},
         "WHERE ((([TblMissingPersonInfo].[Sex / Female])= ?) AND "
         "(([TblMissingPersonInfo].[Weight in Pounds])= ?) AND "
         "(([TblMissingPersonInfo].[Hair Color])= ?) AND "
         "(([TblMissingPersonInfo].[Location Last Seen])= ?))",
         {std::string("1"), std::int32_t{180}, std::int32_t{3}, std::string("PARK")},
         false},
        {"list, one ticked entry",
         "TblActivityInfo",
         {{}, {}, {{1, {4}}}},
         "WHERE ((((TblActivityInfo.[Activity ID])=?)))",
         {std::int32_t{4}},
         false},
        {"list, two ticked entries in list order",
         "TblActivityInfo",
         {{}, {}, {{1, {4, 9}}}},
         "WHERE ((((TblActivityInfo.[Activity ID])=?)) OR (((TblActivityInfo.[Activity ID])=?)))",
         {std::int32_t{4}, std::int32_t{9}},
         false},
        {"list, another list's ticks are not this one's",
         "TblAreaTypeInfo",
         {{}, {}, {{1, {4}}}},
         "",
         {},
         false},
        {"condition list by its own list",
         "TblWindTypeInfo",
         {{}, {}, {{8, {70000}}}},
         "WHERE ((((TblWindTypeInfo.[Wind Type ID])=?)))",
         {std::int32_t{70000}},
         false},
    };
    // Each case checks the WHERE text, each bound value in turn and the canine-only flag. It also
    // checks that a section counts as empty exactly when it gives no WHERE text.
    for (const BuilderCase& c : cases) {
        const SectionQuery q = UserQry(tableOf(c.table), c.criteria, kCanine);
        EXPECT_EQ(q.where(), c.where) << c.what;
        const std::span<const Value> values = q.whereValues();
        ASSERT_EQ(values.size(), c.values.size()) << c.what;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Expected doubles are compared within 1e-9 because the money bounds are computed and
            // need not equal the written literals bit for bit. Every other value must match in
            // both type and value.
            if (const auto* d = std::get_if<double>(&c.values[i])) {
                ASSERT_TRUE(std::holds_alternative<double>(values[i])) << c.what;
                EXPECT_NEAR(std::get<double>(values[i]), *d, 1e-9) << c.what;
            } else {
                EXPECT_EQ(values[i], c.values[i]) << c.what << " value " << i;
            }
        }
        EXPECT_EQ(q.canineOnly(), c.canineOnly) << c.what;
        EXPECT_EQ(q.empty(), c.where.empty()) << c.what;
    }
}

// The texts that run read only what the search collects: general information its cases' record
// IDs and CAD numbers, any other section the IDs of the canine's cases its matching rows belong
// to (the canine bound last), or, asked apart, of any case. The text shown lists every column.
TEST(QueryBuilder, TextsThatRunAndTheTextShown) {
    // General information selects only Record ID and CAD Number and binds only the canine.
    // displayText lists every column and writes the bound 7 where the ? stands.
    const TemplateTable generalTable = tableOf("TblGeneralInfo");
    const SectionQuery general = UserQry(generalTable, {}, kCanine);
    EXPECT_EQ(general.text(), "SELECT [TblGeneralInfo].[Record ID], [TblGeneralInfo].[CAD Number] "
                              "From [TblGeneralInfo] WHERE ((([TblGeneralInfo].[Canine ID])= ?))");
    EXPECT_EQ(listOf(general.values()), std::vector<Value>{kCanine});
    EXPECT_EQ(displayText(generalTable, general),
              "SELECT [TblGeneralInfo].[Record ID], [TblGeneralInfo].[CAD Number], "
              "[TblGeneralInfo].[Date], [TblGeneralInfo].[Start Time], "
              "[TblGeneralInfo].[End Time], [TblGeneralInfo].[Scheduled Search], "
              "[TblGeneralInfo].[Called Out Search], [TblGeneralInfo].[Positive Indication], "
              "[TblGeneralInfo].[Negative Indication], [TblGeneralInfo].[Positive Search], "
              "[TblGeneralInfo].[Negative Search], [TblGeneralInfo].[Canine ID] From "
              "[TblGeneralInfo] WHERE ((([TblGeneralInfo].[Canine ID])= 7))");

    // For another section, anyRowText finds the Report IDs of matching rows of any case. text()
    // adds an In-subquery over the canine's cases, so values() is whereValues() followed by the
    // canine: "ABC", then 7.
    const SectionQuery vehicles =
        UserQry(tableOf("TblVehicleInfo"), {{{16, "abc"}}, {}, {}}, kCanine);
    const std::string anyRow = "SELECT [TblVehicleInfo].[Report ID] From [TblVehicleInfo] WHERE "
                               "((([TblVehicleInfo].[License Number])= ?))";
    EXPECT_EQ(vehicles.anyRowText(), anyRow);
    EXPECT_EQ(vehicles.text(),
              anyRow + " AND [TblVehicleInfo].[Report ID] In (SELECT [tblGeneralInfo].[Record ID] "
                       "From [tblGeneralInfo] WHERE [tblGeneralInfo].[Canine ID] = ?)");
    EXPECT_EQ(listOf(vehicles.values()), (std::vector<Value>{std::string("ABC"), kCanine}));
    EXPECT_EQ(listOf(vehicles.whereValues()), std::vector<Value>{std::string("ABC")});

    // A list section's condition is its ticked entry; displayText writes the 4 into the text where
    // the query binds it.
    const TemplateTable activities = tableOf("TblActivityInfo");
    const SectionQuery ticked = UserQry(activities, {{}, {}, {{1, {4}}}}, kCanine);
    EXPECT_EQ(ticked.anyRowText(), "SELECT [TblActivityInfo].[Report ID] From [TblActivityInfo] "
                                   "WHERE ((((TblActivityInfo.[Activity ID])=?)))");
    EXPECT_EQ(displayText(activities, ticked),
              "SELECT [TblActivityInfo].[Record ID], [TblActivityInfo].[Report ID], "
              "[TblActivityInfo].[Activity ID] From [TblActivityInfo] WHERE "
              "((((TblActivityInfo.[Activity ID])=4)))");

    // With nothing entered a list section is empty: it has no text and binds nothing.
    const SectionQuery nothing = UserQry(activities, {}, kCanine);
    EXPECT_TRUE(nothing.empty());
    EXPECT_EQ(nothing.text(), "");
    EXPECT_TRUE(nothing.values().empty());
}

// The table's name, in any letter case, finds its section, and the section's search role says
// how its criteria are walked: the case's own row always by the canine, a section of columns by
// its boxes, a list by its ticks; the narrative and a table of no section give no query.
TEST(QueryBuilder, TheSectionAndItsRoleAreFoundByTableNameInAnyCase) {
    // The same entries go to every table: box 16 a plate, box 47 a narrative, and entry 3 ticked
    // in list 0. Each section takes only what is its own, so the agency list gives its Agency ID
    // condition and the narrative gives none.
    const Criteria entered{{{16, "abc"}, {47, "a narrative"}}, {}, {{0, {3}}}};
    const struct {
        std::string declared, named, where;
    } cases[] = {
        {"TblGeneralInfo", "tblgeneralinfo", "WHERE ((([tblgeneralinfo].[Canine ID])= ?))"},
        {"TblVehicleInfo", "tblVehicleinfo", "WHERE ((([tblVehicleinfo].[License Number])= ?))"},
        {"TblVehicleInfo", "TBLVEHICLEINFO", "WHERE ((([TBLVEHICLEINFO].[License Number])= ?))"},
        {"TblAgencyInfo", "tblagencyinfo", "WHERE ((((tblagencyinfo.[Agency ID])=?)))"},
        {"tblNarrativeInfo", "TblNarrativeInfo", ""},
        {"TblState", "TblState", ""},
    };
    for (const auto& c : cases) {
        TemplateTable table = tableOf(c.declared);
        // Renaming the copy checks that the lookup ignores letter case; the WHERE text then uses
        // the name as given.
        table.name = c.named;
        const SectionQuery q = UserQry(table, entered, kCanine);
        EXPECT_EQ(q.where(), c.where) << c.named;
        EXPECT_EQ(q.empty(), c.where.empty()) << c.named;
    }
}

// Columns of other types than this file's: a Currency column compares to the cent and a Yes/No
// column as Yes/No, where the type alone once gave no condition.
TEST(QueryBuilder, EveryFilledCriterionGivesACondition) {
    // With the column retyped as Currency, "3" in box 34 becomes a Value range from 2.995 up to
    // 3.005.
    TemplateTable drugs = tableOf("TblDrugInfo");
    drugs.columns[5].type = FieldType::Currency;
    SectionQuery q = UserQry(drugs, {{{34, "3"}}, {}, {}}, kCanine);
    EXPECT_EQ(q.where(),
              "WHERE (((([TblDrugInfo].[Value])>= ?) AND (([TblDrugInfo].[Value])< ?)))");
    ASSERT_EQ(q.whereValues().size(), 2u);
    EXPECT_NEAR(std::get<double>(q.whereValues()[0]), 2.995, 1e-9);

    TemplateTable suspects = tableOf("TblSuspectInfo");
    // As a Yes/No column the ticked Male flag binds true rather than the text "1".
    suspects.columns[9].type = FieldType::Boolean; // Male
    q = UserQry(suspects, {{}, {6}, {}}, kCanine);
    EXPECT_EQ(q.where(), "WHERE ((([TblSuspectInfo].[Male])= ?))");
    ASSERT_EQ(q.whereValues().size(), 1u);
    EXPECT_EQ(q.whereValues()[0], Value(true));

    TemplateTable people = tableOf("TblMissingPersonInfo");
    // As a text column the weight box keeps everything it was given, upper-cased, instead of its
    // leading number.
    people.columns[10].type = FieldType::Text; // Weight in Pounds as a text column
    q = UserQry(people, {{{54, "180 lbs"}}, {}, {}}, kCanine);
    EXPECT_EQ(q.where(), "WHERE ((([TblMissingPersonInfo].[Weight in Pounds])= ?))");
    ASSERT_EQ(q.whereValues().size(), 1u);
    EXPECT_EQ(q.whereValues()[0], Value(std::string("180 LBS")));

    // Date counts as text, so a date is compared as typed. A Double is money only when the flag
    // says so, while Currency is money by its type alone.
    const std::vector<std::tuple<FieldType, bool, TypeClass>> classes = {
        {FieldType::Text, false, TypeClass::Text},
        {FieldType::Memo, false, TypeClass::Text},
        {FieldType::Date, false, TypeClass::Text},
        {FieldType::Long, false, TypeClass::Number},
        {FieldType::Byte, false, TypeClass::Number},
        {FieldType::Double, true, TypeClass::Money},
        {FieldType::Currency, false, TypeClass::Money},
        {FieldType::Boolean, false, TypeClass::YesNo},
    };
    for (const auto& [type, money, cls] : classes)
        EXPECT_EQ(typeClass(type, money), cls) << static_cast<int>(type);
}

// Whatever a person types stays a value: the text holds only ? where it stands.
TEST(QueryBuilder, TypedCriteriaNeverReachTheText) {
    // Apostrophes, wildcard characters, brackets, quotes, a statement separator and control
    // characters. Each one fills every box from 1 to 59, so every listed section gets at least one
    // criterion.
    const std::vector<std::string> typed = {"O'BRIEN", "50%",      "a_b",   "*",          "[x",
                                            "'; DROP", "\"quoted", "tab\t", "line\nfeed", "#1#"};
    for (const std::string& text : typed) {
        Criteria c;
        for (int box = 1; box <= 59; ++box)
            c.boxes.emplace(box, text);
        for (const char* table :
             {"TblGeneralInfo", "TblLocationInfo", "TblVehicleInfo", "TblSuspectInfo",
              "TblDrugInfo", "TblParaphernaliaInfo", "TblCurrencyInfo", "TblConfiscatedInfo",
              "TblMissingPersonInfo"}) {
            const SectionQuery q = UserQry(tableOf(table), c, kCanine);
            EXPECT_FALSE(q.empty()) << table;
            // Neither text may hold the typed string or any apostrophe, so typed criteria reach
            // the database only through bound ? marks.
            for (const std::string& run : {q.text(), q.anyRowText()}) {
                EXPECT_EQ(run.find(text), std::string::npos) << table << " " << text;
                EXPECT_EQ(run.find('\''), std::string::npos) << table;
            }
            // Each text has exactly as many ? marks as the values bound to it: values() for
            // text(), whereValues() for anyRowText().
            EXPECT_EQ(static_cast<std::size_t>(std::count(q.text().begin(), q.text().end(), '?')),
                      q.values().size())
                << table;
            EXPECT_EQ(static_cast<std::size_t>(
                          std::count(q.anyRowText().begin(), q.anyRowText().end(), '?')),
                      q.whereValues().size())
                << table;
        }
    }
}

} // namespace
} // namespace search
