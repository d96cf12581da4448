// Reading what a macro prints: see report_content.h.
#include "reportapp/report_content.h"

#include "platform/dao/errors.h"
#include "platform/runtime/error.h"

namespace reportapp {

std::string titleOf(Macro macro) {
    switch (macro) {
    case Macro::FieldReport:
        return "Canine Field Report";
    case Macro::SummaryReport:
        return "Canine Activity Report";
    case Macro::ActivityChart:
        return "Summary of Activities by Agency";
    case Macro::ArrestsChart:
        return "Summary of Arrests by Officer";
    case Macro::DrugsSeizedChart:
        return "Summary of Drugs Seized";
    }
    return {};
}

ReportContent loadContent(const std::filesystem::path& database, Macro macro) {
    ReportData data(database);
    ReportContent content;
    content.macro = macro;
    const std::vector<std::string> cads = data.casesToPrint();
    if (cads.empty())
        throw runtime::Error(dao::kNoCurrentRecord, "tblPrintReport holds no case to print.");
    if (macro == Macro::FieldReport) {
        for (const std::string& cad : cads)
            if (auto c = data.fieldCase(cad))
                content.cases.push_back(std::move(*c));
        if (content.cases.empty())
            throw runtime::Error(dao::kNoCurrentRecord,
                                 "No case of tblPrintReport exists (first: " + cads.front() + ").");
        return content;
    }
    content.range = data.searchDates();
    content.rangeCases = data.casesOfRange(content.range);
    content.canine = data.canineOfCases(content.rangeCases);
    for (const RangeCase& c : content.rangeCases)
        db::countCase(content.hitMiss, c.positiveIndication, c.negativeIndication,
                      c.positiveSearch);
    if (macro == Macro::ActivityChart)
        content.bars = data.activitiesByAgency(content.rangeCases);
    else if (macro == Macro::ArrestsChart)
        content.bars = data.arrestsByOfficer(content.rangeCases);
    else if (macro == Macro::DrugsSeizedChart)
        content.bars = data.drugsSeized(content.rangeCases);
    return content;
}

} // namespace reportapp
