// The schema as declared: the tables the program opens, their column counts and the indexes
// it seeks are all there under their exact names, and the declaration keeps the rules that
// the program's windows rely on (date texts wide enough, no column types the reference-table
// window cannot write, at most 14 columns in a reference table, seed rows that fit).
#include "db/schema.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using dao::FieldType;

// Linear search by exact, case-sensitive name; returns nullptr when the schema has no such table.
const dao::TableDef* findTable(const std::string& name) {
    for (const auto& t : db::trelmorSchema())
        if (t.name == name)
            return &t;
    return nullptr;
}

// A reference table starts with a capital "Tbl", has no "Info" in its name and is not TblSecurity.
// tblPrintReport and tblSearchDates drop out by their lowercase prefix, and the case tables drop
// out by "Info".
bool isReferenceTable(const dao::TableDef& t) {
    return t.name.rfind("Tbl", 0) == 0 && t.name.find("Info") == std::string::npos &&
           t.name != "TblSecurity";
}

// The reference-table window's test for a date column.
bool namedLikeADate(const std::string& name) {
    // Upper-cased once, so every test ignores letter case. "Date Last Seen" matches by prefix,
    // "Birth Date" by suffix, and DOB and CHECKED OUT WHEN by exact name. The size check keeps
    // u.size() - 4 from wrapping on names shorter than four characters.
    const std::string u = runtime::ucase(name);
    return u.rfind("DATE", 0) == 0 || (u.size() >= 4 && u.compare(u.size() - 4, 4, "DATE") == 0) ||
           u == "DOB" || u == "CHECKED OUT WHEN";
}

// Checks the 22 opened tables and their column counts, and that the name rule finds exactly the 20
// listed reference tables with nothing else declared. It also checks that no two names differ only
// in letter case.
TEST(SchemaDeclaration, EveryTableTheProgramOpensWithItsColumnCount) {
    const std::map<std::string, std::size_t> expected = {
        {"TblGeneralInfo", 12},
        {"TblActivityInfo", 3},
        {"TblAgencyInfo", 3},
        {"TblAreaTypeInfo", 3},
        {"TblGeneralConditionsInfo", 3},
        {"TblDirectionsInfo", 3},
        {"TblLightingConditionsInfo", 3},
        {"TblTemperatureInfo", 3},
        {"TblTerrainInfo", 3},
        {"TblWindTypeInfo", 3},
        {"TblLocationInfo", 9},
        {"TblVehicleInfo", 11},
        {"TblSuspectInfo", 17},
        {"TblDrugInfo", 7},
        {"TblParaphernaliaInfo", 6},
        {"TblCurrencyInfo", 6},
        {"tblNarrativeInfo", 3},
        {"TblConfiscatedInfo", 5},
        {"TblMissingPersonInfo", 16},
        {"TblSecurity", 3},
        {"tblPrintReport", 1},
        {"tblSearchDates", 2},
    };
    for (const auto& [name, count] : expected) {
        const auto* t = findTable(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->columns.size(), count) << name;
    }
    const std::set<std::string> references = {"TblActivity",
                                              "TblAgency",
                                              "TblAreaType",
                                              "TblBodyStyle",
                                              "TblCanine",
                                              "TblColors",
                                              "TblCurrencyType",
                                              "TblDirections",
                                              "TblDrugs",
                                              "TblGeneralConditions",
                                              "TblLightingConditions",
                                              "TblMake",
                                              "TblModel",
                                              "TblOfficer",
                                              "TblParaphernalia",
                                              "TblState",
                                              "TblTemperature",
                                              "TblTerrain",
                                              "TblViolations",
                                              "TblWindType"};
    // Collected by the name rule, so a new table named like a reference table, or a listed one
    // renamed, fails the comparison.
    std::set<std::string> declared;
    for (const auto& t : db::trelmorSchema())
        if (isReferenceTable(t))
            declared.insert(t.name);
    EXPECT_EQ(declared, references);
    // Case tables plus reference tables account for every declared table: 22 + 20 = 42.
    EXPECT_EQ(db::trelmorSchema().size(), expected.size() + references.size());

    // Names must stay distinct once upper-cased, since a name opened in another letter case must
    // reach only one table.
    std::set<std::string> upperNames;
    for (const auto& t : db::trelmorSchema())
        EXPECT_TRUE(upperNames.insert(runtime::ucase(t.name)).second)
            << "two tables named " << t.name;
}

