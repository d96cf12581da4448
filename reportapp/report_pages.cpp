// Drawing a macro's pages: see report_pages.h. Every text, in a paragraph or a table cell, is laid
// out into lines first and drawn line by line, so that a long narrative or a tall row goes on
// onto the next page and a word wider than its column breaks inside it: nothing stored is lost
// on paper. Long reports lay out in one pass, page after page.
#include "reportapp/report_pages.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace reportapp {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A font whose words stay words in the PDF: a letter spacing, however small, keeps the shaper
// from joining letters into ligatures ("ffi"), which text extraction and search would not find.
QFont plainFont(double points, bool bold) {
    QFont f("DejaVu Sans");
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return f;
}

std::string rangeLine(const ReportContent& c) {
    std::string line = "From " + c.range.startText + " to " + c.range.endText;
    if (!c.canine.empty())
        line += "     Canine: " + c.canine;
    return line;
}

// Writes lines and tables down the pages of a printer, starting a new page when the next piece
// does not fit.
class PageWriter {
public:
    PageWriter(QPrinter& printer, QPainter& painter, std::string title)
        : printer_(printer), painter_(painter), title_(std::move(title)) {
        area_ = QRectF(QPointF(0, 0),
                       printer.pageLayout().paintRectPixels(printer.resolution()).size());
        body_ = plainFont(9, false);
        bold_ = plainFont(9, true);
        startPage();
    }

    double width() const { return area_.width(); }
    double bottom() const { return area_.bottom() - lineHeight(body_) * 2; }
    double y() const { return y_; }
    QPainter& painter() { return painter_; }

    void newPage() {
        printer_.newPage();
        startPage();
    }
    // Room for `height` more on this page, or a new page.
    void ensure(double height) {
        if (y_ + height > bottom() && y_ > top_)
            newPage();
    }
    void skip(double height) { y_ += height; }

    // A text over the full width, line by line, each line on the page it fits on.
    void text(const std::string& s, const QFont& font) {
        const double h = lineHeight(font);
        for (const QString& l : linesOf(q(s), font, width())) {
            ensure(h);
            drawLine(0, width(), l, font);
            y_ += h;
        }
    }
    void heading(const std::string& s, double points) {
        QFont f = bold_;
        f.setPointSizeF(points);
        skip(lineHeight(body_) * 0.4);
        text(s, f);
    }
    void line(const std::string& s) { text(s, body_); }
    void boldLine(const std::string& s) { text(s, bold_); }

    // A table: a heading row, the rows, and a totals row when given; columns share the width by
    // the lengths of their texts, each at least a little.
    void table(const std::vector<std::string>& columns,
               const std::vector<std::vector<std::string>>& rows,
               const std::vector<std::string>& totals) {
        // Each column as wide as its widest text (within a cap), all scaled to the page.
        std::vector<double> weights(columns.size(), pad() * 4);
        const QFontMetricsF plain(body_, &printer_), strong(bold_, &printer_);
        const auto weigh = [&](const std::vector<std::string>& row, const QFontMetricsF& m) {
            for (std::size_t i = 0; i < row.size() && i < weights.size(); ++i)
                weights[i] =
                    std::max(weights[i],
                             std::min(width() * 0.3, m.horizontalAdvance(q(row[i])) + pad() * 2));
        };
        weigh(columns, strong);
        for (const auto& r : rows)
            weigh(r, plain);
        weigh(totals, strong);
        const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
        widths_.clear();
        for (double w : weights)
            widths_.push_back(width() * w / sum);
        widenToLongestWords(columns, rows, totals);
        columns_ = columns;
        headingRow();
        for (const auto& r : rows)
            row(r, body_);
        if (!totals.empty())
            row(totals, bold_);
        skip(lineHeight(body_) * 0.5);
    }

    // One row of fixed-width cells, cut to one line each: for the long lists.
    void fixedRow(const std::vector<std::string>& cells, const std::vector<double>& fractions,
                  const QFont& font) {
        const double h = lineHeight(font);
        ensure(h);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &printer_);
        double x = 0;
        for (std::size_t i = 0; i < cells.size() && i < fractions.size(); ++i) {
            const double w = width() * fractions[i];
            painter_.drawText(QRectF(x, y_, w - pad(), h), Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(q(cells[i]), Qt::ElideRight, w - pad()));
            x += w;
        }
        y_ += h;
    }

    const QFont& body() const { return body_; }
    const QFont& bold() const { return bold_; }
    double lineHeight(const QFont& f) const { return QFontMetricsF(f, &printer_).height() * 1.15; }

    // Called by the long lists at each new page to repeat their heading.
    std::function<void()> onNewPage;

