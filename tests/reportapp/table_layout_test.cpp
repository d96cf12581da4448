// The layout of a report's tables without a printer: tables of hostile widths (figures, bold
// headings and totals wider than the values, long texts beside short numbers) laid out on pages
// of every paper's width, each cell set as the page writer sets it, and checked as a reader
// sees the page: every word whole on one line that holds it, and a clear gap between one
// column's text and the next column's.
#include "reportapp/table_layout.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace reportapp {
namespace {

// Widths close to those of the report's 9 point fonts, in points: the bold face wider.
double widthOf(const QString& text, Face face) {
    const bool bold = face == Face::Bold;
    double w = 0;
    for (const QChar c : text) {
        if (c == QChar(' '))
            w += bold ? 3.13 : 2.86;
        else if (c.isDigit())
            w += bold ? 6.26 : 5.73;
        else if (c == QChar(',') || c == QChar('.'))
            w += bold ? 3.4 : 2.86;
        else if (c.isUpper())
            w += bold ? 7.5 : 6.8;
        else
            w += bold ? 6.0 : 5.2;
    }
    return w;
}

constexpr double kPad = 3.6;
// A reader tells two columns apart by more room than a word space: two spaces' width.
const double kColumnGap = 2 * widthOf(QStringLiteral(" "), Face::Body);

// The printable widths of the papers, half-inch margins off.
constexpr double kLetterPortrait = 540, kLetterLandscape = 720, kA5Portrait = 348,
                 kA5Landscape = 523;

struct Case {
    const char* name;
    double pageWidth;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> totals;
    TableLayout::Kind kind;
};

const std::string kLongPlace = "Glove box, inside a sunglasses case under the owner's manual";

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"drugs on A5",
         kA5Portrait,
         {"Drug", "Quantity", "Unit", "Value", "Location Found"},
         {{"Cocaine", "12.5", "g", "252.00", kLongPlace}, {"Heroin", "3", "g", "0.00", "Trunk"}},
         {"Total", "15.5 g", "", "252.00", ""},
         TableLayout::Kind::Columns},
        {"paraphernalia on A5",
         kA5Portrait,
         {"Type", "Quantity", "Value", "Location Found"},
         {{"Glass Pipe", "2", "850.00", "Center console under the cup holder insert"}},
         {"Total", "2", "850.00", ""},
         TableLayout::Kind::Columns},
        {"confiscated items on A5",
         kA5Portrait,
         {"Item", "Quantity", "Value"},
         {{"Digital scale with white powder residue in a black zippered pouch", "1",
           "1,234,567.89"}},
         {"Total", "1", "1,234,567.89"},
         TableLayout::Kind::Columns},
        {"bold totals wider than their values on A5",
         kA5Portrait,
         {"Item", "Quantity", "Value"},
         {{"Digital scale with white powder residue in a black zippered pouch", "617,283",
           "617,283.50"},
          {"Digital scale with white powder residue in a black zippered pouch", "617,284",
           "617,284.39"}},
         {"Total", "1,234,567", "1,234,567.89"},
         TableLayout::Kind::Columns},
        {"vehicles in landscape on A5",
         kA5Landscape,
         {"Year", "Make", "Model", "Color", "Body Style", "License", "State", "Plate Year", "VIN"},
         {{"2019", "Ford", "Explorer", "Silver", "SUV", "ABC1234", "Ohio", "2019",
           "1FMSK8DH5KGA12345"}},
         {},
         TableLayout::Kind::Columns},
        {"a location in landscape",
         kLetterLandscape,
         {"Common Name", "Address", "City", "State", "Zip Code"},
         {{"Riverside Industrial Park North Loading Dock and Rail Yard Warehouse",
           "Rear, Suite 1200, Building C", "Springfield", "Ohio", "45402"}},
         {},
         TableLayout::Kind::Columns},
        {"a location of the longest names in landscape on A5",
         kA5Landscape,
         {"Common Name", "Address", "City", "State", "Zip Code"},
         {{"RIVERSIDE INDUSTRIAL PARK NORTH LOADING DOCK WEST", "Rear, Suite 1200, Building C",
           "Springfield Township Heights", "Ohio", "45402"}},
         {},
         TableLayout::Kind::Columns},
        {"a location on A5",
         kA5Portrait,
         {"Common Name", "Address", "City", "State", "Zip Code"},
         {{"Riverside Industrial Park Warehouse", "Rear, Suite 1200, Building C", "Springfield",
           "Ohio", "45402"}},
         {},
         TableLayout::Kind::Columns},
        {"the drugs seized chart's figures",
         kLetterPortrait,
         {"Drug", "Quantity", "Unit", "Value"},
         {{"Methylenedioxymethamphetamine pressed tablets of assorted colours and stamps",
           "1,250.375", "tablets", "13,650,000.00"},
          {"Cocaine hydrochloride", "2.5", "grams", "362,509.09"}},
         {"Total", "1,250.375 tablets, 2.5 grams", "", "14,012,509.09"},
         TableLayout::Kind::Columns},
        {"a suspect on A5",
         kA5Portrait,
         {"Name", "Date of Birth", "Sex", "Drivers License", "Soc Sec", "Arrested",
          "Arresting Officer", "Statute Code", "Violation", "Citation"},
         {{"Garcia-Lopez, Maria T", "04/17/1988", "Female", "D1234567 (Ohio)", "123-45-6789", "Yes",
           "Lieutenant Maximilian Featherstonhaugh", "2925.11(C)(3)",
           "Possession of Drug Paraphernalia", "CIT-2024-000123"}},
         {},
         TableLayout::Kind::PairsOfTwo},
        {"a missing person in portrait",
         kLetterPortrait,
         {"Name", "Date of Birth", "Sex", "Race", "Height", "Weight", "Hair", "Eyes", "Last Seen",
          "Where", "Information"},
         {{"Whitfield-Barrington, Eleanor", "11/30/2001", "Female", "White", "5-10", "165",
           "Auburn", "Hazel", "03/01/2024", "Riverside Industrial Park North Loading Dock",
           "Seen wearing a green raincoat near pier 9, carrying a red umbrella"}},
         {},
         TableLayout::Kind::PairsOfTwo},
        {"the hit/miss figures on A5",
         kA5Portrait,
         {"Figure", "Count"},
         {{"Searches (the canine indicated)", "1,024"},
          {"Positive Indications with a Search Result", "812"},
          {"Percent Hits", "66.67 %"}},
         {},
         TableLayout::Kind::Columns},
    };
    return all;
}

