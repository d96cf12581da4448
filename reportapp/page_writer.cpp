// Writing lines and tables down the pages: see page_writer.h. Long reports lay out in one pass,
// page after page.
#include "reportapp/page_writer.h"

#include <QColor>
#include <QDate>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace reportapp {

namespace {

// The size is passed explicitly, so the view need not end in a zero byte.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Cells viewsOf(const std::vector<std::string>& texts) {
    return Cells(texts.begin(), texts.end());
}

constexpr double kLeastMargin = 36; // points: half an inch
constexpr double kHeadingPoints = 11;
// A row of so many lines or fewer is kept on one page; a block of so many lines.
constexpr std::size_t kRowTogether = 4;
constexpr std::size_t kBlockTogether = 12;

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

// Each side is widened on its own. A 72-point left margin stays as it is, while an 18-point top
// margin becomes 36.
void keepMargins(QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Point);
    printer.setPageMargins(
        QMarginsF(std::max(m.left(), kLeastMargin), std::max(m.top(), kLeastMargin),
                  std::max(m.right(), kLeastMargin), std::max(m.bottom(), kLeastMargin)),
        QPageLayout::Point);
}

// The counting writer (pages 0) appends one layout per table to `layouts`. The drawing writer
// reads them back in order, so both passes must set the same tables in the same order.
PageWriter::PageWriter(QPrinter& printer, QPainter& painter, std::string title,
                       TableLayouts& layouts, int pages)
    : printer_(printer), painter_(painter), title_(std::move(title)), layouts_(layouts),
      pages_(pages),
      printed_(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")).toStdString()),
      setter_(printer, painter) {
    // Positions are measured from the paint rectangle's top-left corner, in device pixels at the
    // printer's resolution.
    area_ =
        QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    body_ = plainFont(9, false);
    bold_ = plainFont(9, true);
    // The first page begins at once, so page_ is 1 before any text is set.
    startPage();
}

double PageWriter::bottom() const {
    // Two body lines are kept free at the foot: the footer line sits in them (see startPage).
    return area_.bottom() - lineHeight(body_) * 2;
}

double PageWriter::lineHeight(const QFont& f) const {
    return setter_.height(f) * 1.15;
}

double PageWriter::textWidth(const QString& s, const QFont& font) const {
    return setter_.width(s, font);
}

// While counting, nothing is ended on the printer. startPage still advances page_, which is how
// pages() counts.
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
    // The y_ > top_ test stops an item taller than a whole page from asking for pages without end.
    // On a fresh page such an item is simply placed.
    if (y_ + height > bottom() && y_ > top_)
        newPage();
}

void PageWriter::text(const std::string& s, const QFont& font) {
    const double h = lineHeight(font);
    // Each line checks its own room, so a long paragraph splits between lines across pages.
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
    // The heading's own wrapped lines plus `following` must fit together, so a heading does not
    // end a page apart from what comes under it.
    ensure(lineHeight(f) * static_cast<double>(linesOf(q(s), f, width()).size()) + following);
    text(s, f);
}

