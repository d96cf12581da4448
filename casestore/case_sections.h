// The nineteen sections of a case as one table: for each, its table under the names the program
// writes it, its record set, the tab of the case form that shows it, how many rows a case has in
// it, and its columns in order of position, each with the control of the case form it comes from
// and goes to, the kind of value passed between them, the reference table an ID refers to,
// whether the control is required, and where the showing of the column differs from the rest.
// Start-up's binding, the required marks, the list fills, the tab walk, the savers, the loader
// and the row display all read it instead of keeping numbers of their own.
#pragma once

#include "casestore/section.h"

#include <array>
#include <span>
#include <string_view>

namespace casestore {

// How many rows of a section one case has.
enum class Rows {
    TheCase,        // exactly one: the case's own row
    One,            // one
    PerTickedEntry, // one for each ticked entry of the section's check-box list
    Any,            // any number, shown one at a time with the record counter
};

// The control arrays of the case form that a column can come from and go to. One index names
// one field everywhere: Label1(k) is the caption of Text1(k).
enum class Array { None, Text1, Check1, List1 };

// A column's control: a box, a check box or a check-box list by index; an ID box is a Text1 box
// with a lookup combo Combo1(combo) laid over it.
struct Field {
    Array array = Array::None;
    int index = -1;
    int combo = -1; // -1: no combo over the box
    friend constexpr bool operator==(const Field&, const Field&) = default;
};

constexpr Field textBox(int index) {
    return {Array::Text1, index};
}
constexpr Field idBox(int index, int combo) {
    return {Array::Text1, index, combo};
}
constexpr Field checkBox(int index) {
    return {Array::Check1, index};
}
constexpr Field checkList(int index) {
    return {Array::List1, index};
}
inline constexpr Field kNoControl{};

// What passes between a control and its column.
enum class Kind {
    Key,      // the row's own auto-numbered key: read, never written
    ReportId, // the key of the case the row belongs to, written when a row is added
    CanineId, // the current canine's ID, written with the case; not shown
    Text,     // the box's text, unchanged
    LongText, // the text of a multi-line box, without a length limit
    Date,     // a date text, "mm/dd/yyyy"
    Time,     // a time text, four digits "0000" to "2359"
    Year,     // a year text, four digits
    Number,   // the number the box's text reads as; shown as the stored number
    Money,    // stored as a number; shown "#####.00" unless marked otherwise
    Flag,     // a check box's value, 0 or 1
    LookupId, // the ID of the reference row chosen in the combo over the ID box
    ListId,   // the ID of one ticked entry of the list
};

// Marks of a column's control, and where showing the column differs from storing it.
enum Trait : unsigned {
    Required = 1u << 0, // the control is yellow: a required field (lookup: box and combo)
    // How showing a row writes an ID box, besides choosing the combo entry with the stored ID:
    BoxAlwaysWritten = 1u << 1,  // from the column, whether or not an entry matched
    BoxWrittenOnMatch = 1u << 2, // from the column, only when an entry matched
    BoxWrittenByClick = 1u << 3, // only by the combo's click handler: no match keeps the box
    // The box is hidden under a combo that has no entries: written back directly, the combo
    // takes no part.
    HiddenUnderEmptyCombo = 1u << 4,
    ShownUnformatted = 1u << 5, // a money column shown as the plain stored number
    // A flag set to 0 before a row is shown, and given the column's value only when the
    // section's record set has rows.
    ZeroedBeforeShown = 1u << 6,
    // Written by the case loader straight from the row, without the row display's test that
    // shows an empty (Null) value as an empty box.
    LoadedWithoutNullTest = 1u << 7,
    // The box's text is trimmed of blanks before the required check and before it is stored,
    // so that a text of blanks counts as empty and no blank reaches the column.
    Trimmed = 1u << 8,
};

struct CaseColumn {
    int position;          // the column's place in its table, from 0
    std::string_view name; // as the database names it, without brackets
    Field field;
    Kind kind;
    std::string_view reference = {}; // the reference table an ID refers to, as opened
    unsigned traits = 0;

