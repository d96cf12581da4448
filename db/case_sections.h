// The case model: the nineteen sections of a case, each with its table under the names the
// program writes it, how many rows a case has in it, how the search takes part in it, the
// routine its saver reports under, and its columns in order of position. The schema of the case
// tables is written from it; the case store, the search, the report program's reads and the
// generator read it, and nothing else lists a case column. The columns are declared with the
// constructors of db/case_model.h.
#pragma once

#include "db/case_model.h"

#include <array>

namespace db {

namespace columns {

inline constexpr auto kGeneralInfo = std::to_array<CaseColumn>({
    key(),
    text("CAD Number", kCadNumberSize, Required | Trimmed).uniquelyIndexed("CAD Number"),
    date("Date", Required),
    time("Start Time", Required),
    time("End Time", Required),
    flag("Scheduled Search"),
    flag("Called Out Search"),
    flag("Positive Indication"),
    flag("Negative Indication"),
    flag("Positive Search"),
    flag("Negative Search"),
    canineId(),
});

// The two lists of the main tab are required; the seven condition lists are not.
inline constexpr auto kActivityInfo = listShaped("Activity ID", "TblActivity", Required);
inline constexpr auto kAgencyInfo = listShaped("Agency ID", "TblAgency", Required);

inline constexpr auto kLocationInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    text("Common Name", 50, Required),
    text("Address 1", 50),
    text("Address 2", 50),
    text("Address 3", 50),
    text("City", 30),
    lookup("State", "TblState", Required).indexed("State"),
    text("Zip Code", 10),
});

inline constexpr auto kVehicleInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    year("Vehicle Year"),
    lookup("Make", "TblMake", Required).indexed("Make ID"),
    lookup("Model", "TblModel", Required).indexed("Model ID"),
    lookup("Color", "TblColors", Required).indexed("Color ID"),
    lookup("Body Style", "TblBodyStyle", Required).indexed("Body Style ID"),
    text("License Number", 10),
    lookup("State", "TblState", Required).indexed("State ID"),
    year("License Plate Year"),
    text("VIN", 17),
});

inline constexpr auto kSuspectInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    text("Last Name", 30, Required),
    text("First Name", 30, Required),
    text("Middle Initial / Name", 30),
    date("Date of Birth"),
    text("Drivers License Number", 20),
    lookup("State Licensed", "TblState", Required).indexed("State Licensed"),
    text("Soc Sec", 11),
    flag("Male", ZeroedBeforeShown),
    flag("Female", ZeroedBeforeShown),
    flag("Arrested / Yes", ZeroedBeforeShown),
    flag("Arrested / No", ZeroedBeforeShown),
    lookup("Arresting Officer", "TblOfficer", Required).indexed("Arresting Officer"),
    lookup("Statute Code", "TblViolations", Required).indexed("Statute Code"),
    lookup("Violation", "TblViolations", Required).indexed("Violation"),
    text("Citation Number", 20),
});

inline constexpr auto kDrugInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    lookup("Name", "TblDrugs", Required).indexed("Name"),
    fraction("Quantity"),
    number("Unit Of Measure", HiddenUnderEmptyCombo),
    money("Value"),
    longText("Location Found"),
});

// Its key is spelled this way in the file.
inline constexpr auto kParaphernaliaInfo = std::to_array<CaseColumn>({
    key("Reocrd ID"),
    reportId(),
    lookup("Paraphernalia Type", "TblParaphernalia", Required).indexed("Paraphernalia Type"),
    number("Quantity"),
    money("Value"),
    longText("Location Found"),
});

inline constexpr auto kCurrencyInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    lookup("Currency Type", "TblCurrencyType", Required).indexed("Currency Type"),
    number("Quantity"),
    money("Value"),
    longText("Location Found"),
});

inline constexpr auto kNarrativeInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    longText("Narrative"),
});

inline constexpr auto kConfiscatedInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    text("Item Confiscated", 100, Required),
    number("Quantity"),
    money("Value", ShownUnformatted),
});

inline constexpr auto kLightingConditionsInfo =
    listShaped("Lighting Condition ID", "TblLightingConditions");
inline constexpr auto kGeneralConditionsInfo =
    listShaped("General Conditions ID", "TblGeneralConditions");
inline constexpr auto kDirectionsInfo = listShaped("Direction ID", "TblDirections");
inline constexpr auto kAreaTypeInfo = listShaped("Area Type ID", "TblAreaType");
inline constexpr auto kTemperatureInfo = listShaped("Temperature ID", "TblTemperature");
inline constexpr auto kTerrainInfo = listShaped("Terrain ID", "TblTerrain");
inline constexpr auto kWindTypeInfo = listShaped("Wind Type ID", "TblWindType");

inline constexpr auto kMissingPersonInfo = std::to_array<CaseColumn>({
    key(),
    reportId(),
    text("Last Name", 30, Required),
    text("First Name", 30, Required),
    text("Middle Initial/Name", 30),
    date("Date of Birth"),
    flag("Sex / Male", ZeroedBeforeShown),
    flag("Sex / Female", ZeroedBeforeShown),
    text("Race", 20),
    text("Height", 10),
    number("Weight in Pounds"),
    lookup("Hair Color", "TblColors", Required).indexed("Hair Color"),
    lookup("Eye Color", "TblColors", Required).indexed("Eye Color"),
    date("Date Last Seen"),
    text("Location Last Seen", 100),
    longText("Extra Information"),
});

} // namespace columns

