// The vocabulary of the case model: the nineteen sections of a case, how many rows a case has in
// each, how the search takes part in it, and for each column its kind, its stored type and size,
// the reference table an ID refers to, its marks and the index over it. The data itself is in
// db/case_sections.h; everything that works on a case's columns reads it from there.
#pragma once

#include "db/schema.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace db {

// The sections of a case: the case's own row and the eighteen tables that point to it. The
// order is the one in which the case's record sets are closed; it indexes every table of
// sections.
enum class Section : std::size_t {
    GeneralInfo,
    ActivityInfo,
    AgencyInfo,
    LocationInfo,
    VehicleInfo,
    SuspectInfo,
    DrugInfo,
    ParaphernaliaInfo,
    CurrencyInfo,
    NarrativeInfo,
    ConfiscatedInfo,
    LightingConditionsInfo,
    GeneralConditionsInfo,
    DirectionsInfo,
    AreaTypeInfo,
    TemperatureInfo,
    TerrainInfo,
    WindTypeInfo,
    MissingPersonInfo,
};

inline constexpr std::size_t kSectionCount = 19;

constexpr std::size_t indexOf(Section s) {
    return static_cast<std::size_t>(s);
}

// How many rows of a section one case has.
enum class Rows {
    TheCase,        // exactly one: the case's own row
    One,            // one
    PerTickedEntry, // one for each ticked entry of the section's check-box list
    Any,            // any number, shown one at a time with the record counter
};

// How the search takes part in a section: what it collects and how an empty result is told.
enum class SearchRole {
    GeneralInformation, // the case's own row: seeds the running set, always by the canine
    Detail,             // a section of columns: narrows by the cases its rows belong to
    ActivityOrAgency,   // a list of the main tab: narrows by the ticked entries
    Condition,          // a condition list: narrows by the ticked entries, quotes its query
    NotSearched,        // the narrative
};

// What a column holds, and so what passes between it and the control that shows it.
enum class Kind {
    Key,      // the row's own auto-numbered key: read, never written
    ReportId, // the key of the case the row belongs to, written when a row is added
    CanineId, // the current canine's ID, written with the case; not shown
    Text,     // a text, unchanged
    LongText, // a text without a length limit
    Date,     // a date text, "mm/dd/yyyy"
    Time,     // a time text, four digits "0000" to "2359"
    Year,     // a year text, four digits
    Number,   // the number a text reads as; shown as the stored number
    Money,    // stored as a number; shown "#####.00" unless marked otherwise
    Flag,     // a check box's value, 0 or 1, stored as the text "1" or "0"
    LookupId, // the ID of a row of the reference table, chosen in a lookup combo
    ListId,   // the ID of the reference row of one ticked list entry
};

// Marks of a column, each read by the part that acts on it.
enum Trait : unsigned {
    Required = 1u << 0, // a required field (yellow; a lookup's box and combo)
    // The column's box is hidden under a combo that has no entries: written back directly, the
    // combo takes no part.
    HiddenUnderEmptyCombo = 1u << 1,
    ShownUnformatted = 1u << 2, // a money column shown as the plain stored number
    // A flag set to 0 before a row is shown, and given the column's value only when the
    // section's record set has rows.
    ZeroedBeforeShown = 1u << 3,
    // The text is trimmed of blanks before the required check and before it is stored, so that
    // a text of blanks counts as empty and no blank reaches the column.
    Trimmed = 1u << 4,
};

// An index over one column, under the name the program seeks it by.
struct ColumnIndex {
    std::string_view name;
    bool unique = false;
};

struct CaseColumn {
    std::string_view name; // as the database names it, without brackets
    Kind kind;
    dao::FieldType type;
    int size = 0;                    // the declared length of a text; 0 for the others
    std::string_view reference = {}; // the reference table an ID refers to, as opened
    unsigned traits = 0;
    ColumnIndex index = {}; // no name: no index of its own

    constexpr bool has(Trait t) const { return (traits & t) != 0; }
    constexpr bool required() const { return has(Required); }
    constexpr CaseColumn indexed(std::string_view indexName) const {
        CaseColumn c = *this;
        c.index = {indexName};
        return c;
    }
    constexpr CaseColumn uniquelyIndexed(std::string_view indexName) const {
        CaseColumn c = *this;
        c.index = {indexName, true};
        return c;
    }
};

struct CaseSection {
    Section section;
    std::string_view table;    // as the selection texts name it ("tblVehicleinfo")
    std::string_view openName; // as the program opens it whole ("TblVehicleInfo")
    Rows rows;
    SearchRole search;
    std::string_view saver; // the routine its saver reports failures under ("Update_Vehicle")
    std::span<const CaseColumn> columns; // in order of position
    // The name the file declares the table under when it is not the open name: a table never
    // opened whole keeps the name its selection texts write.
    std::string_view declaredAs = {};

    constexpr std::string_view declaredName() const {
        return declaredAs.empty() ? openName : declaredAs;
    }
};

// The constructors the sections' columns are written with.
namespace columns {

using dao::FieldType;

constexpr CaseColumn key(std::string_view name = "Record ID") {
    return {name, Kind::Key, FieldType::Long};
}
constexpr CaseColumn reportId() {
    return {"Report ID", Kind::ReportId, FieldType::Long};
}
constexpr CaseColumn canineId() {
    return CaseColumn{"Canine ID", Kind::CanineId, FieldType::Long, 0, "TblCanine"}.indexed(
        "Canine ID");
}
constexpr CaseColumn text(std::string_view name, int size, unsigned traits = 0) {
    return {name, Kind::Text, FieldType::Text, size, {}, traits};
}
constexpr CaseColumn longText(std::string_view name) {
    return {name, Kind::LongText, FieldType::Memo};
}
constexpr CaseColumn date(std::string_view name, unsigned traits = 0) {
    return {name, Kind::Date, FieldType::Text, kDateTextSize, {}, traits};
}
constexpr CaseColumn time(std::string_view name, unsigned traits = 0) {
    return {name, Kind::Time, FieldType::Text, kTimeTextSize, {}, traits};
}
constexpr CaseColumn year(std::string_view name) {
    return {name, Kind::Year, FieldType::Text, kYearTextSize};
}
constexpr CaseColumn flag(std::string_view name, unsigned traits = 0) {
    return {name, Kind::Flag, FieldType::Text, 1, {}, traits};
}
// A whole number, or one that keeps fractions.
constexpr CaseColumn number(std::string_view name, unsigned traits = 0) {
    return {name, Kind::Number, FieldType::Long, 0, {}, traits};
}
constexpr CaseColumn fraction(std::string_view name) {
    return {name, Kind::Number, FieldType::Double};
}
constexpr CaseColumn money(std::string_view name, unsigned traits = 0) {
    return {name, Kind::Money, FieldType::Double, 0, {}, traits};
}
constexpr CaseColumn lookup(std::string_view name, std::string_view reference,
                            unsigned traits = 0) {
    return {name, Kind::LookupId, FieldType::Long, 0, reference, traits};
}
// A section of one ticked entry per row: the entry's reference-row ID at position 2, with an
// index of the same name over it.
constexpr std::array<CaseColumn, 3> listShaped(std::string_view name, std::string_view reference,
                                               unsigned traits = 0) {
    return {key(), reportId(),
            CaseColumn{name, Kind::ListId, FieldType::Long, 0, reference, traits}.indexed(name)};
}

} // namespace columns

} // namespace db
