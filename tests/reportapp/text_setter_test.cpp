// The text setter against the shaper: a line set from its characters' glyphs is as wide as the
// shaper makes it and lands in the PDF where the painter would have drawn it, on its own page,
// whatever its characters (Latin-1 signs, another script, marks, a tab, a soft hyphen).
#include "report_fixture.h"

#include "reportapp/page_writer.h"
#include "reportapp/text_setter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <filesystem>
#include <functional>

namespace reportapp::testing {
namespace {

namespace fs = std::filesystem;

// Built once by the function-local static and shared by both tests. The last entry is an empty
// QString, so a line of zero width is also checked.
const std::vector<QString>& lines() {
    static const std::vector<QString> all{
        QStringLiteral("CAD 2024-000123"),
        QStringLiteral("Miami-Dade Police Department"),
        QStringLiteral("$1,234,567.89"),
        QString::fromUtf8("Ñandú café señor ÀÉÎÕÜ ÿ ½ § °"),
        QStringLiteral("  two  spaces  "),
        QStringLiteral("office affluent"),
        QStringLiteral("AVATAR, Tower, WAVE, Yves"),
        QString::fromUtf8("שלום Shalom"),
        QString::fromUtf8("Jose\u0301 Marti\u0301"),
        QString::fromUtf8("soft\u00ADhyphen"),
        QStringLiteral("tab\there"),
        QString(),
    };
    return all;
}

TEST(TextSetter, LinesAreAsWideAsTheShaperMakesThem) {
    ReportDatabase scratch; // its folder
    // The metrics below are made against this same printer, so the setter and QFontMetricsF
    // measure in the same high-resolution device units.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((scratch.folder / "widths.pdf").string()));
    QPainter painter(&printer);
    TextSetter setter(printer, painter);
    QFont heading = plainFont(9, true);
    // Raising the bold copy to 14 points adds a second size, so widths are not checked at 9 points
    // only.
    heading.setPointSizeF(14);
    for (const QFont& font : {plainFont(9, false), plainFont(9, true), heading}) {
        const QFontMetricsF metrics(font, &printer);
        for (const QString& line : lines()) {
            SCOPED_TRACE(line.toStdString() + " in " + font.toString().toStdString());
            // Twice: the second time from the glyphs learned the first.
            EXPECT_NEAR(setter.width(line, font), metrics.horizontalAdvance(line), 0.02);
            EXPECT_NEAR(setter.width(line, font), metrics.horizontalAdvance(line), 0.02);
        }
        // Height depends on the font alone, so it is checked once per font, after all its lines.
        EXPECT_DOUBLE_EQ(setter.height(font), metrics.height());
    }
    painter.end();
}

// Draws the lines down two pages, each line by `draw` with the top of its line at a place.
void drawTwoPages(
    const fs::path& pdf,
    const std::function<void(QPainter&, QPrinter&, QPointF, const QString&, const QFont&)>& draw,
    const std::function<void(QPainter&)>& pageEnds) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    QPainter painter(&printer);
    // The font is picked by (i + page) % 2, so each line is regular on one page and bold on the
    // other.
    const QFont fonts[] = {plainFont(9, false), plainFont(9, true)};
    for (int page = 0; page < 2; ++page) {
        // pageEnds runs before newPage, so whatever a drawer still holds for the page is given out
        // before the page turns; it runs once more after the last page.
        if (page > 0) {
            pageEnds(painter);
            printer.newPage();
        }
        double y = 300;
        for (std::size_t i = 0; i < lines().size(); ++i) {
            draw(painter, printer, QPointF(200 + 100.0 * static_cast<double>(i % 3), y),
                 lines()[i] + QStringLiteral(" p%1").arg(page + 1), fonts[(i + page) % 2]);
            y += 250;
        }
    }
    pageEnds(painter);
    painter.end();
}

TEST(TextSetter, HeldLinesLandWhereThePainterWouldDrawThemOnTheirOwnPage) {
    ReportDatabase scratch; // its folder
    const fs::path bySetter = scratch.folder / "setter.pdf";
    const fs::path byPainter = scratch.folder / "painter.pdf";
    // The setter is made on the first draw, because the printer and painter exist only inside
    // drawTwoPages. It is kept out here so the page-end callback can reach it.
    std::unique_ptr<TextSetter> setter;
    drawTwoPages(
        bySetter,
        [&](QPainter& painter, QPrinter& printer, QPointF at, const QString& line,
            const QFont& font) {
            if (!setter)
                setter = std::make_unique<TextSetter>(printer, painter);
            setter->draw(at, line, font);
        },
        [&](QPainter&) { setter->endPage(); });
    drawTwoPages(
        byPainter,
        [](QPainter& painter, QPrinter& printer, QPointF at, const QString& line,
           const QFont& font) {
            painter.setFont(font);
            // drawText places its point on the baseline, so the ascent is added to turn the
            // top-of-line place into that baseline.
            painter.drawText(at + QPointF(0, QFontMetricsF(font, &printer).ascent()), line);
        },
        [](QPainter&) {});
    const std::vector<PdfWord> set = pdfWords(bySetter);
    const std::vector<PdfWord> drawn = pdfWords(byPainter);
    ASSERT_FALSE(drawn.empty());
    // Words are matched by index, so both PDFs must give the same words in the same order.
    ASSERT_EQ(set.size(), drawn.size());
    int onPageTwo = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i].text);
        EXPECT_EQ(set[i].text, drawn[i].text);
        EXPECT_EQ(set[i].page, drawn[i].page);
        EXPECT_NEAR(set[i].left, drawn[i].left, 0.05);
        EXPECT_NEAR(set[i].right, drawn[i].right, 0.05);
        EXPECT_NEAR(set[i].top, drawn[i].top, 0.05);
        // Every line ends in its page tag, even the empty one. So counting "p2" words counts the
        // lines set on page two, which must be all twelve.
        if (set[i].text == "p2")
            ++onPageTwo;
        // A page-one word is never "p2" and a page-two word never "p1", which shows no held line
        // landed on the wrong page.
        EXPECT_NE(set[i].text, drawn[i].page == 1 ? "p2" : "p1");
    }
    EXPECT_EQ(onPageTwo, static_cast<int>(lines().size()));
}

} // namespace
} // namespace reportapp::testing
