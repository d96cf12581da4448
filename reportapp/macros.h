// The report macros the report program runs, by the names the records program hands over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reportapp {

enum class Macro { FieldReport, SummaryReport, ActivityChart, ArrestsChart, DrugsSeizedChart };

// The macro of a name, exactly as written ("Run Field Report", ...); nullopt for any other.
std::optional<Macro> macroNamed(std::string_view name);

// The report's name, its macro's name without "Run " ("Drugs Seized Chart").
std::string_view reportNameOf(Macro macro);

// Every macro's name in quotes, parted by commas, for a message.
std::string knownMacroNames();

// Whether the macro covers a date range (everything but the field report).
inline bool isRangeMacro(Macro m) {
    return m != Macro::FieldReport;
}

} // namespace reportapp
