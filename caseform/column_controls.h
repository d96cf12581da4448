// The link between the case's columns and the case form's controls: for each section, the
// control every column of the case model that is shown comes from and goes to, in the model's
// order (db/case_sections.h). The key, the case's key and the canine's ID are not shown and are
// not listed. The section table (case_sections.h) joins the two when compiling, and refuses to
// compile when the link's columns are not the model's, in the same order.
#pragma once

#include <array>
#include <string_view>

namespace caseform {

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

// A shown column, named as the model names it, and its control.
struct ColumnControl {
    std::string_view column;
    Field field;
};

namespace links {

// A section of one ticked entry per row: its one shown column is the list.
constexpr std::array<ColumnControl, 1> tickedIn(std::string_view column, int list) {
    return {{{column, checkList(list)}}};
}

inline constexpr auto kGeneralInfo = std::to_array<ColumnControl>({
    {"CAD Number", textBox(0)},
    {"Date", textBox(1)},
    {"Start Time", textBox(2)},
    {"End Time", textBox(3)},
    {"Scheduled Search", checkBox(0)},
    {"Called Out Search", checkBox(1)},
    {"Positive Indication", checkBox(2)},
    {"Negative Indication", checkBox(3)},
    {"Positive Search", checkBox(4)},
    {"Negative Search", checkBox(5)},
});

inline constexpr auto kActivityInfo = tickedIn("Activity ID", 1);
inline constexpr auto kAgencyInfo = tickedIn("Agency ID", 0);

inline constexpr auto kLocationInfo = std::to_array<ColumnControl>({
    {"Common Name", textBox(4)},
    {"Address 1", textBox(5)},
    {"Address 2", textBox(6)},
    {"Address 3", textBox(7)},
    {"City", textBox(8)},
    {"State", idBox(9, 14)},
    {"Zip Code", textBox(10)},
});

inline constexpr auto kVehicleInfo = std::to_array<ColumnControl>({
    {"Vehicle Year", textBox(11)},
    {"Make", idBox(12, 1)},
    {"Model", idBox(13, 2)},
    {"Color", idBox(14, 3)},
    {"Body Style", idBox(15, 4)},
    {"License Number", textBox(16)},
    {"State", idBox(17, 5)},
    {"License Plate Year", textBox(18)},
    {"VIN", textBox(19)},
});

inline constexpr auto kSuspectInfo = std::to_array<ColumnControl>({
    {"Last Name", textBox(20)},
    {"First Name", textBox(21)},
    {"Middle Initial / Name", textBox(22)},
    {"Date of Birth", textBox(23)},
    {"Drivers License Number", textBox(24)},
    {"State Licensed", idBox(25, 6)},
    {"Soc Sec", textBox(26)},
    {"Male", checkBox(6)},
    {"Female", checkBox(7)},
    {"Arrested / Yes", checkBox(8)},
    {"Arrested / No", checkBox(9)},
    {"Arresting Officer", idBox(27, 7)},
    {"Statute Code", idBox(28, 8)},
    {"Violation", idBox(29, 9)},
    {"Citation Number", textBox(30)},
});

// The unit of measure's box lies hidden under a combo that never has entries.
inline constexpr auto kDrugInfo = std::to_array<ColumnControl>({
    {"Name", idBox(31, 10)},
    {"Quantity", textBox(32)},
    {"Unit Of Measure", idBox(33, 11)},
    {"Value", textBox(34)},
    {"Location Found", textBox(35)},
});

inline constexpr auto kParaphernaliaInfo = std::to_array<ColumnControl>({
    {"Paraphernalia Type", idBox(36, 12)},
    {"Quantity", textBox(37)},
    {"Value", textBox(38)},
    {"Location Found", textBox(39)},
});

inline constexpr auto kCurrencyInfo = std::to_array<ColumnControl>({
    {"Currency Type", idBox(40, 13)},
    {"Quantity", textBox(41)},
    {"Value", textBox(42)},
    {"Location Found", textBox(43)},
});

inline constexpr auto kNarrativeInfo = std::to_array<ColumnControl>({
    {"Narrative", textBox(47)},
});

inline constexpr auto kConfiscatedInfo = std::to_array<ColumnControl>({
    {"Item Confiscated", textBox(44)},
    {"Quantity", textBox(45)},
    {"Value", textBox(46)},
});

inline constexpr auto kLightingConditionsInfo = tickedIn("Lighting Condition ID", 5);
inline constexpr auto kGeneralConditionsInfo = tickedIn("General Conditions ID", 3);
inline constexpr auto kDirectionsInfo = tickedIn("Direction ID", 4);
inline constexpr auto kAreaTypeInfo = tickedIn("Area Type ID", 2);
inline constexpr auto kTemperatureInfo = tickedIn("Temperature ID", 6);
inline constexpr auto kTerrainInfo = tickedIn("Terrain ID", 7);
inline constexpr auto kWindTypeInfo = tickedIn("Wind Type ID", 8);

inline constexpr auto kMissingPersonInfo = std::to_array<ColumnControl>({
    {"Last Name", textBox(48)},
    {"First Name", textBox(49)},
    {"Middle Initial/Name", textBox(50)},
    {"Date of Birth", textBox(51)},
    {"Sex / Male", checkBox(10)},
    {"Sex / Female", checkBox(11)},
    {"Race", textBox(52)},
    {"Height", textBox(53)},
    {"Weight in Pounds", textBox(54)},
    {"Hair Color", idBox(55, 16)},
    {"Eye Color", idBox(56, 17)},
    {"Date Last Seen", textBox(57)},
    {"Location Last Seen", textBox(58)},
    {"Extra Information", textBox(59)},
});

} // namespace links

} // namespace caseform