void PageWriter::table(const std::vector<std::string>& columns,
                       const std::vector<std::vector<std::string>>& rows,
                       const std::vector<std::string>& totals, const std::string& title) {
    // This turns the vector of rows into a Rows function. `cells` is reassigned for each row, so a
    // callback must not keep a row beyond its call.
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

void PageWriter::table(const std::vector<std::string>& columns, const Rows& rows,
                       const std::vector<std::string>& totals, const std::string& title) {
    const Cells totalCells = viewsOf(totals);
    // Only the counting pass measures a layout; the drawing pass takes the stored one by
    // nextLayout_. If the drawing pass sets more tables than were counted, at() throws
    // std::out_of_range.
    if (pages_ == 0)
        layouts_.push_back(layoutOf(viewsOf(columns), rows, totalCells, measures()));
    layout_ = layouts_.at(nextLayout_++);
    // This is kept because startPage repeats the heading row from columns_ on every page the table
    // runs onto.
    columns_ = columns;
    const double following = opening(totalCells);
    if (!title.empty())
        heading(title, kHeadingPoints, following);
    else
        ensure(following);
    if (layout_.kind == TableLayout::Kind::Columns) {
        headingRow();
        // While this is set, each page a row starts begins again with the heading row.
        inTable_ = true;
        rows([&](const Cells& r) { row(r, false); });
        if (!totals.empty())
            row(totalCells, true);
        inTable_ = false;
    } else {
        rows([&](const Cells& r) { block(r, false); });
        if (!totals.empty())
            block(totalCells, true);
        // Each block draws only the rule above it, so this rule closes the last one.
        rule(QPointF(0, y_), QPointF(width(), y_));
    }
    skip(lineHeight(body_) * 0.5);
}

// A short table is kept whole on one page where a page holds it; a longer one keeps its heading
// row and first rows, each as much of it as the row keeps together.
double PageWriter::opening(const Cells& totals) const {
    const Measures m = measures();
    const bool columns = layout_.kind == TableLayout::Kind::Columns;
    const double head = columns ? heightOf(cellsOf(layout_, viewsOf(columns_), Face::Bold, m)) : 0;
    std::vector<Cells> kept;
    for (const auto& r : layout_.opening)
        kept.push_back(viewsOf(r));
    // A table of at most kShortTable rows is kept whole when its heading, its opening rows and its
    // totals fit on an empty page. The test is against a full page, not the room left, and ensure
    // then moves it to a new page when needed.
    if (layout_.rows <= kShortTable) {
        double whole = head;
        for (const Cells& r : kept)
            whole += rowHeight(r, false).whole;
        if (!totals.empty())
            whole += rowHeight(totals, true).whole;
        if (whole <= bottom() - top_)
            return whole;
    }
    // Otherwise, the heading is kept with the kept-together part of at most kOpeningRows opening
    // rows.
    double first = head;
    for (std::size_t k = 0; k < kept.size() && k < kOpeningRows; ++k)
        first += rowHeight(kept[k], false).together;
    // A table with no rows keeps its totals row with its heading.
    if (kept.empty() && !totals.empty())
        first += rowHeight(totals, true).together;
    return first;
}

PageWriter::Height PageWriter::rowHeight(const Cells& cells, bool totals) const {
    const Measures m = measures();
    const Face face = totals ? Face::Bold : Face::Body;
    if (layout_.kind == TableLayout::Kind::Columns) {
        const std::vector<SetCell> laid = cellsOf(layout_, cells, face, m);
        // heightOf is the tallest line height times the bands, so h is one band. For example, 6
        // bands of 12 give a whole of 72 and a together of 4 × 12 = 48.
        const double h = heightOf(laid) / static_cast<double>(bandsOf(laid));
        return {heightOf(laid), h * static_cast<double>(std::min(bandsOf(laid), kRowTogether))};
    }
    // For a block, whole sums every line's height. together is the tallest band times at most
    // kBlockTogether bands. Both add pad() for the space block() skips under its rule.
    double whole = 0;
    std::size_t lines = 0;
    double h = 0;
    for (const auto& line : blockOf(layout_, columns_, cells, face, m)) {
        whole += heightOf(line);
        lines += bandsOf(line);
        h = std::max(h, heightOf(line) / static_cast<double>(bandsOf(line)));
    }
    return {whole + pad(), h * static_cast<double>(std::min(lines, kBlockTogether)) + pad()};
}

std::vector<QString> PageWriter::linesOf(const QString& s, const QFont& font,
                                         double lineWidth) const {
    // This defers to the free linesOf, measuring each candidate line in this font.
    return reportapp::linesOf(s, lineWidth, [&](const QString& t) { return textWidth(t, font); });
}

// The line is placed from its measured width: no layout per line.
void PageWriter::drawLine(double x, double y, double w, const QString& line, const QFont& font,
                          Qt::Alignment alignment) {
    // The counting pass only measures, so it draws nothing.
    if (pages_ == 0)
        return;
    // Right alignment puts the line's right end at x + w.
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
    // page_ advances in both passes. The counting pass's final page_ is what the drawing writer is
    // given as M.
    ++page_;
    const QString title = q(title_);
    const double head = lineHeight(bold_);
    drawLine(0, 0, width(), title, bold_);
    double below = head;
    // Context is shown from the second page on.
    if (page_ > 1 && !context_.empty()) {
        const std::vector<QString> context = linesOf(q(context_), body_, width());
        // The context sits beside the title only when it is a single line that fits next to the
        // title with four pads between. Otherwise its lines go under the title and push the page's
        // start down.
        if (context.size() == 1 &&
            textWidth(title, bold_) + pad() * 4 + textWidth(context.front(), body_) <= width()) {
            // This centres the body line vertically on the bold title line.
            drawLine(0, (head - lineHeight(body_)) / 2, width(), context.front(), body_,
                     Qt::AlignRight);
        } else {
            for (const QString& l : context) {
                drawLine(0, below, width(), l, body_);
                below += lineHeight(body_);
            }
        }
    }
    // The footer sits on the last body line of the area, inside the two lines bottom() keeps free.
    const double foot = area_.bottom() - lineHeight(body_);
    drawLine(0, foot, width(), QStringLiteral("Printed %1").arg(q(printed_)), body_);
    // "Page N of M" is drawn only when M is known, which is in the drawing pass.
    if (pages_ > 0)
        drawLine(0, foot, width(), QStringLiteral("Page %1 of %2").arg(page_).arg(pages_), body_,
                 Qt::AlignRight);
    y_ = below + head * 0.5;
    // The rule under the header runs 0.3 of a title line above where the content starts.
    rule(QPointF(0, y_ - head * 0.3), QPointF(width(), y_ - head * 0.3));
    // ensure treats y_ == top_ as an empty page and starts no further page from there.
    top_ = y_;
    // Here headingRow runs with y_ equal to top_, so its ensure cannot start another page.
    if (inTable_)
        headingRow();
}

// This hands the table layout this writer's text widths by face, its cell pad and its page width.
Measures PageWriter::measures() const {
    return {[this](const QString& s, Face face) { return textWidth(s, fontOf(face)); }, pad(),
            width()};
}

double PageWriter::heightOf(const std::vector<SetCell>& cells) const {
    double h = 0;
    for (const SetCell& c : cells)
        h = std::max(h, lineHeight(fontOf(c.face)));
    return h * static_cast<double>(bandsOf(cells));
}

// The cells' lines side by side, from band `from` to before `to`, each band a line down.
void PageWriter::drawBands(const std::vector<SetCell>& cells, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
        double x = 0;
        double h = 0;
        for (const SetCell& c : cells) {
            const QFont& font = fontOf(c.face);
            if (k < c.lines.size())
                drawLine(x, y_, c.lineWidth, c.lines[k], font,
                         c.right ? Qt::AlignRight : Qt::AlignLeft);
            h = std::max(h, lineHeight(font));
            // x advances by every cell's width, even where a cell has run out of lines, so the
            // columns stay aligned.
            x += c.width;
        }
        y_ += h;
    }
}

