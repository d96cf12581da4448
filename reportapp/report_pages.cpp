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

// The point size of the Narrative heading; each case's own heading is set at 14.
constexpr double kHeadingPoints = 11;

// The line reads "From <start> to <end>", with the canine added after five spaces only when it is
// not empty. The summary and chart pages use it both as their context and as their first line.
std::string rangeLine(const ReportContent& c) {
    std::string line = "From " + c.range.startText + " to " + c.range.endText;
    if (!c.canine.empty())
        line += "     Canine: " + c.canine;
    return line;
}

void drawFieldReport(const ReportContent& c, PageWriter& w) {
    bool first = true;
    for (const FieldCase& fc : c.cases) {
        w.setContext("Case " + fc.cad);
        // Every case after the first starts a fresh page; the first case uses the page already
        // open.
        if (!first)
            w.newPage();
        first = false;
        w.heading("Case " + fc.cad, 14);
        std::vector<std::vector<std::string>> header;
        // The header's label and value pairs go two to a row of four cells. Five pairs give rows
        // of 4, 4 and 2 cells, the last row short when the count is odd.
        for (std::size_t i = 0; i < fc.header.size(); i += 2) {
            std::vector<std::string> row{fc.header[i].label, fc.header[i].value};
            if (i + 1 < fc.header.size())
                row.insert(row.end(), {fc.header[i + 1].label, fc.header[i + 1].value});
            header.push_back(std::move(row));
        }
        // Four blank headings, one for each cell of a header row, and no totals row.
        w.table({"", "", "", ""}, header, {});
        for (const Section& s : fc.sections)
            w.table(s.columns, s.rows, s.totals, s.title);
        if (!fc.narratives.empty()) {
            w.heading("Narrative", kHeadingPoints, w.lineHeight(w.body()));
            for (const std::string& n : fc.narratives) {
                w.line(n);
                // Half a body line of space parts one narrative from the next.
                w.skip(w.lineHeight(w.body()) * 0.5);
            }
        }
    }
}

// A count as printed: its thousands apart.
std::string count(long long n) {
    return number(static_cast<double>(n));
}

// The share of hits as a plain percentage: "100 %", "50 %", "66.67 %", "0.5 %".
std::string percentText(const db::HitMissCounts& h) {
    // A bare point at either end of the percent text is trimmed or completed: "100." becomes "100"
    // and ".5" becomes "0.5".
    std::string p = db::hitPercent(h);
    if (p.ends_with('.'))
        p.pop_back();
    if (p.starts_with('.'))
        p.insert(0, "0");
    return p + " %";
}

void drawHitMiss(const ReportContent& c, PageWriter& w) {
    const db::HitMissCounts& h = c.hitMiss;
    w.table({"Figure", "Count"},
            {{"Searches (positive or negative indication)", count(h.searches)},
             {"Positive Indications with a Search Result", count(h.positiveIndications)},
             {"Finds with Indication (hits)", count(h.findsWithIndication)},
             {"Finds without Indication", count(h.findsWithoutIndication)},
             {"Negative Finds (misses)", count(h.negativeFinds)},
             {"Percent Hits", percentText(h)}},
            {}, "Hit / Miss");
}

void drawSummaryReport(const ReportContent& c, PageWriter& w) {
    w.setContext(rangeLine(c));
    w.line(rangeLine(c));
    w.skip(w.lineHeight(w.body()) * 0.5);
    // The rows are passed as a callback that forwards the table's row function to
    // caseRows.forEach, so the table can walk them without the list being copied.
    if (c.caseRows.size() == 0)
        w.line("No cases in this range.");
    else
        w.table({"Date", "CAD Number", "Activity", "Location", "Indication", "Result"},
                [&](const PageWriter::EachCells& row) { c.caseRows.forEach(row); }, {});
    // The totals and the hit/miss figures follow whether or not any case was listed.
    w.table({"Total", "Count"},
            {{"Cases", count(c.rangeCases)},
             {"Positive Indications (all cases)", count(c.positiveIndications)},
             {"Negative Indications", count(c.negativeIndications)},
             {"Positive Searches", count(c.positiveResults)},
             {"Negative Searches", count(c.negativeResults)}},
            {}, "Totals");
    drawHitMiss(c, w);
}