private:
    double pad() const { return lineHeight(body_) * 0.3; }

    void startPage() {
        ++page_;
        y_ = 0;
        painter_.setFont(bold_);
        painter_.drawText(QRectF(0, 0, width(), lineHeight(bold_)), Qt::AlignLeft, q(title_));
        painter_.setFont(body_);
        const double foot = area_.bottom() - lineHeight(body_);
        painter_.drawText(QRectF(0, foot, width(), lineHeight(body_)), Qt::AlignRight,
                          QStringLiteral("Page %1").arg(page_));
        y_ = lineHeight(bold_) * 1.5;
        painter_.drawLine(QPointF(0, y_ - lineHeight(bold_) * 0.3),
                          QPointF(width(), y_ - lineHeight(bold_) * 0.3));
        top_ = y_;
        if (inTable_)
            headingRow();
        if (onNewPage)
            onNewPage();
    }

    // The lines of `s` in `lineWidth`: its own line breaks kept, broken at word boundaries, and
    // inside a word only where the word alone is wider than the line. At least one line.
    std::vector<QString> linesOf(const QString& s, const QFont& font, double lineWidth) {
        std::vector<QString> lines;
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QString text = s;
        text.remove(QChar('\r'));
        for (const QString& paragraph : text.split(QChar('\n'))) {
            QTextLayout layout(paragraph, font, &printer_);
            layout.setTextOption(option);
            layout.beginLayout();
            bool any = false;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(std::max(lineWidth, 1.0));
                lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
                any = true;
            }
            layout.endLayout();
            if (!any)
                lines.emplace_back();
        }
        if (lines.empty())
            lines.emplace_back();
        return lines;
    }

    void drawLine(double x, double w, const QString& line, const QFont& font) {
        painter_.setFont(font);
        painter_.drawText(QRectF(x, y_, w, lineHeight(font)), Qt::AlignLeft | Qt::AlignTop, line);
    }

    // The columns made as wide as their longest words where the page has room, the room taken
    // from the columns that have more than they need, so words break only when they must.
    void widenToLongestWords(const std::vector<std::string>& columns,
                             const std::vector<std::vector<std::string>>& rows,
                             const std::vector<std::string>& totals) {
        std::vector<double> least(widths_.size(), 0.0);
        const QFontMetricsF plain(body_, &printer_), strong(bold_, &printer_);
        const auto measure = [&](const std::vector<std::string>& row, const QFontMetricsF& m) {
            for (std::size_t i = 0; i < row.size() && i < least.size(); ++i)
                for (const QString& word : q(row[i]).split(QRegularExpression("\\s+")))
                    least[i] = std::max(
                        least[i], std::min(width() * 0.3, m.horizontalAdvance(word) + pad() * 2));
        };
        measure(columns, strong);
        for (const auto& r : rows)
            measure(r, plain);
        measure(totals, strong);
        double need = 0, spare = 0;
        for (std::size_t i = 0; i < widths_.size(); ++i) {
            if (widths_[i] < least[i])
                need += least[i] - widths_[i];
            else
                spare += widths_[i] - least[i];
        }
        if (need <= 0 || spare <= 0)
            return;
        const double given = std::min(need, spare);
        for (std::size_t i = 0; i < widths_.size(); ++i) {
            if (widths_[i] < least[i])
                widths_[i] += (least[i] - widths_[i]) * given / need;
            else
                widths_[i] -= (widths_[i] - least[i]) * given / spare;
        }
    }

    // The cells' lines side by side, a band of lines at a time.
    void drawBand(const std::vector<std::vector<QString>>& cells, std::size_t k,
                  const QFont& font) {
        double x = 0;
        for (std::size_t i = 0; i < cells.size() && i < widths_.size(); ++i) {
            if (k < cells[i].size())
                drawLine(x, widths_[i] - pad(), cells[i][k], font);
            x += widths_[i];
        }
    }

    std::vector<std::vector<QString>> cellLines(const std::vector<std::string>& cells,
                                                const QFont& font, std::size_t& bands) {
        std::vector<std::vector<QString>> lines;
        bands = 1;
        for (std::size_t i = 0; i < cells.size() && i < widths_.size(); ++i) {
            lines.push_back(linesOf(q(cells[i]), font, widths_[i] - pad()));
            bands = std::max(bands, lines.back().size());
        }
        return lines;
    }

    // A row: kept on one page when it has a few lines, else going on onto the next pages under
    // the table's heading again.
    void row(const std::vector<std::string>& cells, const QFont& font) {
        std::size_t bands = 1;
        const auto lines = cellLines(cells, font, bands);
        const double h = lineHeight(font);
        const double together = h * static_cast<double>(std::min<std::size_t>(bands, 4));
        for (std::size_t k = 0; k < bands; ++k) {
            if (y_ + (k == 0 ? together : h) > bottom()) {
                inTable_ = true;
                newPage();
                inTable_ = false;
            }
            drawBand(lines, k, font);
            y_ += h;
        }
    }

    void headingRow() {
        std::size_t bands = 1;
        const auto lines = cellLines(columns_, bold_, bands);
        const double h = lineHeight(bold_);
        ensure(h * static_cast<double>(bands + 1));
        for (std::size_t k = 0; k < bands; ++k) {
            drawBand(lines, k, bold_);
            y_ += h;
        }
        painter_.drawLine(QPointF(0, y_), QPointF(width(), y_));
    }

    QPrinter& printer_;
    QPainter& painter_;
    std::string title_;
    QRectF area_;
    QFont body_, bold_;
    double y_ = 0, top_ = 0;
    int page_ = 0;
    bool inTable_ = false;
    std::vector<double> widths_;
    std::vector<std::string> columns_;
};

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
    const std::vector<double> fractions{0.11, 0.14, 0.25, 0.26, 0.12, 0.12};
    const std::vector<std::string> heading{"Date",     "CAD Number", "Activity",
                                           "Location", "Indication", "Result"};
    w.fixedRow(heading, fractions, w.bold());
    w.onNewPage = [&] { w.fixedRow(heading, fractions, w.bold()); };
    long long positiveIndications = 0, negativeIndications = 0, positiveResults = 0,
              negativeResults = 0;
    for (const RangeCase& rc : c.rangeCases) {
        w.fixedRow({rc.date, rc.cad, rc.activity, rc.location, rc.indication, rc.result}, fractions,
                   w.body());
        positiveIndications += rc.indication == "Positive";
        negativeIndications += rc.indication == "Negative";
        positiveResults += rc.result == "Positive";
        negativeResults += rc.result == "Negative";
    }
    w.onNewPage = nullptr;
    w.skip(w.lineHeight(w.body()) * 0.5);
    w.heading("Totals", 11);
    w.table({"Total", "Count"},
            {{"Cases", std::to_string(c.rangeCases.size())},
             {"Positive Indications", std::to_string(positiveIndications)},
             {"Negative Indications", std::to_string(negativeIndications)},
             {"Positive Searches", std::to_string(positiveResults)},
             {"Negative Searches", std::to_string(negativeResults)}},
            {});
    drawHitMiss(c, w);
}

