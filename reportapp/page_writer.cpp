// Writing lines and tables down the pages: see page_writer.h. Long reports lay out in one pass,
// page after page.
#include "reportapp/page_writer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <numeric>

namespace reportapp {

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

PageWriter::Cells viewsOf(const std::vector<std::string>& texts) {
    return PageWriter::Cells(texts.begin(), texts.end());
}

constexpr double kLeastMargin = 36; // points: half an inch

// The width of the widest word of a text, its words parted by white space, each as `width`
// measures it.
template <class Width> double widestWord(const QString& text, const Width& width) {
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        if (i > start)
            widest = std::max(widest, width(text.mid(start, i - start)));
        start = i + 1;
    }
    return widest;
}

} // namespace

// A letter spacing, however small, keeps the shaper from joining letters into ligatures ("ffi"),
// which text extraction and search would not find. Without kerning, a line is as wide as its
// characters' advances: the text setter sets it from them.
QFont plainFont(double points, bool bold) {
    QFont f("DejaVu Sans");
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    f.setKerning(false);
    return f;
}

void keepMargins(QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Point);
    printer.setPageMargins(
        QMarginsF(std::max(m.left(), kLeastMargin), std::max(m.top(), kLeastMargin),
                  std::max(m.right(), kLeastMargin), std::max(m.bottom(), kLeastMargin)),
        QPageLayout::Point);
}

PageWriter::PageWriter(QPrinter& printer, QPainter& painter, std::string title)
    : printer_(printer), painter_(painter), title_(std::move(title)), setter_(printer, painter) {
    area_ =
        QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    body_ = plainFont(9, false);
    bold_ = plainFont(9, true);
    startPage();
}

double PageWriter::bottom() const {
    return area_.bottom() - lineHeight(body_) * 2;
}

double PageWriter::lineHeight(const QFont& f) const {
    return setter_.height(f) * 1.15;
}

double PageWriter::textWidth(const QString& s, const QFont& font) const {
    return setter_.width(s, font);
}

void PageWriter::newPage() {
    setter_.endPage();
    printer_.newPage();
    startPage();
}

void PageWriter::finish() {
    setter_.endPage();
}

void PageWriter::ensure(double height) {
    if (y_ + height > bottom() && y_ > top_)
        newPage();
}

void PageWriter::text(const std::string& s, const QFont& font) {
    const double h = lineHeight(font);
    for (const QString& l : linesOf(q(s), font, width())) {
        ensure(h);
        drawLine(0, y_, width(), l, font);
        y_ += h;
    }
}

void PageWriter::heading(const std::string& s, double points) {
    QFont f = bold_;
    f.setPointSizeF(points);
    skip(lineHeight(body_) * 0.4);
    text(s, f);
}

void PageWriter::table(const std::vector<std::string>& columns,
                       const std::vector<std::vector<std::string>>& rows,
                       const std::vector<std::string>& totals) {
    table(
        columns,
        [&](const EachCells& each) {
            Cells cells;
            for (const auto& r : rows) {
                cells.assign(r.begin(), r.end());
                each(cells);
            }
        },
        totals);
}

void PageWriter::table(const std::vector<std::string>& columns,
                       const std::function<void(const EachCells&)>& rows,
                       const std::vector<std::string>& totals) {
    const Cells totalCells = viewsOf(totals);
    columnWidths(viewsOf(columns), rows, totalCells);
    columns_ = columns;
    headingRow();
    inTable_ = true;
    rows([&](const Cells& r) { row(r, body_); });
    if (!totals.empty())
        row(totalCells, bold_);
    inTable_ = false;
    skip(lineHeight(body_) * 0.5);
}

