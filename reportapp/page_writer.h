// Writing lines and tables down the pages of a printer (a real printer, the print preview, or a
// PDF file). Every text, in a paragraph or a table cell, is laid out into lines first and drawn
// line by line, so that a long narrative or a tall row goes on onto the next page and a word
// wider than its column breaks inside it: nothing stored is lost on paper. Every page has the
// report's title on top and its number at the foot, inside margins of at least half an inch.
#pragma once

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

class PageWriter {
public:
    PageWriter(QPrinter& printer, QPainter& painter, std::string title);

    double width() const { return area_.width(); }
    double bottom() const;
    double y() const { return y_; }
    QPainter& painter() { return painter_; }
    const QFont& body() const { return body_; }
    const QFont& bold() const { return bold_; }
    double lineHeight(const QFont& f) const;
    double pad() const { return lineHeight(body_) * 0.3; }
    double textWidth(const QString& s, const QFont& font) const;

    void newPage();
    // Ends the last page; before the painting ends.
    void finish();
    // Room for `height` more on this page, or a new page.
    void ensure(double height);
    void skip(double height) { y_ += height; }

    // A text over the full width, line by line, each line on the page it fits on.
    void text(const std::string& s, const QFont& font);
    void heading(const std::string& s, double points);
    void line(const std::string& s) { text(s, body_); }

    // A table: a heading row, the rows, and a totals row when given; a cell's text wraps inside
    // its cell. Columns take the width their texts need; where the page is too narrow for all,
    // the narrow columns stay whole and only the widest texts go on onto further lines.
    void table(const std::vector<std::string>& columns,
               const std::vector<std::vector<std::string>>& rows,
               const std::vector<std::string>& totals);
    // The same with rows handed over one at a time: `rows` hands each row in order to the
    // function it is given, and is asked twice (the columns' widths, then the drawing), so that
    // a long table is never copied whole.
    using Cells = std::vector<std::string_view>;
    using EachCells = std::function<void(const Cells&)>;
    void table(const std::vector<std::string>& columns,
               const std::function<void(const EachCells&)>& rows,
               const std::vector<std::string>& totals);

    // The lines of `s` in `lineWidth`: its own line breaks kept, broken at word boundaries, and
    // inside a word only where the word alone is wider than the line. At least one line.
    std::vector<QString> linesOf(const QString& s, const QFont& font, double lineWidth) const;
    // One line at `x`, `y` within `w`, aligned as asked.
    void drawLine(double x, double y, double w, const QString& line, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft);

private:
    void startPage();
    void columnWidths(const Cells& columns, const std::function<void(const EachCells&)>& rows,
                      const Cells& totals);
    void drawBand(const std::vector<std::vector<QString>>& cells, std::size_t k, const QFont& font);
    std::vector<std::vector<QString>> cellLines(const Cells& cells, const QFont& font,
                                                std::size_t& bands) const;
    void row(const Cells& cells, const QFont& font);
    void headingRow();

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
    TextSetter setter_;
};

} // namespace reportapp