    constexpr bool has(Trait t) const { return (traits & t) != 0; }
    constexpr bool required() const { return has(Required); }
};

// A tab of the case form: its caption upper-cased, as the form compares it, and its number.
struct CaseTab {
    std::string_view caption;
    int number;
};

inline constexpr CaseTab kMainTab{"MAIN", 0};
inline constexpr CaseTab kVehicleTab{"VEHICLE", 1};
inline constexpr CaseTab kSuspectTab{"SUSPECT", 2};
inline constexpr CaseTab kConditionsTab{"CONDITIONS", 3};
inline constexpr CaseTab kDrugsTab{"DRUGS", 4};
inline constexpr CaseTab kNarrativeTab{"NARRATIVE", 5};
inline constexpr CaseTab kMissingPersonTab{"MISSING PERSON", 6};
inline constexpr CaseTab kParaphernaliaTab{"PARAPHERNALIA", 7};
inline constexpr CaseTab kCurrencyTab{"CURRENCY", 8};
inline constexpr CaseTab kConfiscationTab{"CONFISCATION", 9};

struct SectionDef {
    Section section;
    std::string_view table;     // as the selection texts name it ("tblVehicleinfo")
    std::string_view openName;  // as the program opens it whole ("TblVehicleInfo")
    std::string_view recordset; // the section record set's name ("RsVehicleInfo")
    CaseTab tab;
    Rows rows;
    std::span<const CaseColumn> columns; // in order of position

    // The check-box list a list-shaped section comes from; -1 for the others.
    constexpr int list() const {
        if (rows != Rows::PerTickedEntry)
            return -1;
        for (const CaseColumn& c : columns)
            if (c.field.array == Array::List1)
                return c.field.index;
        return -1;
    }
};

namespace columns {

constexpr CaseColumn key(std::string_view name = "Record ID") {
    return {0, name, kNoControl, Kind::Key};
}
constexpr CaseColumn reportId() {
    return {1, "Report ID", kNoControl, Kind::ReportId};
}
// A section of one ticked entry per row: the entry's reference-row ID at position 2.
constexpr std::array<CaseColumn, 3> listShaped(std::string_view name, int list,
                                               std::string_view reference, unsigned traits = 0) {
    return {key(), reportId(),
            CaseColumn{2, name, checkList(list), Kind::ListId, reference, traits}};
}

inline constexpr auto kGeneralInfo = std::to_array<CaseColumn>({
    key(),
    {1, "CAD Number", textBox(0), Kind::Text, {}, Required | LoadedWithoutNullTest | Trimmed},
    {2, "Date", textBox(1), Kind::Date, {}, Required | LoadedWithoutNullTest},
    {3, "Start Time", textBox(2), Kind::Time, {}, Required | LoadedWithoutNullTest},
    {4, "End Time", textBox(3), Kind::Time, {}, Required | LoadedWithoutNullTest},
    {5, "Scheduled Search", checkBox(0), Kind::Flag, {}, LoadedWithoutNullTest},
    {6, "Called Out Search", checkBox(1), Kind::Flag, {}, LoadedWithoutNullTest},
    {7, "Positive Indication", checkBox(2), Kind::Flag, {}, LoadedWithoutNullTest},
    {8, "Negative Indication", checkBox(3), Kind::Flag, {}, LoadedWithoutNullTest},
    {9, "Positive Search", checkBox(4), Kind::Flag, {}, LoadedWithoutNullTest},
    {10, "Negative Search", checkBox(5), Kind::Flag, {}, LoadedWithoutNullTest},
    {11, "Canine ID", kNoControl, Kind::CanineId, "TblCanine"},
});

// The two lists of the main tab are required; the seven condition lists are not.
inline constexpr auto kActivityInfo = listShaped("Activity ID", 1, "TblActivity", Required);
inline constexpr auto kAgencyInfo = listShaped("Agency ID", 0, "TblAgency", Required);

inline constexpr auto kLocationInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Common Name", textBox(4), Kind::Text, {}, Required | LoadedWithoutNullTest},
    {3, "Address 1", textBox(5), Kind::Text, {}, LoadedWithoutNullTest},
    {4, "Address 2", textBox(6), Kind::Text, {}, LoadedWithoutNullTest},
    {5, "Address 3", textBox(7), Kind::Text, {}, LoadedWithoutNullTest},
    {6, "City", textBox(8), Kind::Text, {}, LoadedWithoutNullTest},
    {7, "State", idBox(9, 14), Kind::LookupId, "TblState",
     Required | BoxAlwaysWritten | LoadedWithoutNullTest},
    {8, "Zip Code", textBox(10), Kind::Text, {}, LoadedWithoutNullTest},
});