// The drugs seized: one chart for each unit, the figures with their units and values, and the
// quantities totalled per unit.
void drawDrugs(const ReportContent& c, PageWriter& w) {
    // Keying by unit in a std::map sorts the charts by unit, so an empty unit comes first, titled
    // just "Quantity". The money value is summed across all units.
    std::map<std::string, std::vector<Bar>> byUnit;
    std::map<std::string, Quantity> quantities;
    std::vector<std::vector<std::string>> rows;
    double value = 0;
    for (const Bar& b : c.bars) {
        byUnit[b.unit].push_back(b);
        quantities[b.unit].add(b.value);
        rows.push_back({b.name, b.value.text(), b.unit, money(b.amount)});
        value += b.amount;
    }
    for (const auto& [unit, bars] : byUnit)
        drawBars(w, unit.empty() ? "Quantity" : "Quantity in " + unit, bars);
    // The totals row puts the per-unit quantities in one cell, leaves the unit column blank and
    // sums every drug's value.
    w.table({"Drug", "Quantity", "Unit", "Value"}, rows,
            {"Total", quantitiesByUnit(quantities), "", money(value)});
}

// Agencies and officers: one bar per name counting what `measure` says.
void drawCounts(const ReportContent& c, PageWriter& w, const std::string& names,
                const std::string& measure) {
    // The chart comes first, then its table with a total of all bar values.
    drawBars(w, measure, c.bars);
    std::vector<std::vector<std::string>> rows;
    Quantity total;
    for (const Bar& b : c.bars) {
        rows.push_back({b.name, b.value.text()});
        total.add(b.value);
    }
    w.table({names, measure}, rows, {"Total", total.text()});
}

void drawChart(const ReportContent& c, PageWriter& w) {
    w.setContext(rangeLine(c));
    w.line(rangeLine(c));
    // An empty range gets only the message. Otherwise the drugs macro gets its own chart, arrests
    // are counted per officer, and every other chart macro counts assists per agency.
    if (c.bars.empty())
        w.line("Nothing to chart in this range.");
    else if (c.macro == Macro::DrugsSeizedChart)
        drawDrugs(c, w);
    else if (c.macro == Macro::ArrestsChart)
        drawCounts(c, w, "Officer", "Arrests");
    else
        drawCounts(c, w, "Agency", "Agency assists");
    // The case count is printed even when nothing was charted.
    w.line("Cases in the range: " + count(c.rangeCases));
    if (c.macro == Macro::ActivityChart && !c.bars.empty())
        w.line("A case assisted by several agencies counts once for each of them.");
}

void drawPages(const ReportContent& content, PageWriter& writer) {
    switch (content.macro) {
    case Macro::FieldReport:
        drawFieldReport(content, writer);
        break;
    case Macro::SummaryReport:
        drawSummaryReport(content, writer);
        break;
    // Any macro other than the two reports is drawn as a chart.
    default:
        drawChart(content, writer);
        break;
    }
    writer.finish();
}

} // namespace

// The pages are laid out once to count them, then drawn with their number.
void drawReport(const ReportContent& content, QPrinter& printer) {
    keepMargins(printer);
    QPainter painter(&printer);
    // The first pass draws into a writer told 0 pages, only to learn the page count. Its scope
    // closes before the second writer is made on the same painter and layouts.
    TableLayouts layouts;
    int pages = 0;
    {
        PageWriter counting(printer, painter, titleOf(content.macro), layouts, 0);
        drawPages(content, counting);
        pages = counting.pages();
    }
    // The second pass draws again, now with the page count known.
    PageWriter writer(printer, painter, titleOf(content.macro), layouts, pages);
    drawPages(content, writer);
    painter.end();
}

} // namespace reportapp
