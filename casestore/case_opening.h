// Opening a case into the section record sets and letting it go: the case's own row by its CAD
// number, bound, never spliced; then its rows of the eighteen other sections by its report ID.
// The case loader of the case form runs these and shows what they opened.
#pragma once

#include "casestore/section.h"

#include <string>

namespace core {
class Program;
}

namespace casestore {

// The order in which the sections after the case's own row are opened and shown.
inline constexpr Section kLoadOrder[] = {
    Section::ActivityInfo,      Section::AgencyInfo,
    Section::LocationInfo,      Section::VehicleInfo,
    Section::SuspectInfo,       Section::DrugInfo,
    Section::ParaphernaliaInfo, Section::CurrencyInfo,
    Section::NarrativeInfo,     Section::ConfiscatedInfo,
    Section::AreaTypeInfo,      Section::GeneralConditionsInfo,
    Section::DirectionsInfo,    Section::LightingConditionsInfo,
    Section::TemperatureInfo,   Section::TerrainInfo,
    Section::WindTypeInfo,      Section::MissingPersonInfo,
};

// Opens the case with this CAD number into RsGeneralInfo, on its first row, and makes its
// [Record ID] the CurrentReportID. When no case has the number, RsGeneralInfo is closed and the
// result is false.
bool Open_Case_Row(core::Program& program, const std::string& cad);

// Opens the case's rows of each section of kLoadOrder into its record set, by CurrentReportID,
// each on its first row with its count complete.
void Open_Case_Sections(core::Program& program);

// Every section record set closed and let go, and the case's flags cleared: nothing of a case
// half opened is kept.
void Drop_Case(core::Program& program);

} // namespace casestore