// Each sought index must exist on its table under its exact name and cover one column, the one at
// the given position. Only CAD Number is unique.
TEST(SchemaDeclaration, EverySoughtIndexIsOnItsTableOverItsColumn) {
    struct Expected {
        const char* table;
        const char* index;
        int position;
        bool unique;
    };
    const Expected expected[] = {
        {"TblGeneralInfo", "CAD Number", 1, true},
        {"TblGeneralInfo", "Canine ID", 11, false},
        {"TblActivityInfo", "Activity ID", 2, false},
        {"TblAgencyInfo", "Agency ID", 2, false},
        {"TblAreaTypeInfo", "Area Type ID", 2, false},
        {"TblGeneralConditionsInfo", "General Conditions ID", 2, false},
        {"TblDirectionsInfo", "Direction ID", 2, false},
        {"TblLightingConditionsInfo", "Lighting Condition ID", 2, false},
        {"TblTemperatureInfo", "Temperature ID", 2, false},
        {"TblTerrainInfo", "Terrain ID", 2, false},
        {"TblWindTypeInfo", "Wind Type ID", 2, false},
        {"TblLocationInfo", "State", 7, false},
        {"TblVehicleInfo", "Make ID", 3, false},
        {"TblVehicleInfo", "Model ID", 4, false},
        {"TblVehicleInfo", "Color ID", 5, false},
        {"TblVehicleInfo", "Body Style ID", 6, false},
        {"TblVehicleInfo", "State ID", 8, false},
        {"TblSuspectInfo", "State Licensed", 7, false},
        {"TblSuspectInfo", "Arresting Officer", 13, false},
        {"TblSuspectInfo", "Statute Code", 14, false},
        {"TblSuspectInfo", "Violation", 15, false},
        {"TblDrugInfo", "Name", 2, false},
        {"TblParaphernaliaInfo", "Paraphernalia Type", 2, false},
        {"TblCurrencyInfo", "Currency Type", 2, false},
        {"TblMissingPersonInfo", "Hair Color", 11, false},
        {"TblMissingPersonInfo", "Eye Color", 12, false},
        {"TblCanine", "Primary Handler Name", 8, false},
        {"TblCanine", "Assistant's Name", 9, false},
    };
    for (const auto& e : expected) {
        const auto* t = findTable(e.table);
        ASSERT_NE(t, nullptr) << e.table;
        auto it = std::find_if(t->indexes.begin(), t->indexes.end(),
                               [&](const dao::IndexDef& i) { return i.name == e.index; });
        ASSERT_NE(it, t->indexes.end()) << e.table << " lacks index " << e.index;
        // Exactly one column is required because each expected position maps to a single column
        // name.
        ASSERT_EQ(it->columns.size(), 1u) << e.index;
        EXPECT_EQ(it->columns[0], t->columns[e.position].name) << e.table << "." << e.index;
        EXPECT_EQ(it->unique, e.unique) << e.index;
    }
    // Reference tables and TblSecurity also need an index named PrimaryKey that is primary and
    // unique and covers only column 0, and column 0 must be autonumbered.
    for (const auto& t : db::trelmorSchema()) {
        if (!isReferenceTable(t) && t.name != "TblSecurity")
            continue;
        auto it = std::find_if(t.indexes.begin(), t.indexes.end(),
                               [](const dao::IndexDef& i) { return i.name == "PrimaryKey"; });
        ASSERT_NE(it, t.indexes.end()) << t.name;
        EXPECT_TRUE(it->primary && it->unique) << t.name;
        EXPECT_EQ(it->columns, std::vector<std::string>{t.columns[0].name}) << t.name;
        EXPECT_TRUE(t.columns[0].autoNumber) << t.name;
    }
}

