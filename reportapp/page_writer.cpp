// Writing lines and tables down the pages: see page_writer.h. Long reports lay out in one pass,
// page after page.
#include "reportapp/page_writer.h"

#include <QColor>
#include <QDate>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace reportapp {

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

PageWriter::Cells viewsOf(const std::vector<std::string>& texts) {
    return PageWriter::Cells(texts.begin(), texts.end());
}

constexpr double kLeastMargin = 36; // points: half an inch
constexpr double kHeadingPoints = 11;
// The least share of the width a column of long texts keeps, that they wrap into lines a reader
// can follow rather than run down the page.
constexpr double kTextShare = 0.2;
// A block of so many lines or fewer is kept on one page.
constexpr std::size_t kBlockTogether = 12;

// The characters lines break at.
bool blank(QChar c) {
    return c == QChar(' ') || c == QChar('\t');
}

// The width of the widest word of a text, its words parted by blanks, each as `width` measures
// it.
template <class Width> double widestWord(const QString& text, const Width& width) {
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !blank(text.at(i)) && text.at(i) != QChar('\n'))
            continue;
        if (i > start)
            widest = std::max(widest, width(text.mid(start, i - start)));
        start = i + 1;
    }
    return widest;
}

// Whether a cell holds a number as printed: "-1,234.5", "12", "66.67 %".
bool isNumber(std::string_view s) {
    if (s.ends_with(" %"))
        s.remove_suffix(2);
    if (s.starts_with('-'))
        s.remove_prefix(1);
    bool digit = false, point = false;
    for (const char c : s) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else if (c != ',' || point)
            return false;
    }
    return digit;
}

double sum(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0);
}

// Widths that fill `room`, each from the least its column needs up to what it wants, those
// that want more cut to one common width; none when even the least do not fit. Room to spare
// widens every column in proportion.
std::optional<std::vector<double>> fit(const std::vector<double>& least,
                                       const std::vector<double>& most, double room) {
    if (sum(least) > room + 0.01)
        return std::nullopt;
    std::vector<double> widths;
    if (sum(most) <= room) {
        for (double w : most)
            widths.push_back(room * w / sum(most));
        return widths;
    }
    const auto filled = [&](double level) {
        double total = 0;
        for (std::size_t i = 0; i < least.size(); ++i)
            total += std::clamp(level, least[i], std::max(least[i], most[i]));
        return total;
    };
    double low = 0, high = room;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (filled(middle) > room ? high : low) = middle;
    }
    for (std::size_t i = 0; i < least.size(); ++i)
        widths.push_back(std::clamp(low, least[i], std::max(least[i], most[i])));
    return widths;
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

