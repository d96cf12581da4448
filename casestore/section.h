// The nineteen sections of a case: the case's own row and the eighteen tables that point to it.
// The order is the one in which the case's record sets are closed; it indexes the section
// record sets and the table of sections.
#pragma once

#include <cstddef>

namespace casestore {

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

} // namespace casestore
