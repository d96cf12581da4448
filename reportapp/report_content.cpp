// Reading what a macro prints: see report_content.h.
#include "reportapp/report_content.h"

#include "platform/dao/errors.h"
#include "platform/runtime/error.h"

namespace reportapp {

// Maps each of the five macros to its printed title; a Macro value outside these five enumerators
// leaves the switch and gets the empty text below.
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

// Every read goes through one ReportData, whose constructor opens a read transaction and checks
// the tables; the transaction ends only when `data` is destroyed on return, so all parts of the
// content come from one snapshot of the file.
ReportContent loadContent(const std::filesystem::path& database, Macro macro) {
    ReportData data(database);
    ReportContent content;
    content.macro = macro;
    if (!data.anyCaseToPrint())
        throw runtime::Error(dao::kNoCurrentRecord, "tblPrintReport holds no case to print.");
    if (macro == Macro::FieldReport) {
        const std::vector<std::string> cads = data.casesToPrint();
        // A CAD number without a case row in the file is skipped quietly. The error below is
        // raised only when every number handed over is missing.
        for (const std::string& cad : cads)
            if (auto c = data.fieldCase(cad))
                content.cases.push_back(std::move(*c));
        if (content.cases.empty())
            throw runtime::Error(dao::kNoCurrentRecord,
                                 "No case of tblPrintReport exists (first: " + cads.front() + ").");
        return content;
    }
    content.range = data.searchDates();
    if (macro == Macro::SummaryReport) {
        std::optional<std::int64_t> firstCanine;
        data.eachCaseOfRange(content.range, [&](const RangeCase& c) {
            // The counter is 0 only on the first case that eachCaseOfRange hands over, which is
            // the earliest by day and then by CAD number. Its canine names the whole report.
            if (content.rangeCases++ == 0)
                firstCanine = c.canine;
            content.caseRows.add({c.date, c.cad, c.activity, c.location, c.indication, c.result});
            content.positiveIndications += c.indication == "Positive";
            content.negativeIndications += c.indication == "Negative";
            content.positiveResults += c.result == "Positive";
            content.negativeResults += c.result == "Negative";
            // The case's raw flag texts, not the Positive/Negative words, go to the hit/miss rule.
            db::countCase(content.hitMiss, c.positiveIndication, c.negativeIndication,
                          c.positiveSearch);
        });
        content.canine = data.canineNamed(firstCanine);
        return content;
    }
    ChartFigures chart;
    if (macro == Macro::ActivityChart)
        chart = data.activitiesByAgency(content.range);
    else if (macro == Macro::ArrestsChart)
        chart = data.arrestsByOfficer(content.range);
    else
        chart = data.drugsSeized(content.range);
    // For the chart macros, the case count and the first canine come from the chart's own pass
    // over the range, not from eachCaseOfRange.
    content.rangeCases = chart.cases;
    content.canine = data.canineNamed(chart.firstCanine);
    content.bars = std::move(chart.bars);
    return content;
}

} // namespace reportapp