// Names written literally elsewhere are pinned as they stand, including "Reocrd ID" and the two
// spellings of the middle-name column. The CAD number must be at most 15 characters.
TEST(SchemaDeclaration, ColumnsTheProgramNamesAreSpelledExactly) {
    EXPECT_EQ(findTable("TblGeneralInfo")->columns[11].name, "Canine ID");
    EXPECT_EQ(findTable("TblGeneralInfo")->columns[1].name, "CAD Number");
    EXPECT_LE(findTable("TblGeneralInfo")->columns[1].size, 15);
    EXPECT_EQ(findTable("TblParaphernaliaInfo")->columns[0].name, "Reocrd ID");
    EXPECT_EQ(findTable("TblSuspectInfo")->columns[4].name, "Middle Initial / Name");
    EXPECT_EQ(findTable("TblMissingPersonInfo")->columns[4].name, "Middle Initial/Name");
    EXPECT_EQ(findTable("TblOfficer")->columns[1].name, "Agency Name");
    EXPECT_EQ(findTable("TblOfficer")->columns[4].size, 40);
    // Every table with "Info" in its name autonumbers column 0. Column 1 is "Report ID" except in
    // the header table, and column 0 is "Record ID" except in the paraphernalia table.
    for (const auto& t : db::trelmorSchema()) {
        if (t.name.find("Info") == std::string::npos)
            continue;
        EXPECT_TRUE(t.columns[0].autoNumber) << t.name;
        if (t.name != "TblGeneralInfo") {
            EXPECT_EQ(t.columns[1].name, "Report ID") << t.name;
        }
        if (t.name != "TblParaphernaliaInfo") {
            EXPECT_EQ(t.columns[0].name, "Record ID") << t.name;
        }
    }
}

// Per column: no currency, binary, long-binary or GUID type, and text sizes within 1 to 255. Dates
// must be text of at least 10 characters, and every case-table text must accept an empty string.
TEST(SchemaDeclaration, ColumnKindsKeepTheRulesOfTheWindows) {
    for (const auto& t : db::trelmorSchema()) {
        const bool caseTable = t.name.find("Info") != std::string::npos;
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const auto& c = t.columns[i];
            SCOPED_TRACE(t.name + "." + c.name);
            EXPECT_TRUE(c.type != FieldType::Currency && c.type != FieldType::LongBinary &&
                        c.type != FieldType::Guid && c.type != FieldType::Binary);
            const bool handOff = t.name == "tblPrintReport" || t.name == "tblSearchDates";
            // The two hand-off tables have no autonumber at all; every other table has it on
            // column 0 and nowhere else.
            EXPECT_EQ(c.autoNumber, i == 0 && !handOff);
            if (c.type == FieldType::Text) {
                EXPECT_TRUE(c.size >= 1 && c.size <= 255);
            }
            // Case-form date fields: a caption beginning with "Date"; window date fields: the
            // window's own test. Either way a date is a text that holds "mm/dd/yyyy".
            const bool caseDate = caseTable && runtime::ucase(c.name).rfind("DATE", 0) == 0;
            // 10 is the length of "mm/dd/yyyy". Case tables use only the prefix rule; other tables
            // use namedLikeADate.
            if (caseDate || (!caseTable && namedLikeADate(c.name))) {
                EXPECT_EQ(c.type, FieldType::Text);
                EXPECT_GE(c.size, 10);
            }
            if (caseTable && c.type == FieldType::Text) {
                EXPECT_TRUE(c.allowZeroLength);
            }
        }
    }
    // Counting prefix matches over the case tables pins the rule to four columns, so renaming one
    // or adding another changes the count.
    int caseDates = 0;
    for (const auto& t : db::trelmorSchema())
        if (t.name.find("Info") != std::string::npos)
            for (const auto& c : t.columns)
                caseDates += runtime::ucase(c.name).rfind("DATE", 0) == 0;
    EXPECT_EQ(caseDates, 4); // Date, Date of Birth (twice), Date Last Seen
}