PageWriter::PageWriter(QPrinter& printer, QPainter& painter, std::string title,
                       TableLayouts& layouts, int pages)
    : printer_(printer), painter_(painter), title_(std::move(title)), layouts_(layouts),
      pages_(pages),
      printed_(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")).toStdString()),
      setter_(printer, painter) {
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
    if (pages_ > 0) {
        setter_.endPage();
        printer_.newPage();
    }
    startPage();
}

void PageWriter::finish() {
    if (pages_ > 0)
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

void PageWriter::heading(const std::string& s, double points, double following) {
    QFont f = bold_;
    f.setPointSizeF(points);
    skip(lineHeight(body_) * 0.4);
    ensure(lineHeight(f) * static_cast<double>(linesOf(q(s), f, width()).size()) + following);
    text(s, f);
}

void PageWriter::table(const std::vector<std::string>& columns,
                       const std::vector<std::vector<std::string>>& rows,
                       const std::vector<std::string>& totals, const std::string& title) {
    table(
        columns,
        [&](const EachCells& each) {
            Cells cells;
            for (const auto& r : rows) {
                cells.assign(r.begin(), r.end());
                each(cells);
            }
        },
        totals, title);
}

void PageWriter::table(const std::vector<std::string>& columns,
                       const std::function<void(const EachCells&)>& rows,
                       const std::vector<std::string>& totals, const std::string& title) {
    const Cells totalCells = viewsOf(totals);
    if (pages_ == 0)
        layouts_.push_back(layoutOf(viewsOf(columns), rows, totalCells));
    layout_ = layouts_.at(nextLayout_++);
    columns_ = columns;
    const std::vector<std::string>& first = layout_.first;
    const bool firstIsTotals = layout_.firstIsTotals;
    const double h = lineHeight(body_);
    if (layout_.kind == TableLayout::Kind::Columns) {
        double following =
            lineHeight(bold_) * static_cast<double>(bandsOf(cellsOf(viewsOf(columns_), true)));
        if (!first.empty())
            following += h * static_cast<double>(std::min<std::size_t>(
                                 bandsOf(cellsOf(viewsOf(first), firstIsTotals)), 4));
        if (!title.empty())
            heading(title, kHeadingPoints, following);
        headingRow();
        inTable_ = true;
        rows([&](const Cells& r) { row(r, false); });
        if (!totals.empty())
            row(totalCells, true);
        inTable_ = false;
    } else {
        if (!title.empty()) {
            std::size_t lines = 0;
            for (const auto& pair : blockOf(viewsOf(first), firstIsTotals))
                lines += bandsOf(pair);
            heading(title, kHeadingPoints,
                    h * static_cast<double>(std::min<std::size_t>(lines, 4)) + pad());
        }
        rows([&](const Cells& r) { block(r, false); });
        if (!totals.empty())
            block(totalCells, true);
        rule(QPointF(0, y_), QPointF(width(), y_));
    }
    skip(h * 0.5);
}

std::vector<QString> PageWriter::linesOf(const QString& s, const QFont& font,
                                         double lineWidth) const {
    // Most texts are one short line: they need no layout.
    if (!s.contains(QChar('\n')) && !s.contains(QChar('\r')) && textWidth(s, font) <= lineWidth)
        return {s};
    std::vector<QString> lines;
    QString text = s;
    text.remove(QChar('\r'));
    for (const QString& paragraph : text.split(QChar('\n'))) {
        QString line;
        double used = 0;
        bool empty = true;
        const qsizetype n = paragraph.size();
        for (qsizetype i = 0; i < n;) {
            const qsizetype gapStart = i;
            while (i < n && blank(paragraph.at(i)))
                ++i;
            const qsizetype wordStart = i;
            while (i < n && !blank(paragraph.at(i)))
                ++i;
            if (wordStart == i)
                break; // blanks at the paragraph's end
            QString gap = paragraph.mid(gapStart, wordStart - gapStart);
            QString word = paragraph.mid(wordStart, i - wordStart);
            if (empty && gapStart == 0) {
                word = gap + word; // a paragraph's indentation stays with its first word
                gap.clear();
            }
            const double wordWidth = textWidth(word, font);
            if (!empty) {
                const double gapWidth = textWidth(gap, font);
                if (used + gapWidth + wordWidth <= lineWidth) {
                    line += gap + word;
                    used += gapWidth + wordWidth;
                    continue;
                }
                lines.push_back(line);
            }
            empty = false;
            if (wordWidth <= lineWidth) {
                line = word;
                used = wordWidth;
                continue;
            }
            // A word wider than the line alone: broken where the line is full, between
            // characters as the reader sees them.
            line.clear();
            used = 0;
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = graphemes.toNextBoundary(); to > 0;
                 to = graphemes.toNextBoundary()) {
                const QString piece = word.mid(from, to - from);
                const double pieceWidth = textWidth(piece, font);
                if (!line.isEmpty() && used + pieceWidth > lineWidth) {
                    lines.push_back(line);
                    line.clear();
                    used = 0;
                }
                line += piece;
                used += pieceWidth;
                from = to;
            }
        }
        lines.push_back(empty ? QString() : line);
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

// The line is placed from its measured width: no layout per line.
void PageWriter::drawLine(double x, double y, double w, const QString& line, const QFont& font,
                          Qt::Alignment alignment) {
    if (pages_ == 0)
        return;
    const double left = alignment.testFlag(Qt::AlignRight) ? x + w - textWidth(line, font) : x;
    setter_.draw(QPointF(left, y), line, font);
}

void PageWriter::fill(const QRectF& box, const QColor& colour) {
    if (pages_ > 0)
        painter_.fillRect(box, colour);
}

void PageWriter::rule(QPointF from, QPointF to) {
    if (pages_ > 0)
        painter_.drawLine(from, to);
}

void PageWriter::startPage() {
    ++page_;
    const QString title = q(title_);
    const double head = lineHeight(bold_);
    drawLine(0, 0, width(), title, bold_);
    double below = head;
    if (page_ > 1 && !context_.empty()) {
        const QString context = q(context_);
        if (textWidth(title, bold_) + pad() * 4 + textWidth(context, body_) <= width()) {
            drawLine(0, (head - lineHeight(body_)) / 2, width(), context, body_, Qt::AlignRight);
        } else {
            for (const QString& l : linesOf(context, body_, width())) {
                drawLine(0, below, width(), l, body_);
                below += lineHeight(body_);
            }
        }
    }
    const double foot = area_.bottom() - lineHeight(body_);
    drawLine(0, foot, width(), QStringLiteral("Printed %1").arg(q(printed_)), body_);
    if (pages_ > 0)
        drawLine(0, foot, width(), QStringLiteral("Page %1 of %2").arg(page_).arg(pages_), body_,
                 Qt::AlignRight);
    y_ = below + head * 0.5;
    rule(QPointF(0, y_ - head * 0.3), QPointF(width(), y_ - head * 0.3));
    top_ = y_;
    if (inTable_)
        headingRow();
}

// The columns' widths: each column holds its longest word (of its heading and values); long
// texts take the room that is left, each at least a share of the width where it wants that
// much. Where the longest words do not fit side by side, the table is set as a block per row.
TableLayout PageWriter::layoutOf(const Cells& columns,
                                 const std::function<void(const EachCells&)>& rows,
                                 const Cells& totals) const {
    const std::size_t n = columns.size();
    const double least = pad() * 4;
    std::vector<double> headWord(n, least), headWhole(n, least), word(n, least), whole(n, least);
    std::vector<bool> number(n, true), any(n, false);
    // A width and the gap after it (and a hair against rounding).
    const auto room = [&](double textWidth) { return textWidth + gap() + 1; };
    const auto weigh = [&](std::string_view cell, const QFont& font, double& wordWidth,
                           double& wholeWidth) {
        const QString text = q(cell);
        const double all = room(textWidth(text, font));
        wholeWidth = std::max(wholeWidth, all);
        if (all <= wordWidth)
            return;
        // Words recur from row to row: each is measured once.
        wordWidth =
            std::max(wordWidth,
                     room(widestWord(text, [&](const QString& w) { return textWidth(w, font); })));
    };
    for (std::size_t i = 0; i < n; ++i)
        weigh(columns[i], bold_, headWord[i], headWhole[i]);
    TableLayout layout;
    bool firstRow = true;
    rows([&](const Cells& r) {
        if (firstRow)
            layout.first.assign(r.begin(), r.end());
        firstRow = false;
        for (std::size_t i = 0; i < r.size() && i < n; ++i) {
            if (r[i].empty())
                continue;
            any[i] = true;
            if (number[i] && !isNumber(r[i]))
                number[i] = false;
            weigh(r[i], body_, word[i], whole[i]);
        }
    });
    for (std::size_t i = 0; i < totals.size() && i < n; ++i)
        weigh(totals[i], bold_, word[i], whole[i]);
    if (firstRow && !totals.empty()) {
        layout.first.assign(totals.begin(), totals.end());
        layout.firstIsTotals = true;
    }
    for (std::size_t i = 0; i < n; ++i)
        layout.rightAligned.push_back(any[i] && number[i]);

    // A column wants its values and heading on one line; one of long texts wraps, keeping at
    // least a share of the width.
    const double share = width() * kTextShare;
    const auto need = [&](double lower, double upper) {
        return std::max(lower, std::min(upper, share));
    };
    // Headings go on onto a second line before values do.
    std::vector<double> lower, upper, values;
    for (std::size_t i = 0; i < n; ++i) {
        const double l = std::max(headWord[i], word[i]);
        const double u = std::max({headWhole[i], whole[i], l});
        lower.push_back(need(l, u));
        upper.push_back(u);
        values.push_back(std::max(whole[i], lower.back()));
    }
    if (auto widths = fit(lower, sum(upper) <= width() ? upper : values, width())) {
        layout.widths = std::move(*widths);
        return layout;
    }
    // Blocks: labels and values, the pairs of the even columns on the left, of the odd ones on
    // the right.
    std::array<double, 4> pairLower{least, least, least, least}, pairUpper = pairLower;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t side = (i % 2) * 2;
        pairLower[side] = std::max(pairLower[side], headWord[i]);
        pairUpper[side] = std::max(pairUpper[side], headWhole[i]);
        pairLower[side + 1] = std::max(pairLower[side + 1], word[i]);
        pairUpper[side + 1] = std::max(pairUpper[side + 1], whole[i]);
    }
    std::vector<double> l2, u2;
    for (std::size_t k = 0; k < 4; ++k) {
        l2.push_back(k % 2 ? need(pairLower[k], pairUpper[k]) : pairLower[k]);
        u2.push_back(std::max(pairUpper[k], pairLower[k]));
    }
    if (auto widths = fit(l2, u2, width())) {
        layout.kind = TableLayout::Kind::PairsOfTwo;
        layout.widths = std::move(*widths);
        return layout;
    }
    // One pair to a line: the labels whole where they fit, the values in the rest.
    layout.kind = TableLayout::Kind::PairsOfOne;
    const double label = std::min(std::max(pairUpper[0], pairUpper[2]), width() / 2);
    layout.widths = {label, width() - label};
    return layout;
}

std::vector<PageWriter::Cell> PageWriter::cellsOf(const Cells& cells, bool totals) const {
    std::vector<Cell> out;
    const QFont& font = totals ? bold_ : body_;
    for (std::size_t i = 0; i < cells.size() && i < layout_.widths.size(); ++i) {
        const bool right = i < layout_.rightAligned.size() && layout_.rightAligned[i];
        const Qt::Alignment alignment = right ? Qt::AlignRight : Qt::AlignLeft;
        out.push_back({linesOf(q(cells[i]), font, layout_.widths[i] - gap(alignment)), &font,
                       alignment, layout_.widths[i]});
    }
    return out;
}

// A row as a block: a line for each pair (or two) of label and value. A value that would take
// more than two lines takes a line of its own (and the pair beside it another), as wide as the
// line is after the label.
std::vector<std::vector<PageWriter::Cell>> PageWriter::blockOf(const Cells& cells,
                                                               bool totals) const {
    const bool two = layout_.kind == TableLayout::Kind::PairsOfTwo;
    const QFont& value = totals ? bold_ : body_;
    const std::vector<double>& w = layout_.widths;
    const auto pair = [&](std::size_t i, double labelWidth, double valueWidth) {
        const std::string_view text = i < cells.size() ? cells[i] : "";
        return std::vector<Cell>{
            {linesOf(q(columns_[i]), bold_, labelWidth - gap()), &bold_, Qt::AlignLeft, labelWidth},
            {linesOf(q(text), value, valueWidth - gap()), &value, Qt::AlignLeft, valueWidth}};
    };
    std::vector<std::vector<Cell>> lines;
    for (std::size_t i = 0; i < columns_.size(); i += two ? 2 : 1) {
        std::vector<Cell> line = pair(i, w[0], w[1]);
        if (two && i + 1 < columns_.size()) {
            std::vector<Cell> second = pair(i + 1, w[2], w[3]);
            if (line[1].lines.size() > 2 || second[1].lines.size() > 2) {
                lines.push_back(pair(i, w[0], width() - w[0]));
                lines.push_back(pair(i + 1, w[0], width() - w[0]));
                continue;
            }
            line.insert(line.end(), second.begin(), second.end());
        } else if (line[1].lines.size() > 2) {
            line = pair(i, w[0], width() - w[0]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::size_t PageWriter::bandsOf(const std::vector<Cell>& cells) {
    std::size_t bands = 1;
    for (const Cell& c : cells)
        bands = std::max(bands, c.lines.size());
    return bands;
}

// The cells' lines side by side, from band `from` to before `to`, each band a line down.
void PageWriter::drawBands(const std::vector<Cell>& cells, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
        double x = 0;
        double h = 0;
        for (const Cell& c : cells) {
            if (k < c.lines.size())
                drawLine(x, y_, c.width - gap(c.alignment), c.lines[k], *c.font, c.alignment);
            h = std::max(h, lineHeight(*c.font));
            x += c.width;
        }
        y_ += h;
    }
}

// A row: kept on one page when it has a few lines, else going on onto the next pages under the
// table's heading again.
void PageWriter::row(const Cells& cells, bool totals) {
    const std::vector<Cell> laid = cellsOf(cells, totals);
    const std::size_t bands = bandsOf(laid);
    const double h = lineHeight(totals ? bold_ : body_);
    const double together = h * static_cast<double>(std::min<std::size_t>(bands, 4));
    for (std::size_t k = 0; k < bands; ++k) {
        if (y_ + (k == 0 ? together : h) > bottom())
            newPage();
        drawBands(laid, k, k + 1);
    }
}

// A row as a block under a rule: kept on one page when it is short, else going on line by line.
void PageWriter::block(const Cells& cells, bool totals) {
    const auto lines = blockOf(cells, totals);
    const double h = lineHeight(bold_);
    std::size_t all = 0;
    for (const auto& line : lines)
        all += bandsOf(line);
    ensure(h * static_cast<double>(std::min(all, kBlockTogether)) + pad());
    rule(QPointF(0, y_), QPointF(width(), y_));
    skip(pad());
    for (const auto& line : lines) {
        const std::size_t bands = bandsOf(line);
        for (std::size_t k = 0; k < bands; ++k) {
            if (y_ + h > bottom())
                newPage();
            drawBands(line, k, k + 1);
        }
    }
}

void PageWriter::headingRow() {
    const std::vector<Cell> laid = cellsOf(viewsOf(columns_), true);
    const std::size_t bands = bandsOf(laid);
    ensure(lineHeight(bold_) * static_cast<double>(bands + 1));
    drawBands(laid, 0, bands);
    rule(QPointF(0, y_), QPointF(width(), y_));
}

} // namespace reportapp