void drawChart(const ReportContent& c, PageWriter& w) {
    w.line(rangeLine(c));
    const bool drugs = c.macro == Macro::DrugsSeizedChart;
    const char* measure =
        drugs ? "Quantity" : (c.macro == Macro::ArrestsChart ? "Arrests" : "Cases");

    auto* series = new QBarSeries;
    auto* set = new QBarSet(QString::fromUtf8(measure));
    QStringList categories;
    double highest = 0;
    for (const Bar& b : c.bars) {
        *set << b.value;
        categories << q(b.name);
        highest = std::max(highest, b.value);
    }
    series->append(set);
    QChart chart;
    chart.addSeries(series);
    chart.setTitle(q(titleOf(c.macro)));
    chart.setTitleFont(plainFont(12, true));
    chart.setAnimationOptions(QChart::NoAnimation);
    auto* xAxis = new QBarCategoryAxis;
    xAxis->append(categories);
    xAxis->setLabelsFont(plainFont(9, false));
    chart.addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    auto* yAxis = new QValueAxis;
    if (drugs) {
        yAxis->setRange(0, highest > 0 ? highest * 1.15 : 1);
        yAxis->applyNiceNumbers();
        yAxis->setLabelFormat("%g");
    } else {
        // Counts: whole numbers on whole ticks.
        const double top = std::ceil(highest) + 1;
        yAxis->setRange(0, top);
        yAxis->setTickType(QValueAxis::TicksDynamic);
        yAxis->setTickAnchor(0);
        yAxis->setTickInterval(std::ceil(top / 10));
        yAxis->setLabelFormat("%d");
    }
    yAxis->setLabelsFont(plainFont(9, false));
    chart.addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setFont(plainFont(9, false));

    const double height = std::min(w.width() * 0.62, (w.bottom() - w.y()) * 0.6);
    const QSizeF logical(900, 900 * height / w.width());
    chart.resize(logical);
    QGraphicsScene scene;
    scene.addItem(&chart);
    w.skip(w.lineHeight(w.body()) * 0.5);
    scene.render(&w.painter(), QRectF(0, w.y(), w.width(), height), QRectF(QPointF(0, 0), logical));
    scene.removeItem(&chart);
    w.skip(height + w.lineHeight(w.body()));

    std::vector<std::vector<std::string>> rows;
    double total = 0, totalValue = 0;
    for (const Bar& b : c.bars) {
        std::vector<std::string> row{b.name, number(b.value)};
        if (drugs)
            row.push_back(money(b.amount));
        rows.push_back(std::move(row));
        total += b.value;
        totalValue += b.amount;
    }
    std::vector<std::string> columns{
        drugs ? "Drug" : (c.macro == Macro::ArrestsChart ? "Officer" : "Agency"), measure};
    std::vector<std::string> totals{"Total", number(total)};
    if (drugs) {
        columns.push_back("Value");
        totals.push_back(money(totalValue));
    }
    if (rows.empty())
        w.line("Nothing to chart in this range.");
    else
        w.table(columns, rows, totals);
    w.line("Cases in the range: " + std::to_string(c.rangeCases.size()));
}

} // namespace

void drawReport(const ReportContent& content, QPrinter& printer) {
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
    painter.end();
}

} // namespace reportapp