Measures measures(double pageWidth) {
    return {widthOf, kPad, pageWidth};
}

std::vector<std::string> wordsOf(const QString& text) {
    std::vector<std::string> words;
    for (const QString& w : text.split(QChar(' '), Qt::SkipEmptyParts))
        words.push_back(w.toStdString());
    return words;
}

// Checks a line of cells set side by side from the page's left edge: each cell's words whole,
// in order, on lines no wider than the cell sets them in; each band's texts apart by a clear
// gap and inside the page.
void expectSetWhole(const std::vector<SetCell>& cells, const std::vector<std::string_view>& texts,
                    double pageWidth) {
    ASSERT_EQ(cells.size(), texts.size());
    double x = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const SetCell& c = cells[i];
        SCOPED_TRACE("cell " + std::string(texts[i]));
        std::vector<std::string> set;
        for (const QString& line : c.lines) {
            EXPECT_LE(widthOf(line, c.face), c.lineWidth + 1e-9) << line.toStdString();
            std::ranges::copy(wordsOf(line), std::back_inserter(set));
        }
        EXPECT_EQ(set, wordsOf(QString::fromUtf8(texts[i].data(), qsizetype(texts[i].size()))));
        x += c.width;
    }
    EXPECT_LE(x, pageWidth + 0.01);
    for (std::size_t band = 0; band < bandsOf(cells); ++band) {
        double left = 0, endOfText = -1;
        for (const SetCell& c : cells) {
            if (band < c.lines.size() && !c.lines[band].isEmpty()) {
                const double w = widthOf(c.lines[band], c.face);
                const double start = c.right ? left + c.lineWidth - w : left;
                EXPECT_GE(start, left - 1e-9) << c.lines[band].toStdString();
                if (endOfText >= 0) {
                    EXPECT_GE(start - endOfText, kColumnGap)
                        << c.lines[band].toStdString() << " touches the text before it";
                }
                endOfText = start + w;
            }
            left += c.width;
        }
    }
}

