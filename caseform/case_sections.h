// The nineteen sections of a case as the case form shows them: for each, the case model's table,
// rows per case and columns (db/case_sections.h), the record set that holds it, the tab of the
// case form that shows it, and for each column the control it comes from and goes to
// (column_controls.h). Start-up's binding, the required marks, the list fills, the tab walk, the
// rows read from the form for the savers, the loader and the row display all read it instead of
// keeping numbers of their own.
#pragma once

#include "caseform/column_controls.h"
#include "db/case_sections.h"

#include <array>
#include <span>
#include <string_view>

namespace caseform {

using db::indexOf;
using db::Kind;
using db::kSectionCount;
using db::Rows;
using db::Section;
using db::Trait;
using enum db::Trait;

// A column of the model with its control.
struct CaseColumn {
    int position = 0;      // the column's place in its table, from 0
    std::string_view name; // as the database names it, without brackets
    Field field;
    Kind kind = Kind::Key;
    std::string_view reference = {}; // the reference table an ID refers to, as opened
    unsigned traits = 0;

    constexpr bool has(Trait t) const { return (traits & t) != 0; }
    constexpr bool required() const { return has(Required); }
};

// The model's columns of a section joined with their controls. The link must list the model's
// shown columns, all of them and in their order, or this does not compile.
template <std::size_t N, std::size_t M>
consteval std::array<CaseColumn, N> withControls(const std::array<db::CaseColumn, N>& model,
                                                 const std::array<ColumnControl, M>& link) {
    std::array<CaseColumn, N> joined{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const db::CaseColumn& c = model[i];
        Field field = kNoControl;
        if (c.kind != Kind::Key && c.kind != Kind::ReportId && c.kind != Kind::CanineId) {
            if (next == M || link[next].column != c.name)
                throw "the link's columns are not the model's shown columns in order";
            field = link[next++].field;
        }
        joined[i] = {static_cast<int>(i), c.name, field, c.kind, c.reference, c.traits};
    }
    if (next != M)
        throw "the link lists a column the model does not show";
    return joined;
}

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

inline constexpr auto kGeneralInfo = withControls(db::columns::kGeneralInfo, links::kGeneralInfo);
inline constexpr auto kActivityInfo =
    withControls(db::columns::kActivityInfo, links::kActivityInfo);
inline constexpr auto kAgencyInfo = withControls(db::columns::kAgencyInfo, links::kAgencyInfo);
inline constexpr auto kLocationInfo =
    withControls(db::columns::kLocationInfo, links::kLocationInfo);
inline constexpr auto kVehicleInfo = withControls(db::columns::kVehicleInfo, links::kVehicleInfo);
inline constexpr auto kSuspectInfo = withControls(db::columns::kSuspectInfo, links::kSuspectInfo);
inline constexpr auto kDrugInfo = withControls(db::columns::kDrugInfo, links::kDrugInfo);
inline constexpr auto kParaphernaliaInfo =
    withControls(db::columns::kParaphernaliaInfo, links::kParaphernaliaInfo);
inline constexpr auto kCurrencyInfo =
    withControls(db::columns::kCurrencyInfo, links::kCurrencyInfo);
inline constexpr auto kNarrativeInfo =
    withControls(db::columns::kNarrativeInfo, links::kNarrativeInfo);
inline constexpr auto kConfiscatedInfo =
    withControls(db::columns::kConfiscatedInfo, links::kConfiscatedInfo);
inline constexpr auto kLightingConditionsInfo =
    withControls(db::columns::kLightingConditionsInfo, links::kLightingConditionsInfo);
inline constexpr auto kGeneralConditionsInfo =
    withControls(db::columns::kGeneralConditionsInfo, links::kGeneralConditionsInfo);
inline constexpr auto kDirectionsInfo =
    withControls(db::columns::kDirectionsInfo, links::kDirectionsInfo);
inline constexpr auto kAreaTypeInfo =
    withControls(db::columns::kAreaTypeInfo, links::kAreaTypeInfo);
inline constexpr auto kTemperatureInfo =
    withControls(db::columns::kTemperatureInfo, links::kTemperatureInfo);
inline constexpr auto kTerrainInfo = withControls(db::columns::kTerrainInfo, links::kTerrainInfo);
inline constexpr auto kWindTypeInfo =
    withControls(db::columns::kWindTypeInfo, links::kWindTypeInfo);
inline constexpr auto kMissingPersonInfo =
    withControls(db::columns::kMissingPersonInfo, links::kMissingPersonInfo);

} // namespace columns

// A section of the model with its record set, its tab and its columns joined with their controls.
constexpr SectionDef shownSection(Section s, std::string_view recordset, CaseTab tab,
                                  std::span<const CaseColumn> columns) {
    const db::CaseSection& model = db::caseSection(s);
    return {s, model.table, model.openName, recordset, tab, model.rows, columns};
}

// Indexed by Section, in closing order. The sections of one tab stand together.
inline constexpr std::array<SectionDef, kSectionCount> kSections{{
    shownSection(Section::GeneralInfo, "RsGeneralInfo", kMainTab, columns::kGeneralInfo),
    shownSection(Section::ActivityInfo, "RsActivityInfo", kMainTab, columns::kActivityInfo),
    shownSection(Section::AgencyInfo, "RsAgencyInfo", kMainTab, columns::kAgencyInfo),
    shownSection(Section::LocationInfo, "RsLocationInfo", kMainTab, columns::kLocationInfo),
    shownSection(Section::VehicleInfo, "RsVehicleInfo", kVehicleTab, columns::kVehicleInfo),
    shownSection(Section::SuspectInfo, "RsSuspectInfo", kSuspectTab, columns::kSuspectInfo),
    shownSection(Section::DrugInfo, "RsDrugInfo", kDrugsTab, columns::kDrugInfo),
    shownSection(Section::ParaphernaliaInfo, "RsParaphernaliaInfo", kParaphernaliaTab,
                 columns::kParaphernaliaInfo),
    shownSection(Section::CurrencyInfo, "RsCurrencyInfo", kCurrencyTab, columns::kCurrencyInfo),
    shownSection(Section::NarrativeInfo, "RsNarrativeInfo", kNarrativeTab, columns::kNarrativeInfo),
    shownSection(Section::ConfiscatedInfo, "RsConfiscatedInfo", kConfiscationTab,
                 columns::kConfiscatedInfo),
    shownSection(Section::LightingConditionsInfo, "RsLightingConditionsInfo", kConditionsTab,
                 columns::kLightingConditionsInfo),
    shownSection(Section::GeneralConditionsInfo, "RsGeneralConditionsInfo", kConditionsTab,
                 columns::kGeneralConditionsInfo),
    shownSection(Section::DirectionsInfo, "RsDirectionsInfo", kConditionsTab,
                 columns::kDirectionsInfo),
    shownSection(Section::AreaTypeInfo, "RsAreaTypeInfo", kConditionsTab, columns::kAreaTypeInfo),
    shownSection(Section::TemperatureInfo, "RsTemperatureInfo", kConditionsTab,
                 columns::kTemperatureInfo),
    shownSection(Section::TerrainInfo, "RsTerrainInfo", kConditionsTab, columns::kTerrainInfo),
    shownSection(Section::WindTypeInfo, "RsWindTypeInfo", kConditionsTab, columns::kWindTypeInfo),
    shownSection(Section::MissingPersonInfo, "RsMissingPersonInfo", kMissingPersonTab,
                 columns::kMissingPersonInfo),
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

} // namespace caseform
