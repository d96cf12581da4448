// The file name offered for a report's PDF: see offered_name.h.
#include "reportapp/offered_name.h"

#include "reportapp/macros.h"

#include <string_view>

namespace reportapp {

namespace {

// Each listed separator or wildcard, each control byte below 0x20, and 0x7f become "-". Bytes of
// 0x80 and above, as in UTF-8 text, are compared unsigned and kept.
std::string allowedInFileName(std::string text) {
    constexpr std::string_view kNotAllowed = "/\\:*?\"<>|";
    for (char& c : text)
        if (kNotAllowed.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7f)
            c = '-';
    return text;
}

} // namespace

std::string offeredPdfName(const ReportContent& content) {
    std::string name(reportNameOf(content.macro));
    if (content.macro == Macro::FieldReport) {
        // With no cases the name is the report's name alone. Three cases give the first case's cad
        // followed by " and 2 more".
        if (!content.cases.empty())
            name += " " + content.cases.front().cad;
        if (content.cases.size() > 1)
            name += " and " + std::to_string(content.cases.size() - 1) + " more";
    } else {
        // The range texts also pass through allowedInFileName, so any "/" in them turns into "-".
        name += " " + content.range.startText + " to " + content.range.endText;
    }
    return allowedInFileName(name) + ".pdf";
}

} // namespace reportapp
