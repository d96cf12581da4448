// A chart of horizontal bars: see bar_chart.h.
#include "reportapp/bar_chart.h"

#include "reportapp/table_layout.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace reportapp {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr double kCaptionPoints = 11;

} // namespace

void drawBars(PageWriter& w, const std::string& caption, const std::vector<Bar>& bars) {
    const QFont& font = w.body();
    const double h = w.lineHeight(font);
    // The gap between bands is 0.35 line heights, split above and below each name.
    const double gap = h * 0.35;
    const auto width = [&](const QString& text) { return w.textWidth(text, font); };
    // One pass finds the widest name, the widest single word, the widest figure text and the
    // highest value.
    double names = 0, words = 0, figures = 0, highest = 0;
    for (const Bar& b : bars) {
        names = std::max(names, width(q(b.name)));
        words = std::max(words, widestWord(q(b.name), width));
        figures = std::max(figures, width(q(b.value.text())));
        highest = std::max(highest, b.value.value());
    }
    // The names' column, at most two fifths of the width, but as wide as the names' longest word
    // where three fifths hold it, so that a name wraps at its spaces only; the bars start where
    // it ends.
    const double axis = std::max(std::min(names, w.width() * 0.4 - w.pad() * 2),
                                 std::min(words, w.width() * 0.6 - w.pad() * 2)) +
                        w.pad() * 2;
    // This is the room left for the bars after the name column, the figure column and the padding.
    // It is clamped at 0 on narrow pages.
    const double room = std::max(0.0, w.width() - axis - figures - w.pad() * 2);

    // partTop is where the chart's part on the current page begins, so endPart draws the axis only
    // down this page.
    double partTop = 0;
    const auto startPart = [&] {
        QFont captionFont = w.bold();
        captionFont.setPointSizeF(kCaptionPoints);
        // Room is reserved for the caption plus one band, so a caption is never left alone at the
        // foot of a page.
        w.ensure(w.lineHeight(captionFont) * 1.4 + h + gap);
        w.heading(caption, kCaptionPoints);
        w.skip(gap);
        partTop = w.y();
    };
    const auto endPart = [&] { w.rule(QPointF(axis, partTop), QPointF(axis, w.y())); };
    startPart();
    for (const Bar& b : bars) {
        const std::vector<QString> lines = w.linesOf(q(b.name), font, axis - w.pad() * 2);
        // A name wrapped onto 2 lines gets a band of 2h plus the gap.
        const double band = h * static_cast<double>(lines.size()) + gap;
        // A band that would cross the bottom closes this page's axis, then starts the next page
        // with the caption again.
        if (w.y() + band > w.bottom()) {
            endPart();
            w.newPage();
            startPart();
        }
        const double top = w.y();
        for (std::size_t k = 0; k < lines.size(); ++k)
            w.drawLine(0, top + gap / 2 + h * static_cast<double>(k), axis - w.pad(), lines[k],
                       font, Qt::AlignRight);
        // Lengths are scaled against the highest value. With room 300 and highest 50, a value of
        // 20 draws 120. Negative values draw nothing, and if the highest is not above 0 every bar
        // is empty.
        const double length = highest > 0 ? room * std::max(0.0, b.value.value()) / highest : 0;
        const double thickness = h * 0.8;
        // Each bar is 0.8 line heights thick and centred in its band.
        w.fill(QRectF(axis, top + (band - thickness) / 2, length, thickness), QColor(70, 130, 180));
        w.drawLine(axis + length + w.pad(), top + (band - h) / 2, figures + w.pad(),
                   q(b.value.text()), font);
        w.skip(band);
    }
    endPart();
    // A blank line follows the chart.
    w.skip(h);
}

} // namespace reportapp