inline constexpr auto kVehicleInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Vehicle Year", textBox(11), Kind::Year},
    {3, "Make", idBox(12, 1), Kind::LookupId, "TblMake", Required | BoxAlwaysWritten},
    {4, "Model", idBox(13, 2), Kind::LookupId, "TblModel", Required | BoxAlwaysWritten},
    {5, "Color", idBox(14, 3), Kind::LookupId, "TblColors", Required | BoxAlwaysWritten},
    {6, "Body Style", idBox(15, 4), Kind::LookupId, "TblBodyStyle", Required | BoxAlwaysWritten},
    {7, "License Number", textBox(16), Kind::Text},
    {8, "State", idBox(17, 5), Kind::LookupId, "TblState", Required | BoxAlwaysWritten},
    {9, "License Plate Year", textBox(18), Kind::Year},
    {10, "VIN", textBox(19), Kind::Text},
});

inline constexpr auto kSuspectInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Last Name", textBox(20), Kind::Text, {}, Required},
    {3, "First Name", textBox(21), Kind::Text, {}, Required},
    {4, "Middle Initial / Name", textBox(22), Kind::Text},
    {5, "Date of Birth", textBox(23), Kind::Date},
    {6, "Drivers License Number", textBox(24), Kind::Text},
    {7, "State Licensed", idBox(25, 6), Kind::LookupId, "TblState", Required | BoxWrittenOnMatch},
    {8, "Soc Sec", textBox(26), Kind::Text},
    {9, "Male", checkBox(6), Kind::Flag, {}, ZeroedBeforeShown},
    {10, "Female", checkBox(7), Kind::Flag, {}, ZeroedBeforeShown},
    {11, "Arrested / Yes", checkBox(8), Kind::Flag, {}, ZeroedBeforeShown},
    {12, "Arrested / No", checkBox(9), Kind::Flag, {}, ZeroedBeforeShown},
    {13, "Arresting Officer", idBox(27, 7), Kind::LookupId, "TblOfficer",
     Required | BoxWrittenOnMatch},
    {14, "Statute Code", idBox(28, 8), Kind::LookupId, "TblViolations",
     Required | BoxWrittenOnMatch},
    {15, "Violation", idBox(29, 9), Kind::LookupId, "TblViolations", Required | BoxWrittenOnMatch},
    {16, "Citation Number", textBox(30), Kind::Text},
});

inline constexpr auto kDrugInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Name", idBox(31, 10), Kind::LookupId, "TblDrugs", Required | BoxWrittenByClick},
    {3, "Quantity", textBox(32), Kind::Number},
    {4, "Unit Of Measure", idBox(33, 11), Kind::Number, {}, HiddenUnderEmptyCombo},
    {5, "Value", textBox(34), Kind::Money},
    {6, "Location Found", textBox(35), Kind::LongText},
});

// Its key is spelled this way in the file.
inline constexpr auto kParaphernaliaInfo = std::to_array<CaseColumn>({
    key("Reocrd ID"),
    reportId(),
    {2, "Paraphernalia Type", idBox(36, 12), Kind::LookupId, "TblParaphernalia",
     Required | BoxWrittenByClick},
    {3, "Quantity", textBox(37), Kind::Number},
    {4, "Value", textBox(38), Kind::Money},
    {5, "Location Found", textBox(39), Kind::LongText},
});

inline constexpr auto kCurrencyInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Currency Type", idBox(40, 13), Kind::LookupId, "TblCurrencyType",
     Required | BoxWrittenByClick},
    {3, "Quantity", textBox(41), Kind::Number},
    {4, "Value", textBox(42), Kind::Money},
    {5, "Location Found", textBox(43), Kind::LongText},
});

inline constexpr auto kNarrativeInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Narrative", textBox(47), Kind::LongText},
});

