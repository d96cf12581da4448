// Drawing a macro's pages: see report_pages.h.
#include "reportapp/report_pages.h"

#include "reportapp/bar_chart.h"
#include "reportapp/page_writer.h"

#include <QPainter>
#include <QPrinter>

#include <map>
#include <string>
#include <vector>

namespace reportapp {

namespace {

std::string rangeLine(const ReportContent& c) {
    std::string line = "From " + c.range.startText + " to " + c.range.endText;
    if (!c.canine.empty())
        line += "     Canine: " + c.canine;
    return line;
}

void drawFieldReport(const ReportContent& c, PageWriter& w) {
    bool first = true;
    for (const FieldCase& fc : c.cases) {
        if (!first)
            w.newPage();
        first = false;
        w.heading("Case " + fc.cad, 14);
        std::vector<std::vector<std::string>> header;
        for (std::size_t i = 0; i < fc.header.size(); i += 2) {
            std::vector<std::string> row{fc.header[i].label, fc.header[i].value};
            if (i + 1 < fc.header.size())
                row.insert(row.end(), {fc.header[i + 1].label, fc.header[i + 1].value});
            header.push_back(std::move(row));
        }
        w.table({"", "", "", ""}, header, {});
        for (const Section& s : fc.sections) {
            w.heading(s.title, 11);
            w.table(s.columns, s.rows, s.totals);
        }
        if (!fc.narratives.empty()) {
            w.heading("Narrative", 11);
            for (const std::string& n : fc.narratives) {
                w.line(n);
                w.skip(w.lineHeight(w.body()) * 0.5);
            }
        }
    }
}

void drawHitMiss(const ReportContent& c, PageWriter& w) {
    const db::HitMissCounts& h = c.hitMiss;
    w.heading("Hit / Miss", 11);
    w.table({"Figure", "Count"},
            {{"Searches (the canine indicated)", std::to_string(h.searches)},
             {"Positive Indications", std::to_string(h.positiveIndications)},
             {"Finds with Indication (hits)", std::to_string(h.findsWithIndication)},
             {"Finds without Indication", std::to_string(h.findsWithoutIndication)},
             {"Negative Finds (misses)", std::to_string(h.negativeFinds)},
             {"Percent Hits", db::hitPercent(h) + " %"}},
            {});
}

void drawSummaryReport(const ReportContent& c, PageWriter& w) {
    w.line(rangeLine(c));
    w.skip(w.lineHeight(w.body()) * 0.5);
    w.table({"Date", "CAD Number", "Activity", "Location", "Indication", "Result"},
            [&](const PageWriter::EachCells& row) { c.caseRows.forEach(row); }, {});
    w.heading("Totals", 11);
    w.table({"Total", "Count"},
            {{"Cases", std::to_string(c.rangeCases)},
             {"Positive Indications", std::to_string(c.positiveIndications)},
             {"Negative Indications", std::to_string(c.negativeIndications)},
             {"Positive Searches", std::to_string(c.positiveResults)},
             {"Negative Searches", std::to_string(c.negativeResults)}},
            {});
    drawHitMiss(c, w);
}

// The drugs seized: one chart for each unit, the figures with their units and values, and the
// quantities totalled per unit.
void drawDrugs(const ReportContent& c, PageWriter& w) {
    std::map<std::string, std::vector<Bar>> byUnit;
    std::map<std::string, double> quantities;
    std::vector<std::vector<std::string>> rows;
    double value = 0;
    for (const Bar& b : c.bars) {
        byUnit[b.unit].push_back(b);
        quantities[b.unit] += b.value;
        rows.push_back({b.name, number(b.value), b.unit, money(b.amount)});
        value += b.amount;
    }
    for (const auto& [unit, bars] : byUnit)
        drawBars(w, unit.empty() ? "Quantity" : "Quantity in " + unit, bars);
    w.table({"Drug", "Quantity", "Unit", "Value"}, rows,
            {"Total", quantitiesByUnit(quantities), "", money(value)});
}

// Agencies and officers: one bar per name counting what `measure` says.
void drawCounts(const ReportContent& c, PageWriter& w, const std::string& names,
                const std::string& measure) {
    drawBars(w, measure, c.bars);
    std::vector<std::vector<std::string>> rows;
    double total = 0;
    for (const Bar& b : c.bars) {
        rows.push_back({b.name, number(b.value)});
        total += b.value;
    }
    w.table({names, measure}, rows, {"Total", number(total)});
}

void drawChart(const ReportContent& c, PageWriter& w) {
    w.line(rangeLine(c));
    if (c.bars.empty())
        w.line("Nothing to chart in this range.");
    else if (c.macro == Macro::DrugsSeizedChart)
        drawDrugs(c, w);
    else if (c.macro == Macro::ArrestsChart)
        drawCounts(c, w, "Officer", "Arrests");
    else
        drawCounts(c, w, "Agency", "Agency assists");
    w.line("Cases in the range: " + std::to_string(c.rangeCases));
    if (c.macro == Macro::ActivityChart && !c.bars.empty())
        w.line("A case assisted by several agencies counts once for each of them.");
}

} // namespace

void drawReport(const ReportContent& content, QPrinter& printer) {
    keepMargins(printer);
    QPainter painter(&printer);
    PageWriter writer(printer, painter, titleOf(content.macro));
    switch (content.macro) {
    case Macro::FieldReport:
        drawFieldReport(content, writer);
        break;
    case Macro::SummaryReport:
        drawSummaryReport(content, writer);
        break;
    default:
        drawChart(content, writer);
        break;
    }
    writer.finish();
    painter.end();
}

} // namespace reportapp
