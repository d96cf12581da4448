// Writing lines and tables down the pages of a printer (a real printer, the print preview, or a
// PDF file). Every text, in a paragraph or a table cell, is laid out into lines first and drawn
// line by line, so that a long narrative or a tall row goes on onto the next page; lines break
// at spaces, and inside a word only where the word alone is wider than its line: nothing stored
// is lost or cut on paper. Every page has the report's title on top, and from the second page on
// what the page belongs to beside it; at its foot the date printed and "Page N of M", inside
// margins of at least half an inch. To know M, a report is laid out twice: once counting its
// pages without drawing (the tables' layouts are kept for the second time), then drawn.
#pragma once

#include "reportapp/table_layout.h"
#include "reportapp/text_setter.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPrinter;

namespace reportapp {

// A font whose words stay words in the PDF (no ligatures), in points.
QFont plainFont(double points, bool bold);

// Widens the printer's page margins to half an inch where they are narrower; before painting.
void keepMargins(QPrinter& printer);

// The layouts of a report's tables in the order they are set, found while counting the pages
// and used again while drawing them.
using TableLayouts = std::vector<TableLayout>;

class PageWriter {
public:
    // `pages` is the number of pages, or 0 for a writer that only counts them, drawing nothing.
    PageWriter(QPrinter& printer, QPainter& painter, std::string title, TableLayouts& layouts,
               int pages);

    double width() const { return area_.width(); }
    double bottom() const;
    double y() const { return y_; }
    int pages() const { return page_; }
    const QFont& body() const { return body_; }
    const QFont& bold() const { return bold_; }
    double lineHeight(const QFont& f) const;
    double pad() const { return lineHeight(body_) * 0.3; }
    double textWidth(const QString& s, const QFont& font) const;

    // What the pages from here on belong to, said on top of each page after the first.
    void setContext(std::string context) { context_ = std::move(context); }
    void newPage();
    // Ends the last page; before the painting ends.
    void finish();
    // Room for `height` more on this page, or a new page.
    void ensure(double height);
    void skip(double height) { y_ += height; }

    // A text over the full width, line by line, each line on the page it fits on.
    void text(const std::string& s, const QFont& font);
    // A heading, kept on one page with the `following` height that comes under it.
    void heading(const std::string& s, double points, double following = 0);
    void line(const std::string& s) { text(s, body_); }

    // A table under its title (none when empty): a heading row, the rows, and a totals row when
    // given; a cell's text wraps at spaces inside its cell. A table of a few rows is kept whole
    // on one page, a longer one keeps its heading row and first two rows on the page of its
    // title. A column is as wide as its longest word and the room kept after it; long texts
    // take the room that is left; number columns are set to the right. A table whose columns do
    // not fit is set as a block per row. `rows` hands each row in order to the function it is
    // given, and may be asked twice, so that a long table is never copied whole.
    using Cells = reportapp::Cells;
    using EachCells = reportapp::EachCells;
    void table(const std::vector<std::string>& columns, const Rows& rows,
               const std::vector<std::string>& totals, const std::string& title = {});
    void table(const std::vector<std::string>& columns,
               const std::vector<std::vector<std::string>>& rows,
               const std::vector<std::string>& totals, const std::string& title = {});

    // The lines of `s` in `lineWidth`: its own line breaks kept, broken at spaces, and inside a
    // word only where the word alone is wider than the line. At least one line.
    std::vector<QString> linesOf(const QString& s, const QFont& font, double lineWidth) const;
    // One line at `x`, `y` within `w`, aligned as asked.
    void drawLine(double x, double y, double w, const QString& line, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft);
    // A filled box and a thin rule, drawn only when the pages are drawn.
    void fill(const QRectF& box, const QColor& colour);
    void rule(QPointF from, QPointF to);

private:
    void startPage();
    Measures measures() const;
    const QFont& fontOf(Face face) const { return face == Face::Bold ? bold_ : body_; }
    double heightOf(const std::vector<SetCell>& cells) const;
    // The height of a row of the table as set, and how much of it is kept on one page.
    struct Height {
        double whole, together;
    };
    Height rowHeight(const Cells& cells, bool totals) const;
    // The height kept with a table's heading.
    double opening(const Cells& totals) const;
    void drawBands(const std::vector<SetCell>& cells, std::size_t from, std::size_t to);
    void row(const Cells& cells, bool totals);
    void block(const Cells& cells, bool totals);
    void headingRow();

    QPrinter& printer_;
    QPainter& painter_;
    std::string title_, context_;
    TableLayouts& layouts_;
    std::size_t nextLayout_ = 0;
    int pages_;
    QRectF area_;
    QFont body_, bold_;
    double y_ = 0, top_ = 0;
    int page_ = 0;
    bool inTable_ = false;
    TableLayout layout_;
    std::vector<std::string> columns_;
    std::string printed_;
    TextSetter setter_;
};

} // namespace reportapp
