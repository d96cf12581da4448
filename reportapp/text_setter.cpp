// Setting lines of text on a report's pages: see text_setter.h.
#include "reportapp/text_setter.h"

#include <QGlyphRun>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace reportapp {

namespace {

// The characters that may be set from their own glyphs: the printable ones of Latin-1 but the
// soft hyphen, which the shaper hides or shows by its place.
bool settable(char16_t c) {
    // These code points also index each face's 256-entry glyph table, so only values up to 0xFF
    // can pass as settable.
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF && c != 0xAD);
}

// A line laid out by the shaper alone: its width and its glyph runs.
struct Laid {
    double width = 0;
    QList<QGlyphRun> runs;
};

// The text is laid out as one unwrapped line; if no valid line results, the width stays 0 and
// there are no runs.
Laid layOut(const QString& text, const QFont& font, QPaintDevice& device) {
    QTextLayout layout(text, font, &device);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Laid laid;
    if (line.isValid()) {
        laid.width = line.horizontalAdvance();
        laid.runs = layout.glyphRuns();
    }
    return laid;
}

} // namespace

// Holding is decided once, from the painter's engine: only a PDF engine holds lines.
TextSetter::TextSetter(QPaintDevice& device, QPainter& painter)
    : device_(device), painter_(painter),
      holding_(painter.paintEngine() != nullptr &&
               painter.paintEngine()->type() == QPaintEngine::Pdf) {}

// Faces are found by comparing fonts one by one. They live in a deque, so references already
// handed out stay valid when a face is appended. If "x" does not lay out as one run, raw stays
// invalid and every character of that font is shaped.
TextSetter::Face& TextSetter::face(const QFont& font) const {
    for (Face& f : faces_)
        if (f.font == font)
            return f;
    Face& f = faces_.emplace_back(Face{font, QFontMetricsF(font, &device_), {}, {}, {}, {}, {}});
    // The font's own face is the one that sets a plain letter.
    const Laid x = layOut(QStringLiteral("x"), font, device_);
    if (x.runs.size() == 1)
        f.raw = x.runs.front().rawFont();
    return f;
}

// A glyph is marked Shaped before it is probed, so a failed probe is cached too. It becomes Plain
// only when the character lays out as a single glyph from the same raw face as "x", which keeps
// fallback-font glyphs out of the held runs.
const TextSetter::Glyph& TextSetter::glyph(Face& f, QChar c) const {
    static const Glyph shaped{Glyph::Kind::Shaped, 0, 0};
    const char16_t u = c.unicode();
    if (!settable(u) || !f.raw.isValid())
        return shaped;
    Glyph& g = f.glyphs[u];
    if (g.kind != Glyph::Kind::Unknown)
        return g;
    g.kind = Glyph::Kind::Shaped;
    const Laid laid = layOut(QString(c), f.font, device_);
    if (laid.runs.size() == 1 && laid.runs.front().glyphIndexes().size() == 1 &&
        laid.runs.front().rawFont() == f.raw) {
        g = Glyph{Glyph::Kind::Plain, laid.runs.front().glyphIndexes().front(), laid.width};
    }
    return g;
}

bool TextSetter::plain(Face& f, const QString& line) const {
    for (const QChar c : line)
        if (glyph(f, c).kind != Glyph::Kind::Plain)
            return false;
    return true;
}

double TextSetter::height(const QFont& font) const {
    return face(font).metrics.height();
}

// For plain text the width is the sum of cached advances, so "ab" measures advance(a) plus
// advance(b). At the first other character, the whole text is measured by the metrics and cached
// under that text.
double TextSetter::width(const QString& text, const QFont& font) const {
    Face& f = face(font);
    double w = 0;
    bool plainText = true;
    for (const QChar c : text) {
        const Glyph& g = glyph(f, c);
        if (g.kind != Glyph::Kind::Plain) {
            plainText = false;
            break;
        }
        w += g.advance;
    }
    if (plainText)
        return w;
    const auto known = f.shapedWidths.constFind(text);
    if (known != f.shapedWidths.cend())
        return *known;
    return *f.shapedWidths.insert(text, f.metrics.horizontalAdvance(text));
}

void TextSetter::draw(QPointF topLeft, const QString& line, const QFont& font) {
    Face& f = face(font);
    const QPointF baseline(topLeft.x(), topLeft.y() + f.metrics.ascent());
    if (!holding_ || !plain(f, line)) {
        painter_.setFont(font);
        painter_.drawText(baseline, line);
        return;
    }
    double x = baseline.x();
    for (const QChar c : line) {
        // Indexing by code point stays in range because a plain line passed settable for every
        // character.
        const Glyph& g = f.glyphs[c.unicode()];
        f.heldGlyphs.push_back(g.index);
        f.heldPositions.emplace_back(x, baseline.y());
        x += g.advance;
    }
}

void TextSetter::endPage() {
    for (Face& f : faces_) {
        if (f.heldGlyphs.empty())
            continue;
        QGlyphRun run;
        // Positions were held in page coordinates, so each face's run is drawn from the origin.
        // Clearing the lists leaves the next page empty.
        run.setRawFont(f.raw);
        run.setRawData(f.heldGlyphs.data(), f.heldPositions.data(),
                       static_cast<int>(f.heldGlyphs.size()));
        painter_.drawGlyphRun(QPointF(0, 0), run);
        f.heldGlyphs.clear();
        f.heldPositions.clear();
    }
}

} // namespace reportapp
