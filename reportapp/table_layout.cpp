// How a table and a text are laid out: see table_layout.h.
#include "reportapp/table_layout.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <numeric>

namespace reportapp {

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The least share of the width a column of long texts keeps, that they wrap into lines a reader
// can follow rather than run down the page.
constexpr double kTextShare = 0.2;

// The characters lines break at.
bool blank(QChar c) {
    return c == QChar(' ') || c == QChar('\t');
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

} // namespace

double widestWord(const QString& text, const std::function<double(const QString&)>& width) {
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

std::vector<QString> linesOf(const QString& s, double lineWidth,
                             const std::function<double(const QString&)>& width) {
    // A tab would be set as wide as the shaper's tab stops make it: a wide gap on paper.
    QString text = s;
    text.replace(QChar('\t'), QChar(' '));
    // Most texts are one short line: they need no layout.
    if (!text.contains(QChar('\n')) && !text.contains(QChar('\r')) && width(text) <= lineWidth)
        return {text};
    std::vector<QString> lines;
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
            const double wordWidth = width(word);
            if (!empty) {
                const double gapWidth = width(gap);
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
                const double pieceWidth = width(piece);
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

// The columns' widths: each column holds its longest word (of its heading, values and totals,
// each in the face it is set in) and the room its cells keep after their text; long texts take
// the room that is left, each at least a share of the width where it wants that much. Where the
// longest words do not fit side by side, the table is set as a block per row.
TableLayout layoutOf(const Cells& columns, const Rows& rows, const Cells& totals,
                     const Measures& m) {
    const std::size_t n = columns.size();
    // The widest word and the widest whole text of each column's heading, and of its values
    // and totals, as the texts alone measure.
    std::vector<double> headWord(n, 0), headWhole(n, 0), word(n, 0), whole(n, 0);
    std::vector<bool> number(n, true), any(n, false);
    const auto weigh = [&](std::string_view cell, Face face, double& wordWidth,
                           double& wholeWidth) {
        const QString text = q(cell);
        const double all = m.width(text, face);
        wholeWidth = std::max(wholeWidth, all);
        if (all <= wordWidth)
            return;
        // Words recur from row to row: each is measured once.
        wordWidth = std::max(wordWidth,
                             widestWord(text, [&](const QString& w) { return m.width(w, face); }));
    };
    for (std::size_t i = 0; i < n; ++i)
        weigh(columns[i], Face::Bold, headWord[i], headWhole[i]);
    TableLayout layout;
    rows([&](const Cells& r) {
        if (layout.rows < kShortTable)
            layout.opening.emplace_back(r.begin(), r.end());
        ++layout.rows;
        for (std::size_t i = 0; i < r.size() && i < n; ++i) {
            if (r[i].empty())
                continue;
            any[i] = true;
            if (number[i] && !isNumber(r[i]))
                number[i] = false;
            weigh(r[i], Face::Body, word[i], whole[i]);
        }
    });
    for (std::size_t i = 0; i < totals.size() && i < n; ++i)
        weigh(totals[i], Face::Bold, word[i], whole[i]);
    for (std::size_t i = 0; i < n; ++i)
        layout.rightAligned.push_back(any[i] && number[i]);

    // The width a text takes in a column: itself, the room its cell keeps after it as the
    // column is aligned, and a hair against rounding; never less than a column's least.
    const double least = m.pad * 4;
    const auto room = [&](double text, bool right) {
        return std::max(least, text + m.gap(right) + 1);
    };
    // A column wants its values and heading on one line; one of long texts wraps, keeping at
    // least a share of the width.
    const double share = m.pageWidth * kTextShare;
    const auto need = [&](double lower, double upper) {
        return std::max(lower, std::min(upper, share));
    };
    // Headings go on onto a second line before values do.
    std::vector<double> lower, upper, values;
    for (std::size_t i = 0; i < n; ++i) {
        const bool right = layout.rightAligned[i];
        const double l = room(std::max(headWord[i], word[i]), right);
        const double u = std::max(room(std::max(headWhole[i], whole[i]), right), l);
        lower.push_back(need(l, u));
        upper.push_back(u);
        values.push_back(std::max(room(whole[i], right), lower.back()));
    }
    if (auto widths = fit(lower, sum(upper) <= m.pageWidth ? upper : values, m.pageWidth)) {
        layout.widths = std::move(*widths);
        return layout;
    }
    // Blocks: labels and values, set to the left, the pairs of the even columns on the left, of
    // the odd ones on the right.
    std::array<double, 4> pairLower{least, least, least, least}, pairUpper = pairLower;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t side = (i % 2) * 2;
        pairLower[side] = std::max(pairLower[side], room(headWord[i], false));
        pairUpper[side] = std::max(pairUpper[side], room(headWhole[i], false));
        pairLower[side + 1] = std::max(pairLower[side + 1], room(word[i], false));
        pairUpper[side + 1] = std::max(pairUpper[side + 1], room(whole[i], false));
    }
    std::vector<double> l2, u2;
    for (std::size_t k = 0; k < 4; ++k) {
        l2.push_back(k % 2 ? need(pairLower[k], pairUpper[k]) : pairLower[k]);
        u2.push_back(std::max(pairUpper[k], pairLower[k]));
    }
    if (auto widths = fit(l2, u2, m.pageWidth)) {
        layout.kind = TableLayout::Kind::PairsOfTwo;
        layout.widths = std::move(*widths);
        return layout;
    }
    // One pair to a line: the labels whole where they fit, the values in the rest.
    layout.kind = TableLayout::Kind::PairsOfOne;
    const double label = std::min(std::max(pairUpper[0], pairUpper[2]), m.pageWidth / 2);
    layout.widths = {label, m.pageWidth - label};
    return layout;
}

namespace {

SetCell setCell(std::string_view text, Face face, bool right, double width, const Measures& m) {
    const double lineWidth = width - m.gap(right);
    return {linesOf(q(text), lineWidth, [&](const QString& s) { return m.width(s, face); }), face,
            right, width, lineWidth};
}

} // namespace

std::vector<SetCell> cellsOf(const TableLayout& layout, const Cells& cells, Face face,
                             const Measures& m) {
    std::vector<SetCell> out;
    for (std::size_t i = 0; i < cells.size() && i < layout.widths.size(); ++i) {
        const bool right = i < layout.rightAligned.size() && layout.rightAligned[i];
        out.push_back(setCell(cells[i], face, right, layout.widths[i], m));
    }
    return out;
}

// A value that would take more than two lines takes a line of its own (and the pair beside it
// another), as wide as the line is after the label.
std::vector<std::vector<SetCell>> blockOf(const TableLayout& layout,
                                          const std::vector<std::string>& columns,
                                          const Cells& cells, Face face, const Measures& m) {
    const bool two = layout.kind == TableLayout::Kind::PairsOfTwo;
    const std::vector<double>& w = layout.widths;
    const auto pair = [&](std::size_t i, double labelWidth, double valueWidth) {
        const std::string_view text = i < cells.size() ? cells[i] : "";
        return std::vector<SetCell>{setCell(columns[i], Face::Bold, false, labelWidth, m),
                                    setCell(text, face, false, valueWidth, m)};
    };
    std::vector<std::vector<SetCell>> lines;
    for (std::size_t i = 0; i < columns.size(); i += two ? 2 : 1) {
        std::vector<SetCell> line = pair(i, w[0], w[1]);
        if (two && i + 1 < columns.size()) {
            std::vector<SetCell> second = pair(i + 1, w[2], w[3]);
            if (line[1].lines.size() > 2 || second[1].lines.size() > 2) {
                lines.push_back(pair(i, w[0], m.pageWidth - w[0]));
                lines.push_back(pair(i + 1, w[0], m.pageWidth - w[0]));
                continue;
            }
            line.insert(line.end(), second.begin(), second.end());
        } else if (line[1].lines.size() > 2) {
            line = pair(i, w[0], m.pageWidth - w[0]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::size_t bandsOf(const std::vector<SetCell>& cells) {
    std::size_t bands = 1;
    for (const SetCell& c : cells)
        bands = std::max(bands, c.lines.size());
    return bands;
}

} // namespace reportapp