inline constexpr auto kConfiscatedInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Item Confiscated", textBox(44), Kind::Text, {}, Required},
    {3, "Quantity", textBox(45), Kind::Number},
    {4, "Value", textBox(46), Kind::Money, {}, ShownUnformatted},
});

inline constexpr auto kLightingConditionsInfo =
    listShaped("Lighting Condition ID", 5, "TblLightingConditions");
inline constexpr auto kGeneralConditionsInfo =
    listShaped("General Conditions ID", 3, "TblGeneralConditions");
inline constexpr auto kDirectionsInfo = listShaped("Direction ID", 4, "TblDirections");
inline constexpr auto kAreaTypeInfo = listShaped("Area Type ID", 2, "TblAreaType");
inline constexpr auto kTemperatureInfo = listShaped("Temperature ID", 6, "TblTemperature");
inline constexpr auto kTerrainInfo = listShaped("Terrain ID", 7, "TblTerrain");
inline constexpr auto kWindTypeInfo = listShaped("Wind Type ID", 8, "TblWindType");

inline constexpr auto kMissingPersonInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    {2, "Last Name", textBox(48), Kind::Text, {}, Required},
    {3, "First Name", textBox(49), Kind::Text, {}, Required},
    {4, "Middle Initial/Name", textBox(50), Kind::Text},
    {5, "Date of Birth", textBox(51), Kind::Date},
    {6, "Sex / Male", checkBox(10), Kind::Flag, {}, ZeroedBeforeShown},
    {7, "Sex / Female", checkBox(11), Kind::Flag, {}, ZeroedBeforeShown},
    {8, "Race", textBox(52), Kind::Text},
    {9, "Height", textBox(53), Kind::Text},
    {10, "Weight in Pounds", textBox(54), Kind::Number},
    {11, "Hair Color", idBox(55, 16), Kind::LookupId, "TblColors", Required | BoxWrittenOnMatch},
    {12, "Eye Color", idBox(56, 17), Kind::LookupId, "TblColors", Required | BoxWrittenOnMatch},
    {13, "Date Last Seen", textBox(57), Kind::Date},
    {14, "Location Last Seen", textBox(58), Kind::Text},
    {15, "Extra Information", textBox(59), Kind::LongText},
});

} // namespace columns