// Indexed by Section, in closing order.
inline constexpr std::array<CaseSection, kSectionCount> kCaseSections{{
    {Section::GeneralInfo, "tblGeneralInfo", "TblGeneralInfo", Rows::TheCase,
     SearchRole::GeneralInformation, "UpdateGeneralInfo", columns::kGeneralInfo},
    {Section::ActivityInfo, "tblActivityInfo", "TblActivityInfo", Rows::PerTickedEntry,
     SearchRole::ActivityOrAgency, "Update_Activity", columns::kActivityInfo},
    {Section::AgencyInfo, "tblAgencyInfo", "TblAgencyInfo", Rows::PerTickedEntry,
     SearchRole::ActivityOrAgency, "Update_Agency", columns::kAgencyInfo},
    {Section::LocationInfo, "tblLocationInfo", "TblLocationInfo", Rows::One, SearchRole::Detail,
     "Update_Location", columns::kLocationInfo},
    {Section::VehicleInfo, "tblVehicleinfo", "TblVehicleInfo", Rows::Any, SearchRole::Detail,
     "Update_Vehicle", columns::kVehicleInfo},
    {Section::SuspectInfo, "tblSuspectInfo", "TblSuspectInfo", Rows::Any, SearchRole::Detail,
     "Update_Suspect", columns::kSuspectInfo},
    {Section::DrugInfo, "tblDrugInfo", "TblDrugInfo", Rows::Any, SearchRole::Detail, "UpdateDrugs",
     columns::kDrugInfo},
    {Section::ParaphernaliaInfo, "tblParaphernaliaInfo", "TblParaphernaliaInfo", Rows::Any,
     SearchRole::Detail, "Update_Paraphernalia", columns::kParaphernaliaInfo},
    {Section::CurrencyInfo, "tblCurrencyInfo", "TblCurrencyInfo", Rows::Any, SearchRole::Detail,
     "Update_Currency", columns::kCurrencyInfo},
    // Reached only through its selection texts, so the file keeps the name those texts write.
    {Section::NarrativeInfo, "tblNarrativeInfo", "TblNarrativeInfo", Rows::Any,
     SearchRole::NotSearched, "UpdateNarrative", columns::kNarrativeInfo, "tblNarrativeInfo"},
    {Section::ConfiscatedInfo, "tblConfiscatedInfo", "TblConfiscatedInfo", Rows::Any,
     SearchRole::Detail, "UpdateConfiscation", columns::kConfiscatedInfo},
    {Section::LightingConditionsInfo, "tblLightingConditionsInfo", "TblLightingConditionsInfo",
     Rows::PerTickedEntry, SearchRole::Condition, "UpdateConditions",
     columns::kLightingConditionsInfo},
    {Section::GeneralConditionsInfo, "tblGeneralConditionsInfo", "TblGeneralConditionsInfo",
     Rows::PerTickedEntry, SearchRole::Condition, "UpdateConditions",
     columns::kGeneralConditionsInfo},
    {Section::DirectionsInfo, "tblDirectionsInfo", "TblDirectionsInfo", Rows::PerTickedEntry,
     SearchRole::Condition, "UpdateConditions", columns::kDirectionsInfo},
    {Section::AreaTypeInfo, "tblAreaTypeInfo", "TblAreaTypeInfo", Rows::PerTickedEntry,
     SearchRole::Condition, "UpdateConditions", columns::kAreaTypeInfo},
    {Section::TemperatureInfo, "tblTemperatureInfo", "TblTemperatureInfo", Rows::PerTickedEntry,
     SearchRole::Condition, "UpdateConditions", columns::kTemperatureInfo},
    {Section::TerrainInfo, "tblTerrainInfo", "TblTerrainInfo", Rows::PerTickedEntry,
     SearchRole::Condition, "UpdateConditions", columns::kTerrainInfo},
    {Section::WindTypeInfo, "tblWindTypeInfo", "TblWindTypeInfo", Rows::PerTickedEntry,
     SearchRole::Condition, "UpdateConditions", columns::kWindTypeInfo},
    {Section::MissingPersonInfo, "tblMissingPersonInfo", "TblMissingPersonInfo", Rows::Any,
     SearchRole::Detail, "Update_MissingPerson", columns::kMissingPersonInfo},
}};

constexpr const CaseSection& caseSection(Section s) {
    return kCaseSections[indexOf(s)];
}

// The position of a column named in code, found when compiling: a name that is not a column of
// the section does not compile.
consteval std::size_t columnPosition(Section s, std::string_view name) {
    const std::span<const CaseColumn> all = caseSection(s).columns;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return i;
    throw "no such column";
}

// The section whose table has this name, under any of the names the program writes and in any
// letter case, as the database matches table names; nullptr for none.
const CaseSection* findCaseSection(std::string_view table);

} // namespace db