// A row: kept on one page when it has a few lines, else going on onto the next pages under the
// table's heading again.
void PageWriter::row(const Cells& cells, bool totals) {
    const std::vector<SetCell> laid =
        cellsOf(layout_, cells, totals ? Face::Bold : Face::Body, measures());
    const double together = rowHeight(cells, totals).together;
    const double h = heightOf(laid) / static_cast<double>(bandsOf(laid));
    for (std::size_t k = 0; k < bandsOf(laid); ++k) {
        // The first band needs room for the kept-together part of the row, up to kRowTogether
        // bands. Each later band needs room only for itself. A page started here repeats the
        // heading row, since inTable_ is set.
        if (y_ + (k == 0 ? together : h) > bottom())
            newPage();
        drawBands(laid, k, k + 1);
    }
}

// A row as a block under a rule: kept on one page when it is short, else going on line by line.
void PageWriter::block(const Cells& cells, bool totals) {
    const auto lines =
        blockOf(layout_, columns_, cells, totals ? Face::Bold : Face::Body, measures());
    // Blocks never repeat a heading row: inTable_ stays false while they are set.
    ensure(rowHeight(cells, totals).together);
    rule(QPointF(0, y_), QPointF(width(), y_));
    skip(pad());
    for (const auto& line : lines) {
        const double h = heightOf(line) / static_cast<double>(bandsOf(line));
        for (std::size_t k = 0; k < bandsOf(line); ++k) {
            // A long block goes on line by line onto the next pages.
            if (y_ + h > bottom())
                newPage();
            drawBands(line, k, k + 1);
        }
    }
}

void PageWriter::headingRow() {
    const std::vector<SetCell> laid = cellsOf(layout_, viewsOf(columns_), Face::Bold, measures());
    const std::size_t bands = bandsOf(laid);
    // The extra bold line keeps the heading row from ending a page with no room left under it.
    ensure(lineHeight(bold_) * static_cast<double>(bands + 1));
    drawBands(laid, 0, bands);
    rule(QPointF(0, y_), QPointF(width(), y_));
}

} // namespace reportapp