// A reference table may have at most kMaxReferenceColumns columns. Its shown columns must be text
// that refuses an empty string: column 1 by default, or those listed in shownColumns.
TEST(SchemaDeclaration, ReferenceTablesFitTheWindowAndRefuseAnEmptyShownText) {
    const std::map<std::string, std::vector<int>> shownColumns = {
        {"TblOfficer", {4}}, {"TblActivity", {1, 2}}, {"TblViolations", {1, 2}}};
    for (const auto& t : db::trelmorSchema()) {
        if (!isReferenceTable(t))
            continue;
        SCOPED_TRACE(t.name);
        EXPECT_LE(t.columns.size(), static_cast<std::size_t>(db::kMaxReferenceColumns));
        auto it = shownColumns.find(t.name);
        // A table that is not listed falls back to {1}: TblState checks column 1, while TblOfficer
        // checks only column 4.
        for (int pos : it == shownColumns.end() ? std::vector<int>{1} : it->second) {
            EXPECT_EQ(t.columns[pos].type, FieldType::Text);
            EXPECT_FALSE(t.columns[pos].allowZeroLength);
        }
    }
    // These columns are pinned to their types: the canine table's positions 8, 9 and 12 and the
    // officer table's column 1 as Long, column 2 of drugs and of paraphernalia as Double, and
    // column 1 of security as Boolean.
    const auto& canine = *findTable("TblCanine");
    for (int pos : {8, 9, 12})
        EXPECT_EQ(canine.columns[pos].type, FieldType::Long) << pos;
    EXPECT_EQ(findTable("TblOfficer")->columns[1].type, FieldType::Long);
    EXPECT_EQ(findTable("TblDrugs")->columns[2].type, FieldType::Double);
    EXPECT_EQ(findTable("TblParaphernalia")->columns[2].type, FieldType::Double);
    EXPECT_EQ(findTable("TblSecurity")->columns[1].type, FieldType::Boolean);
}

// Seed rows give values only for the non-autonumber columns, in column order. Each value must
// match its column's type, and texts must fit and must not be empty where an empty string is
// refused. Only four tables carry seed rows.
TEST(SchemaDeclaration, SeedRowsFitTheirTablesAndMarkTheSystemRows) {
    for (const auto& t : db::trelmorSchema()) {
        // A table of three columns with column 0 autonumbered needs seed rows of two values.
        std::size_t written = 0;
        for (const auto& c : t.columns)
            written += !c.autoNumber;
        for (const auto& row : t.seedRows) {
            ASSERT_EQ(row.size(), written) << t.name;
            std::size_t v = 0;
            for (const auto& c : t.columns) {
                if (c.autoNumber)
                    continue;
                // v advances only on written columns, so row[v] stays aligned with column c past a
                // skipped autonumber column.
                const auto& value = row[v++];
                SCOPED_TRACE(t.name + "." + c.name);
                switch (c.type) {
                case FieldType::Text:
                    ASSERT_TRUE(std::holds_alternative<std::string>(value));
                    EXPECT_LE(std::get<std::string>(value).size(), std::size_t(c.size));
                    if (!c.allowZeroLength) {
                        EXPECT_FALSE(std::get<std::string>(value).empty());
                    }
                    break;
                case FieldType::Long:
                    EXPECT_TRUE(std::holds_alternative<std::int32_t>(value));
                    break;
                case FieldType::Boolean:
                    EXPECT_TRUE(std::holds_alternative<bool>(value));
                    break;
                // For any other type, the value only needs to be non-null.
                default:
                    EXPECT_FALSE(dao::isNull(value));
                }
            }
        }
    }
    // pos is a 1-based column position. Column 0 is autonumbered and absent from the seed row, so
    // TblAgency position 2 is seed value 1. Each table named must have exactly one seed row.
    auto text = [](const char* table, int pos) {
        const auto& seeds = findTable(table)->seedRows;
        EXPECT_EQ(seeds.size(), 1u) << table;
        return std::get<std::string>(seeds.at(0).at(pos - 1));
    };
    // "N / A" in their shown texts marks the single seed row of agency, officer and violations as
    // the system row.
    EXPECT_EQ(text("TblAgency", 2), "N / A");
    EXPECT_EQ(text("TblOfficer", 4), "N / A");
    EXPECT_EQ(text("TblViolations", 1), "N / A");
    EXPECT_EQ(text("TblViolations", 2), "N / A");
    EXPECT_EQ(findTable("TblSecurity")->seedRows.size(), 1u);
    // Apart from these four, every table starts with no rows.
    for (const auto& t : db::trelmorSchema())
        if (t.name != "TblAgency" && t.name != "TblOfficer" && t.name != "TblViolations" &&
            t.name != "TblSecurity") {
            EXPECT_TRUE(t.seedRows.empty()) << t.name;
        }
}

} // namespace
