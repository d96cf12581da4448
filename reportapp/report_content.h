// Everything one run of a macro prints, read from the database file before anything is drawn,
// so that the file is read once and briefly however long the preview stays open.
#pragma once

#include "db/hit_miss_rule.h"
#include "reportapp/macros.h"
#include "reportapp/report_data.h"

#include <filesystem>
#include <string>
#include <vector>

namespace reportapp {

struct ReportContent {
    Macro macro = Macro::FieldReport;
    // The field report: the cases of tblPrintReport, in the order written.
    std::vector<FieldCase> cases;
    // The range reports: the range, the canine of the first case, the number of cases handed
    // over that lie in the range, and a chart's bars.
    DateRange range;
    std::string canine;
    long long rangeCases = 0;
    std::vector<Bar> bars;
    // The activity report: a row per case (date, CAD number, activities, location, indication,
    // result), the totals of its indications and results, and the hit/miss figures.
    PackedRows caseRows{6};
    long long positiveIndications = 0, negativeIndications = 0, positiveResults = 0,
              negativeResults = 0;
    db::HitMissCounts hitMiss;
};

// The title printed on top of a macro's pages.
std::string titleOf(Macro macro);

// Reads what `macro` prints. Throws runtime::Error when the file cannot be read as the
// program's database, a hand-off table is missing or empty, or no case handed over exists.
ReportContent loadContent(const std::filesystem::path& database, Macro macro);

} // namespace reportapp