TEST(TableLayout, EveryWordIsWholeOnItsLineAndApartFromTheNextColumn) {
    for (const Case& t : cases()) {
        SCOPED_TRACE(t.name);
        const Measures m = measures(t.pageWidth);
        const Cells columns(t.columns.begin(), t.columns.end());
        const Cells totals(t.totals.begin(), t.totals.end());
        const Rows rows = [&](const EachCells& each) {
            for (const auto& r : t.rows)
                each(Cells(r.begin(), r.end()));
        };
        const TableLayout layout = layoutOf(columns, rows, totals, m);
        ASSERT_EQ(layout.kind, t.kind);
        if (layout.kind == TableLayout::Kind::Columns) {
            expectSetWhole(cellsOf(layout, columns, Face::Bold, m), columns, t.pageWidth);
            for (const auto& r : t.rows) {
                const Cells cells(r.begin(), r.end());
                expectSetWhole(cellsOf(layout, cells, Face::Body, m), cells, t.pageWidth);
            }
            if (!totals.empty())
                expectSetWhole(cellsOf(layout, totals, Face::Bold, m), totals, t.pageWidth);
            continue;
        }
        // A block's lines hold the pairs of label and value in the columns' order.
        for (const auto& r : t.rows) {
            const Cells cells(r.begin(), r.end());
            std::size_t column = 0;
            for (const std::vector<SetCell>& line :
                 blockOf(layout, t.columns, cells, Face::Body, m)) {
                std::vector<std::string_view> texts;
                for (std::size_t k = 0; k < line.size(); k += 2, ++column) {
                    ASSERT_LT(column, columns.size());
                    texts.insert(texts.end(), {columns[column], cells[column]});
                }
                expectSetWhole(line, texts, t.pageWidth);
            }
            EXPECT_EQ(column, columns.size());
        }
    }
}

// Numbers are set to the right of their columns; texts and columns that hold no value to the
// left.
TEST(TableLayout, NumberColumnsAreSetToTheRight) {
    const Case& drugs = cases().front();
    const Measures m = measures(drugs.pageWidth);
    const TableLayout layout = layoutOf(
        Cells(drugs.columns.begin(), drugs.columns.end()),
        [&](const EachCells& each) {
            for (const auto& r : drugs.rows)
                each(Cells(r.begin(), r.end()));
        },
        Cells(drugs.totals.begin(), drugs.totals.end()), m);
    EXPECT_EQ(layout.rightAligned, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(layout.rows, 2u);
}

// A tab is set as one space; a word longer than its line alone is broken where the line is full,
// and nothing else is.
TEST(TableLayout, TabsAreSpacesAndOnlyTooLongWordsBreak) {
    const auto width = [](const QString& s) { return widthOf(s, Face::Body); };
    EXPECT_EQ(linesOf(QStringLiteral("blue\tjeans"), 500, width),
              std::vector<QString>{QStringLiteral("blue jeans")});
    EXPECT_EQ(linesOf(QStringLiteral("a\tb c"), widthOf(QStringLiteral("a b"), Face::Body), width),
              (std::vector<QString>{QStringLiteral("a b"), QStringLiteral("c")}));
    const std::vector<QString> broken = linesOf(QStringLiteral("1FMSK8DH5KGA12345"), 40, width);
    ASSERT_GT(broken.size(), 1u);
    for (const QString& line : broken)
        EXPECT_LE(width(line), 40);
}

} // namespace
} // namespace reportapp
