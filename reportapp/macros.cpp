// The report macros: see macros.h.
#include "reportapp/macros.h"

#include <array>
#include <utility>

namespace reportapp {

std::optional<Macro> macroNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Macro>, 5> kMacros{{
        {"Run Field Report", Macro::FieldReport},
        {"Run Summary Report", Macro::SummaryReport},
        {"Run Activity Chart", Macro::ActivityChart},
        {"Run Arrests Chart", Macro::ArrestsChart},
        {"Run Drugs Seized Chart", Macro::DrugsSeizedChart},
    }};
    for (const auto& [macroName, macro] : kMacros)
        if (macroName == name)
            return macro;
    return std::nullopt;
}

} // namespace reportapp