std::vector<QString> PageWriter::linesOf(const QString& s, const QFont& font,
                                         double lineWidth) const {
    // Most texts are one short line: they need no layout.
    if (!s.contains(QChar('\n')) && !s.contains(QChar('\r')) && textWidth(s, font) <= lineWidth)
        return {s};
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

// The line is placed from its measured width: no layout per line.
void PageWriter::drawLine(double x, double y, double w, const QString& line, const QFont& font,
                          Qt::Alignment alignment) {
    const double left = alignment.testFlag(Qt::AlignRight) ? x + w - textWidth(line, font) : x;
    setter_.draw(QPointF(left, y), line, font);
}

void PageWriter::startPage() {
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
}

// The columns' widths: each column holds its longest word (of its heading and values), then,
// where the page has room, its widest value, then its heading on one line, each within a cap.
// Where there is no room for all of one of these, the widest columns are cut down to one common
// width, never under what the columns held before, so that only the widest texts go on onto
// further lines. Room to spare widens every column in proportion.
void PageWriter::columnWidths(const Cells& columns,
                              const std::function<void(const EachCells&)>& rows,
                              const Cells& totals) {
    const double cap = width() * 0.3;
    std::vector<double> word(columns.size(), pad() * 4), value = word, heading = word;
    // A width and the gap after it (the padding a cell keeps, and a hair against rounding).
    const auto room = [&](double textWidth) { return std::min(cap, textWidth + pad() + 1); };
    const auto weigh = [&](const Cells& cells, const QFont& font, std::vector<double>& whole) {
        for (std::size_t i = 0; i < cells.size() && i < word.size(); ++i) {
            const QString text = q(cells[i]);
            const double all = room(textWidth(text, font));
            whole[i] = std::max(whole[i], all);
            if (all <= word[i])
                continue;
            // Words recur from row to row: each is measured once.
            word[i] = std::max(word[i], room(widestWord(text, [&](const QString& w) {
                                   return textWidth(w, font);
                               })));
        }
    };
    weigh(columns, bold_, heading);
    rows([&](const Cells& r) { weigh(r, body_, value); });
    weigh(totals, bold_, value);
    for (std::size_t i = 0; i < word.size(); ++i) {
        value[i] = std::max(value[i], word[i]);
        heading[i] = std::max(heading[i], value[i]);
    }
    const auto sum = [](const std::vector<double>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0);
    };
    widths_.clear();
    if (sum(heading) <= width() || sum(word) >= width()) {
        const std::vector<double>& wanted = sum(heading) <= width() ? heading : word;
        for (double w : wanted)
            widths_.push_back(width() * w / sum(wanted));
        return;
    }
    const std::vector<double>& lower = sum(value) >= width() ? word : value;
    const std::vector<double>& upper = sum(value) >= width() ? value : heading;
    // The common width of the widest columns, found by halving.
    const auto filled = [&](double common) {
        double total = 0;
        for (std::size_t i = 0; i < word.size(); ++i)
            total += std::clamp(common, lower[i], upper[i]);
        return total;
    };
    double low = 0, high = cap;
    for (int step = 0; step < 50; ++step) {
        const double middle = (low + high) / 2;
        (filled(middle) > width() ? high : low) = middle;
    }
    for (std::size_t i = 0; i < word.size(); ++i)
        widths_.push_back(std::clamp(low, lower[i], upper[i]));
}

// The cells' lines side by side, a band of lines at a time.
void PageWriter::drawBand(const std::vector<std::vector<QString>>& cells, std::size_t k,
                          const QFont& font) {
    double x = 0;
    for (std::size_t i = 0; i < cells.size() && i < widths_.size(); ++i) {
        if (k < cells[i].size())
            drawLine(x, y_, widths_[i] - pad(), cells[i][k], font);
        x += widths_[i];
    }
}

std::vector<std::vector<QString>> PageWriter::cellLines(const Cells& cells, const QFont& font,
                                                        std::size_t& bands) const {
    std::vector<std::vector<QString>> lines;
    bands = 1;
    for (std::size_t i = 0; i < cells.size() && i < widths_.size(); ++i) {
        lines.push_back(linesOf(q(cells[i]), font, widths_[i] - pad()));
        bands = std::max(bands, lines.back().size());
    }
    return lines;
}

// A row: kept on one page when it has a few lines, else going on onto the next pages under the
// table's heading again.
void PageWriter::row(const Cells& cells, const QFont& font) {
    std::size_t bands = 1;
    const auto lines = cellLines(cells, font, bands);
    const double h = lineHeight(font);
    const double together = h * static_cast<double>(std::min<std::size_t>(bands, 4));
    for (std::size_t k = 0; k < bands; ++k) {
        if (y_ + (k == 0 ? together : h) > bottom())
            newPage();
        drawBand(lines, k, font);
        y_ += h;
    }
}

void PageWriter::headingRow() {
    std::size_t bands = 1;
    const auto lines = cellLines(viewsOf(columns_), bold_, bands);
    const double h = lineHeight(bold_);
    ensure(h * static_cast<double>(bands + 1));
    for (std::size_t k = 0; k < bands; ++k) {
        drawBand(lines, k, bold_);
        y_ += h;
    }
    painter_.drawLine(QPointF(0, y_), QPointF(width(), y_));
}

} // namespace reportapp
