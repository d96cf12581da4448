// The report macros: see macros.h.
#include "reportapp/macros.h"

#include <array>
#include <utility>

namespace reportapp {

namespace {

// This table is the one source for all three lookups. Every name must begin with kRun, because
// reportNameOf cuts kRun.size() characters off the front.
constexpr std::array<std::pair<std::string_view, Macro>, 5> kMacros{{
    {"Run Field Report", Macro::FieldReport},
    {"Run Summary Report", Macro::SummaryReport},
    {"Run Activity Chart", Macro::ActivityChart},
    {"Run Arrests Chart", Macro::ArrestsChart},
    {"Run Drugs Seized Chart", Macro::DrugsSeizedChart},
}};

constexpr std::string_view kRun = "Run ";

} // namespace

std::optional<Macro> macroNamed(std::string_view name) {
    for (const auto& [macroName, macro] : kMacros)
        if (macroName == name)
            return macro;
    return std::nullopt;
}

std::string_view reportNameOf(Macro macro) {
    for (const auto& [macroName, m] : kMacros)
        if (m == macro)
            return macroName.substr(kRun.size());
    // Reached only by a macro value with no entry in kMacros.
    return "Report";
}

std::string knownMacroNames() {
    std::string names;
    for (const auto& [macroName, macro] : kMacros)
        names += (names.empty() ? "\"" : ", \"") + std::string(macroName) + "\"";
    return names;
}

} // namespace reportapp