// Indexed by Section, in closing order. The sections of one tab stand together.
inline constexpr std::array<SectionDef, kSectionCount> kSections{{
    {Section::GeneralInfo, "tblGeneralInfo", "TblGeneralInfo", "RsGeneralInfo", kMainTab,
     Rows::TheCase, columns::kGeneralInfo},
    {Section::ActivityInfo, "tblActivityInfo", "TblActivityInfo", "RsActivityInfo", kMainTab,
     Rows::PerTickedEntry, columns::kActivityInfo},
    {Section::AgencyInfo, "tblAgencyInfo", "TblAgencyInfo", "RsAgencyInfo", kMainTab,
     Rows::PerTickedEntry, columns::kAgencyInfo},
    {Section::LocationInfo, "tblLocationInfo", "TblLocationInfo", "RsLocationInfo", kMainTab,
     Rows::One, columns::kLocationInfo},
    {Section::VehicleInfo, "tblVehicleinfo", "TblVehicleInfo", "RsVehicleInfo", kVehicleTab,
     Rows::Any, columns::kVehicleInfo},
    {Section::SuspectInfo, "tblSuspectInfo", "TblSuspectInfo", "RsSuspectInfo", kSuspectTab,
     Rows::Any, columns::kSuspectInfo},
    {Section::DrugInfo, "tblDrugInfo", "TblDrugInfo", "RsDrugInfo", kDrugsTab, Rows::Any,
     columns::kDrugInfo},
    {Section::ParaphernaliaInfo, "tblParaphernaliaInfo", "TblParaphernaliaInfo",
     "RsParaphernaliaInfo", kParaphernaliaTab, Rows::Any, columns::kParaphernaliaInfo},
    {Section::CurrencyInfo, "tblCurrencyInfo", "TblCurrencyInfo", "RsCurrencyInfo", kCurrencyTab,
     Rows::Any, columns::kCurrencyInfo},
    {Section::NarrativeInfo, "tblNarrativeInfo", "TblNarrativeInfo", "RsNarrativeInfo",
     kNarrativeTab, Rows::Any, columns::kNarrativeInfo},
    {Section::ConfiscatedInfo, "tblConfiscatedInfo", "TblConfiscatedInfo", "RsConfiscatedInfo",
     kConfiscationTab, Rows::Any, columns::kConfiscatedInfo},
    {Section::LightingConditionsInfo, "tblLightingConditionsInfo", "TblLightingConditionsInfo",
     "RsLightingConditionsInfo", kConditionsTab, Rows::PerTickedEntry,
     columns::kLightingConditionsInfo},
    {Section::GeneralConditionsInfo, "tblGeneralConditionsInfo", "TblGeneralConditionsInfo",
     "RsGeneralConditionsInfo", kConditionsTab, Rows::PerTickedEntry,
     columns::kGeneralConditionsInfo},
    {Section::DirectionsInfo, "tblDirectionsInfo", "TblDirectionsInfo", "RsDirectionsInfo",
     kConditionsTab, Rows::PerTickedEntry, columns::kDirectionsInfo},
    {Section::AreaTypeInfo, "tblAreaTypeInfo", "TblAreaTypeInfo", "RsAreaTypeInfo", kConditionsTab,
     Rows::PerTickedEntry, columns::kAreaTypeInfo},
    {Section::TemperatureInfo, "tblTemperatureInfo", "TblTemperatureInfo", "RsTemperatureInfo",
     kConditionsTab, Rows::PerTickedEntry, columns::kTemperatureInfo},
    {Section::TerrainInfo, "tblTerrainInfo", "TblTerrainInfo", "RsTerrainInfo", kConditionsTab,
     Rows::PerTickedEntry, columns::kTerrainInfo},
    {Section::WindTypeInfo, "tblWindTypeInfo", "TblWindTypeInfo", "RsWindTypeInfo", kConditionsTab,
     Rows::PerTickedEntry, columns::kWindTypeInfo},
    {Section::MissingPersonInfo, "tblMissingPersonInfo", "TblMissingPersonInfo",
     "RsMissingPersonInfo", kMissingPersonTab, Rows::Any, columns::kMissingPersonInfo},
}};

constexpr const SectionDef& sectionDef(Section s) {
    return kSections[indexOf(s)];
}

// A column with the section it belongs to; empty when no column has the control asked for.
struct ColumnAt {
    const SectionDef* section = nullptr;
    const CaseColumn* column = nullptr;
    constexpr explicit operator bool() const { return column != nullptr; }
};

namespace detail {
template <class Match> constexpr ColumnAt findColumn(Match match) {
    for (const SectionDef& s : kSections)
        for (const CaseColumn& c : s.columns)
            if (match(c.field))
                return {&s, &c};
    return {};
}
} // namespace detail

// The column a control shows. Text1 finds ID boxes too; Combo1 finds the column of the ID box
// the combo lies over.
constexpr ColumnAt columnOfText1(int index) {
    return detail::findColumn(
        [index](const Field& f) { return f.array == Array::Text1 && f.index == index; });
}
constexpr ColumnAt columnOfCombo1(int index) {
    return detail::findColumn(
        [index](const Field& f) { return f.array == Array::Text1 && f.combo == index; });
}
constexpr ColumnAt columnOfCheck1(int index) {
    return detail::findColumn(
        [index](const Field& f) { return f.array == Array::Check1 && f.index == index; });
}
constexpr ColumnAt columnOfList1(int index) {
    return detail::findColumn(
        [index](const Field& f) { return f.array == Array::List1 && f.index == index; });
}

// A column named in code, found when compiling: a name that is not a column of the section
// does not compile.
consteval const CaseColumn& column(Section s, std::string_view name) {
    for (const CaseColumn& c : sectionDef(s).columns)
        if (c.name == name)
            return c;
    throw "no such column";
}

// The section whose table has this name, under any of the names the program writes and in any
// letter case, as the database matches table names; nullptr for none.
const SectionDef* findSection(std::string_view table);

// The sections shown on the tab with this caption (compared without regard to letter case), in
// closing order; empty for a caption of no tab.
std::span<const SectionDef> sectionsOfTab(std::string_view caption);

} // namespace casestore
