// Setting lines of text on a report's pages: their widths and their drawing, in each font.
// A line of plain Western text (Latin letters, digits, punctuation, Latin-1 signs) is set from
// its characters' glyphs, each learned once from the shaper, so that a report of thousands of
// lines shapes each character once, not each line; in a PDF, such lines are held and drawn at the
// end of their page, a run of glyphs per font. Any other line (another script, marks, controls,
// a character the font lacks) is measured and drawn by the shaper itself, as it comes.
// Kerning is off in the report's fonts, so both ways give a line the same width.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <deque>
#include <vector>

class QPainter;
class QPaintDevice;

namespace reportapp {

class TextSetter {
public:
    TextSetter(QPaintDevice& device, QPainter& painter);

    // The font's line height (ascent, descent and leading) on the device.
    double height(const QFont& font) const;
    // The width of a text on the device; a text of several lines is measured whole.
    double width(const QString& text, const QFont& font) const;
    // Draws one line, the top of its line at `topLeft`.
    void draw(QPointF topLeft, const QString& line, const QFont& font);
    // Draws the lines held for this page; before a new page and before the painting ends.
    void endPage();

private:
    // A character's glyph in the font's own face and its advance, letter spacing included.
    struct Glyph {
        enum class Kind : unsigned char { Unknown, Plain, Shaped } kind = Kind::Unknown;
        quint32 index = 0;
        double advance = 0;
    };
    struct Face {
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw; // the face of the font's own glyphs
        std::array<Glyph, 256> glyphs{};
        QHash<QString, double> shapedWidths;
        std::vector<quint32> heldGlyphs;
        std::vector<QPointF> heldPositions;
    };
    Face& face(const QFont& font) const;
    const Glyph& glyph(Face& f, QChar c) const;
    // Whether every character of `line` is set from its own glyph.
    bool plain(Face& f, const QString& line) const;

    QPaintDevice& device_;
    QPainter& painter_;
    bool holding_; // lines are held to the page's end (a PDF), else drawn at once
    mutable std::deque<Face> faces_;
};

} // namespace reportapp
