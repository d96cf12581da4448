// The report's pages as a supervisor reads them, checked on the words of the PDF and where they
// stand: table values never cut (dates, codes, SSNs, headings, hyphenated names stay one word;
// a long free text wraps across the page's width), quantities with the digits they have and
// number columns right-aligned, headings kept with their tables, every page naming what it
// belongs to with "Page N of M" and the date printed, figures labelled by what they count, and
// agencies that are missing or share a name told apart.
#include "report_fixture.h"

#include "reportapp/figures_text.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <set>

namespace reportapp::testing {
namespace {

// Today as the pages print it: "mm/dd/yyyy".
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

bool hasWord(const std::vector<PdfWord>& words, const std::string& text) {
    return std::ranges::any_of(words, [&](const PdfWord& w) { return w.text == text; });
}

std::vector<PdfWord> wordsNamed(const std::vector<PdfWord>& words, const std::string& text) {
    std::vector<PdfWord> found;
    std::ranges::copy_if(words, std::back_inserter(found),
                         [&](const PdfWord& w) { return w.text == text; });
    return found;
}

// The words of one page, by lines: each line the words whose tops lie within a point of each
// other, lines from the top, words from the left.
std::vector<std::vector<PdfWord>> linesOfPage(const std::vector<PdfWord>& words, int page) {
    std::vector<PdfWord> on;
    std::ranges::copy_if(words, std::back_inserter(on),
                         [&](const PdfWord& w) { return w.page == page; });
    std::ranges::sort(on, [](const PdfWord& a, const PdfWord& b) {
        return std::tie(a.top, a.left) < std::tie(b.top, b.left);
    });
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& w : on) {
        if (lines.empty() || w.top - lines.back().front().top > 1.0)
            lines.emplace_back();
        lines.back().push_back(w);
    }
    for (auto& line : lines)
        std::ranges::sort(line, {}, &PdfWord::left);
    return lines;
}

std::string joined(const std::vector<PdfWord>& line) {
    std::string text;
    for (const PdfWord& w : line)
        text += (text.empty() ? "" : " ") + w.text;
    return text;
}

int pageCount(const std::vector<PdfWord>& words) {
    int pages = 0;
    for (const PdfWord& w : words)
        pages = std::max(pages, w.page);
    return pages;
}

class Pages : public ::testing::Test {
protected:
    Pages() { data.fill(); }

    // Runs `macro` to a PDF, in portrait on Letter unless told, and answers its words.
    std::vector<PdfWord> print(const std::string& macro, const std::string& paper = "Letter",
                               const std::string& orientation = "portrait") {
        const auto pdf = data.folder / (macro + ".pdf");
        const RunResult r = runReports({data.file.string(), macro, "--pdf", pdf.string(), "--paper",
                                        paper, "--orientation", orientation},
                                       data.folder);
        EXPECT_EQ(r.status, 0) << r.errors;
        text = pdfText(pdf);
        return pdfWords(pdf);
    }

    // Every page says "Page N of M" and the date printed on its last line; every page after the
    // first says on its first line what it belongs to, as `belongs` answers for the page.
    void expectPageHeadsAndFeet(const std::vector<PdfWord>& words,
                                const std::function<std::string(int)>& belongs) {
        const int pages = pageCount(words);
        ASSERT_GT(pages, 1);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const auto lines = linesOfPage(words, page);
            ASSERT_GE(lines.size(), 3u);
            const std::string foot = joined(lines.back());
            EXPECT_NE(foot.find("Page " + std::to_string(page) + " of " + std::to_string(pages)),
                      std::string::npos)
                << foot;
            EXPECT_NE(foot.find(today()), std::string::npos) << foot;
            if (page > 1) {
                const std::string head = joined(lines.front());
                EXPECT_NE(head.find(belongs(page)), std::string::npos) << head;
            }
        }
    }

    ReportDatabase data;
    std::string text; // the PDF's text of the last run, its layout kept
};

// A suspect of hostile lengths in portrait: every value and heading stays one word, and a
// missing person's long information wraps across the page instead of down it.
TEST_F(Pages, TableValuesAreNeverCutInPortrait) {
    const std::string officerName = "Lieutenant Maximilian Featherstonhaugh";
    ASSERT_EQ(officerName.size(), 38u);
    const std::int32_t officer =
        data.one("TblOfficer", {data.dayton, s("Lt"), s("77"), officerName, s("pw")});
    const std::int32_t statute =
        data.one("TblViolations", {s("2925.11(C)(3)"), s("Possession of Drug Paraphernalia")});
    const std::int32_t id = data.addCase("P-1", "03/02/2024", data.rex, {"1", "0", "1", "0"},
                                         data.narcotics, data.dayton, "Lot P");
    data.one("TblSuspectInfo", {id, s("Garcia-Lopez"), s("Maria-Elena"), s("T"), s("04/17/1988"),
                                s("D1234567-OH"), data.ohio, s("123-45-6789"), s("0"), s("1"),
                                s("1"), s("0"), officer, statute, statute, s("CIT-2024-000123")});
    std::string information;
    for (int i = 0; information.size() < 400; ++i)
        information += (i ? " " : "") + std::string("seen wearing a green raincoat near pier ") +
                       std::to_string(i);
    information.resize(400);
    data.one("TblMissingPersonInfo",
             {id, s("Whitfield-Barrington"), s("Eleanor"), s(""), s("11/30/2001"), s("0"), s("1"),
              s("White"), s("5-10"), std::int32_t{165}, data.ohio, data.ohio, s("03/01/2024"),
              s("Riverside Industrial Park North Loading Dock"), information});
    data.handOff({"P-1"});
    const std::vector<PdfWord> words = print("Run Field Report");
    ASSERT_FALSE(words.empty());
    for (const char* whole : {"04/17/1988",    "123-45-6789",
                              "Female",        "Garcia-Lopez,",
                              "Maria-Elena",   "D1234567-OH",
                              "Arrested",      "Arresting",
                              "Statute",       "Code",
                              "Violation",     "Citation",
                              "2925.11(C)(3)", "CIT-2024-000123",
                              "Maximilian",    "Featherstonhaugh",
                              "Paraphernalia", "11/30/2001",
                              "03/01/2024",    "Whitfield-Barrington,",
                              "Information",   "Riverside",
                              "Industrial"})
        EXPECT_TRUE(hasWord(words, whole)) << whole << " is cut or missing\n" << text;
    // The information's words, in order, on a few lines as wide as a good part of the page.
    std::vector<PdfWord> info;
    const auto start =
        std::ranges::find_if(words, [](const PdfWord& w) { return w.text == "seen"; });
    ASSERT_NE(start, words.end()) << text;
    std::string read;
    for (auto w = start; w != words.end() && read.size() < information.size(); ++w) {
        read += (read.empty() ? "" : " ") + w->text;
        info.push_back(*w);
    }
    EXPECT_EQ(read, information);
    std::set<std::pair<int, long>> lines;
    double left = 1e9, right = 0;
    for (const PdfWord& w : info) {
        lines.insert({w.page, std::lround(w.top)});
        left = std::min(left, w.left);
        right = std::max(right, w.right);
    }
    EXPECT_LE(lines.size(), 10u) << "the information runs down the page\n" << text;
    EXPECT_GE(right - left, (info.front().pageWidth - 72) / 2) << text;
}

// Quantities print with the digits they have, money with two decimals, both with thousands
// separated; number columns are right-aligned with their totals under them.
TEST_F(Pages, NumbersPrintAsStoredAndLineUpOnTheRight) {
    const std::int32_t salt = data.one("TblDrugs", {s("Rock Salt"), 10.0, s("grams")});
    const std::int32_t id = data.addCase("N-1", "04/04/2021", data.rex, {"1", "0", "1", "0"},
                                         data.narcotics, data.dayton, "Lot N");
    data.add("TblDrugInfo", {{id, salt, 1234567.5, dao::Value{}, 1234.5, s("Trunk")},
                             {id, salt, 12402.679, dao::Value{}, 20.25, s("Seat")}});
    data.handOff({"N-1"}, "04/01/2021", "04/30/2021");
    const std::vector<PdfWord> report = print("Run Field Report");
    for (const char* figure :
         {"1,234,567.5", "12,402.679", "1,246,970.179", "1,234.50", "20.25", "1,254.75"})
        EXPECT_TRUE(hasWord(report, figure)) << figure << "\n" << text;
    const auto rightOf = [&](const std::vector<PdfWord>& words, const char* figure) {
        const auto found = wordsNamed(words, figure);
        return found.empty() ? -1.0 : found.front().right;
    };
    EXPECT_NEAR(rightOf(report, "1,234,567.5"), rightOf(report, "12,402.679"), 0.6) << text;
    EXPECT_NEAR(rightOf(report, "1,234.50"), rightOf(report, "20.25"), 0.6) << text;
    EXPECT_NEAR(rightOf(report, "1,234.50"), rightOf(report, "1,254.75"), 0.6) << text;
    EXPECT_EQ(text.find("e+"), std::string::npos) << text;

    const std::vector<PdfWord> chart = print("Run Drugs Seized Chart");
    EXPECT_EQ(wordsNamed(chart, "1,246,970.179").size(), 3u)
        << "beside the bar, its row, the total\n"
        << text;
    EXPECT_TRUE(hasWord(chart, "1,254.75")) << text;
    EXPECT_EQ(text.find("e+"), std::string::npos) << text;
    EXPECT_NE(text.find("1,246,970.179 grams"), std::string::npos) << text;
}

// A section heading never stands alone at a page's foot, whatever the rows before it; every page
// of a long field report names its case, and says its number and the date printed.
TEST_F(Pages, HeadingsKeepTheirTablesAndEveryPageSaysWhatItBelongsTo) {
    const std::int32_t salt = data.one("TblDrugs", {s("Rock Salt"), 10.0, s("grams")});
    std::vector<std::string> cads;
    std::vector<Row> drugs, conditions;
    const std::int32_t cold = data.one("TblTemperature", {s("Freezing")});
    for (int i = 0; i < 60; ++i) {
        cads.push_back("K-" + std::to_string(100 + i));
        const std::int32_t id =
            data.addCase(cads.back(), "05/05/2021", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                         data.dayton, "Lot");
        for (int k = 0; k < 20 + i; ++k)
            drugs.push_back({id, salt, 1.0 + k, dao::Value{}, 1.0, s("Bag")});
        conditions.push_back({id, cold});
    }
    data.add("TblDrugInfo", drugs);
    data.add("TblTemperatureInfo", conditions);
    data.handOff(cads);
    const std::vector<PdfWord> words = print("Run Field Report");
    const int pages = pageCount(words);
    ASSERT_GT(pages, 60);
    // Headings are set larger than the rows.
    std::vector<double> heights;
    for (const PdfWord& w : words)
        heights.push_back(w.bottom - w.top);
    std::ranges::nth_element(heights, heights.begin() + static_cast<long>(heights.size() / 2));
    const double body = heights[heights.size() / 2];
    const std::set<std::string> titles{"Activities", "Assisting",  "Location",
                                       "Drugs",      "Conditions", "Narrative"};
    int headings = 0;
    std::map<int, std::string> caseOfPage;
    std::string current;
    for (int page = 1; page <= pages; ++page) {
        const auto lines = linesOfPage(words, page);
        for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
            const PdfWord& first = lines[k].front();
            if (first.text == "Case" && lines[k].size() == 2)
                current = lines[k][1].text;
            if (!titles.contains(first.text) || first.bottom - first.top < body * 1.1)
                continue;
            ++headings;
            // Its column headings and first row follow on its page, above the foot.
            EXPECT_GE(lines.size() - 1 - (k + 1), 2u)
                << first.text << " alone at the foot of page " << page;
        }
        caseOfPage[page] = current;
    }
    EXPECT_GE(headings, 60 * 4);
    expectPageHeadsAndFeet(words, [&](int page) { return "Case " + caseOfPage[page]; });
}

// The activity report's and a chart's pages after the first name the range and the canine.
TEST_F(Pages, RangePagesNameTheRangeAndTheCanine) {
    std::vector<std::string> cads;
    for (int i = 0; i < 150; ++i) {
        const std::string n = std::to_string(1000 + i);
        const std::int32_t agency = data.one("TblAgency", {"Agency " + n, "ORI" + n});
        cads.push_back("R-" + n);
        data.addCase(cads.back(), "06/06/2022", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                     agency, "Lot");
    }
    data.handOff(cads, "06/01/2022", "06/30/2022");
    for (const char* macro : {"Run Summary Report", "Run Activity Chart"}) {
        SCOPED_TRACE(macro);
        const std::vector<PdfWord> words = print(macro);
        expectPageHeadsAndFeet(words,
                               [](int) { return "From 06/01/2022 to 06/30/2022 Canine: Rex"; });
    }
}

// The summary's two counts of positive indications say what each counts; the share of hits
// prints as a plain percentage; a range without cases says so.
TEST_F(Pages, SummaryFiguresSayWhatTheyCount) {
    struct Case {
        const char* cad;
        std::array<const char*, 4> flags;
    };
    // Five positive indications, one without a search result; two hits, two misses.
    const std::vector<Case> cases{{"L-1", {"1", "0", "1", "0"}},
                                  {"L-2", {"1", "0", "1", "0"}},
                                  {"L-3", {"1", "0", "0", "1"}},
                                  {"L-4", {"1", "0", "0", "1"}},
                                  {"L-5", {"1", "0", "", ""}}};
    std::vector<std::string> cads;
    for (const Case& c : cases) {
        data.addCase(c.cad, "07/07/2022", data.rex, c.flags, data.narcotics, data.dayton, "Lot");
        cads.push_back(c.cad);
    }
    data.handOff(cads, "07/01/2022", "07/31/2022");
    print("Run Summary Report");
    EXPECT_EQ(figuresAfter(text, "Positive Indications"), std::vector<std::string>{})
        << "one label for two figures\n"
        << text;
    EXPECT_EQ(figuresAfter(text, "Positive Indications (all cases)"), std::vector<std::string>{"5"})
        << text;
    EXPECT_EQ(figuresAfter(text, "Positive Indications with a Search Result"),
              std::vector<std::string>{"4"})
        << text;
    struct Share {
        std::vector<std::string> cads;
        const char* printed;
    };
    for (const Share& share : std::vector<Share>{{cads, "50 %"},
                                                 {{"L-1", "L-2"}, "100 %"},
                                                 {{"L-1", "L-2", "L-3"}, "66.67 %"},
                                                 {{"L-3"}, "0 %"}}) {
        data.handOff(share.cads, "07/01/2022", "07/31/2022");
        print("Run Summary Report");
        std::istringstream lines(text);
        std::string percent;
        for (std::string line; std::getline(lines, line);)
            if (line.find("Percent Hits") != std::string::npos)
                percent = line;
        // The extraction may join a figure and its sign: blanks are not compared.
        std::erase(percent, ' ');
        EXPECT_TRUE(percent.ends_with(
            std::string(share.printed).erase(std::string(share.printed).find(' '), 1)))
            << percent;
        EXPECT_EQ(percent.find(".%"), std::string::npos) << percent;
    }

    data.handOff(cads, "01/01/1990", "01/31/1990");
    const std::vector<PdfWord> empty = print("Run Summary Report");
    EXPECT_NE(text.find("No cases in this range."), std::string::npos) << text;
    EXPECT_FALSE(hasWord(empty, "CAD")) << "an empty table\n" << text;
}

// An agency ID without its row is named for what it is; agencies of one name keep their own bars,
// told apart on the page.
TEST_F(Pages, AgenciesMissingOrOfOneNameAreToldApart) {
    const std::int32_t metroA = data.one("TblAgency", {s("Metro Unit"), s("ORI7")});
    const std::int32_t metroB = data.one("TblAgency", {s("Metro Unit"), s("ORI8")});
    const std::int32_t a = data.addCase("G-1", "08/01/2022", data.rex, {"1", "0", "1", "0"},
                                        data.narcotics, metroA, "Lot");
    data.addCase("G-2", "08/02/2022", data.rex, {"1", "0", "1", "0"}, data.narcotics, metroB,
                 "Lot");
    data.one("TblAgencyInfo", {a, std::int32_t{999}});
    data.handOff({"G-1", "G-2"}, "08/01/2022", "08/31/2022");
    print("Run Activity Chart");
    const std::map<std::string, std::vector<std::string>> bars{
        {"(agency 999, not in the table)", {"1", "1"}},
        {"Metro Unit (ORI7)", {"1", "1"}},
        {"Metro Unit (ORI8)", {"1", "1"}},
        {"Total", {"3"}}};
    for (const auto& [label, figures] : bars)
        EXPECT_EQ(figuresAfter(text, label), figures) << label << " in\n" << text;

    data.handOff({"G-1"});
    print("Run Field Report");
    EXPECT_NE(text.find("(agency 999, not in the table)"), std::string::npos) << text;
}

// The word nearest to the left of `word` on its line, if any.
std::optional<PdfWord> leftNeighbour(const std::vector<PdfWord>& words, const PdfWord& word) {
    std::optional<PdfWord> nearest;
    for (const PdfWord& w : words)
        if (w.page == word.page && std::abs(w.top - word.top) < 2 && w.left < word.left &&
            (!nearest || w.left > nearest->left))
            nearest = w;
    return nearest;
}

// A column's text stands apart from the text before it by more than a word space.
constexpr double kColumnGap = 5;

// A case with figures, headings and totals that fill their columns, long texts beside them, and
// a tab in a value and in the narrative, printed on every paper: every figure, heading and
// total whole on one line, every column's text apart from the text before it, and a tab as wide
// as a space.
TEST_F(Pages, FiguresHeadingsAndTotalsAreWholeAndApartOnEveryPaper) {
    const std::int32_t cocaine = data.one("TblDrugs", {s("Cocaine Base"), 100.0, s("g")});
    const std::int32_t heroin = data.one("TblDrugs", {s("Tar Heroin"), 50.0, s("g")});
    const std::int32_t pipe = data.one("TblParaphernalia", {s("Glass Pipe"), 5.0, s("each")});
    const std::int32_t ford = data.one("TblMake", {s("Ford")});
    const std::int32_t explorer = data.one("TblModel", {s("Explorer")});
    const std::int32_t silver = data.one("TblColors", {s("Silver")});
    const std::int32_t suv = data.one("TblBodyStyle", {s("SUV")});
    const std::int32_t id = data.addCase("W-1", "03/02/2024", data.rex, {"1", "0", "1", "0"},
                                         data.narcotics, data.dayton, "Lot W");
    // Long texts, up to what their columns hold, leave the columns beside them no more room than
    // they ask for, on every paper.
    data.one("TblLocationInfo", {id, s("RIVERSIDE INDUSTRIAL PARK NORTH LOADING DOCK WEST"),
                                 s("Rear"), s("Suite 1200"), s("Building C"),
                                 s("Springfield Township Heights"), data.ohio, s("45402")});
    data.one("TblVehicleInfo", {id, s("2019"), ford, explorer, silver, suv, s("ABC1234"), data.ohio,
                                s("2019"), s("1FMSK8DH5KGA12345")});
    data.add("TblDrugInfo",
             {{id, cocaine, 12.5, dao::Value{}, 252.0,
               s("Glove box, inside a sunglasses case under the owner's manual, wrapped in foil "
                 "and taped under the passenger seat rail")},
              {id, heroin, 3.0, dao::Value{}, 0.0, s("Trunk")}});
    data.one("TblParaphernaliaInfo",
             {id, pipe, std::int32_t{2}, 850.0,
              s("Center console under the cup holder insert, in a black zippered pouch beside "
                "a roll of small plastic bags")});
    data.one("TblConfiscatedInfo",
             {id,
              s("Digital scale with white powder residue in a black zippered pouch, two phones and "
                "a notebook"),
              std::int32_t{1}, 1234567.89});
    data.one("TblMissingPersonInfo",
             {id, s("Smith"), s("Anna"), s(""), s("05/06/1990"), s("0"), s("1"), s("White"),
              s("5-6"), std::int32_t{130}, silver, silver, s("01/14/2020"), s("Miller Park"),
              s("Red coat, blue\tjeans")});
    data.one("tblNarrativeInfo",
             {id, s("Rex alerted on the driver side door.\tDispatch notified.")});
    data.handOff({"W-1"});
    const std::map<std::string, std::size_t> whole{
        {"252.00", 2},      {"0.00", 1},     {"850.00", 2},   {"1,234,567.89", 2},
        {"2019", 2},        {"Year", 2},     {"Quantity", 3}, {"Value", 3},
        {"Springfield", 1}, {"Building", 1}, {"1200,", 1}};
    const std::vector<std::string> startingCells{
        "Springfield", "Ohio",   "45402", "Explorer", "Silver",  "SUV",    "ABC1234",
        "Glove",       "Center", "Trunk", "252.00",   "0.00",    "850.00", "1,234,567.89",
        "City",        "State",  "Unit",  "Value",    "Quantity"};
    for (const char* paper : {"Letter", "A5"}) {
        for (const char* orientation : {"portrait", "landscape"}) {
            SCOPED_TRACE(std::string(paper) + " " + orientation);
            const std::vector<PdfWord> words = print("Run Field Report", paper, orientation);
            ASSERT_FALSE(words.empty());
            for (const auto& [word, count] : whole)
                EXPECT_EQ(wordsNamed(words, word).size(), count) << word << " is cut or missing\n"
                                                                 << text;
            for (const std::string& start : startingCells) {
                for (const PdfWord& w : wordsNamed(words, start)) {
                    const std::optional<PdfWord> before = leftNeighbour(words, w);
                    if (before) {
                        EXPECT_GE(w.left - before->right, kColumnGap)
                            << before->text << " touches " << w.text << " on page " << w.page
                            << "\n"
                            << text;
                    }
                }
            }
            for (const char* after : {"jeans", "Dispatch"}) {
                const auto found = wordsNamed(words, after);
                EXPECT_EQ(found.size(), 1u) << after << "\n" << text;
                const std::optional<PdfWord> before =
                    found.empty() ? std::nullopt : leftNeighbour(words, found.front());
                EXPECT_TRUE(before && found.front().left - before->right < 4)
                    << "a tab before " << after << " is a wide gap\n"
                    << text;
            }
        }
    }
}

// The drugs seized chart of many long names in many units keeps its figures, their totals and
// the names' long words whole.
TEST_F(Pages, ChartFiguresAndTotalsAreWhole) {
    const std::int32_t id = data.addCase("D-1", "04/04/2021", data.rex, {"1", "0", "1", "0"},
                                         data.narcotics, data.dayton, "Lot D");
    const char* units[] = {"grams",   "kilograms", "ounces", "pounds",
                           "tablets", "doses",     "each",   "milliliters"};
    std::vector<Row> seized;
    for (int i = 0; i < 40; ++i) {
        const std::string name =
            "Methylenedioxymethamphetamine pressed tablet " + std::to_string(100 + i);
        const std::int32_t drug = data.one("TblDrugs", {name, 1.0, s(units[i % 8])});
        seized.push_back({id, drug, 1250.375, dao::Value{}, i ? 350000.0 : 362509.09, s("Bag")});
    }
    data.add("TblDrugInfo", seized);
    data.handOff({"D-1"}, "04/01/2021", "04/30/2021");
    for (const char* paper : {"Letter", "A5"}) {
        SCOPED_TRACE(paper);
        const std::vector<PdfWord> words = print("Run Drugs Seized Chart", paper);
        EXPECT_EQ(wordsNamed(words, "14,012,509.09").size(), 1u) << text;
        EXPECT_EQ(wordsNamed(words, "350,000.00").size(), 39u) << text;
        EXPECT_EQ(wordsNamed(words, "1,250.375").size(), 80u) << "beside the bars and in the rows\n"
                                                              << text;
        EXPECT_EQ(wordsNamed(words, "6,251.875").size(), 8u) << "the total of each unit\n" << text;
        EXPECT_EQ(wordsNamed(words, "Methylenedioxymethamphetamine").size(), 80u)
            << "each name's longest word whole, beside its bar and in its row\n"
            << text;
    }
}

// Where a table starts near a page's foot, a table of a few rows goes whole onto the next page
// and a longer one leaves its heading with two rows or more, never with one or none.
TEST_F(Pages, ShortTablesStayWholeAndLongOnesKeepTwoRowsUnderTheirHeading) {
    // The activity report's totals and hit/miss figures, after ever more cases.
    std::vector<std::string> cads;
    for (int i = 0; i < 50; ++i) {
        cads.push_back("T-" + std::to_string(100 + i));
        data.addCase(cads.back(), "06/06/2022", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                     data.dayton, "Lot");
    }
    for (std::size_t n = 20; n <= cads.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " cases");
        data.handOff(std::vector<std::string>(cads.begin(), cads.begin() + long(n)), "06/01/2022",
                     "06/30/2022");
        const std::vector<PdfWord> words = print("Run Summary Report", "Letter", "landscape");
        // The page of the `nth` word `word`, 0 when there is none.
        const auto pageOf = [&](const char* word, std::size_t nth = 0) {
            const auto found = wordsNamed(words, word);
            return nth < found.size() ? found[nth].page : 0;
        };
        // The totals from their heading to "Negative Searches", the second of three.
        EXPECT_EQ(pageOf("Totals"), pageOf("Searches", 1)) << text;
        EXPECT_EQ(pageOf("Hit"), pageOf("Percent")) << text;
    }

    // The field report's agencies (ten rows) after ever more activities.
    std::vector<std::int32_t> agencies;
    for (int k = 0; k < 10; ++k)
        agencies.push_back(
            data.one("TblAgency", {"Metro Unit " + std::to_string(k), "ORM" + std::to_string(k)}));
    std::vector<std::string> field;
    std::vector<Row> activities, assists;
    for (int i = 0; i < 50; ++i) {
        field.push_back("A-" + std::to_string(100 + i));
        const std::int32_t id =
            data.addCase(field.back(), "07/07/2022", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                         agencies[0], "Lot");
        for (int k = 0; k < i; ++k)
            activities.push_back({id, data.tracking});
        for (std::size_t k = 1; k < agencies.size(); ++k)
            assists.push_back({id, agencies[k]});
    }
    data.add("TblActivityInfo", activities);
    data.add("TblAgencyInfo", assists);
    data.handOff(field);
    const std::vector<PdfWord> words = print("Run Field Report");
    int headings = 0;
    for (int page = 1; page <= pageCount(words); ++page) {
        const auto lines = linesOfPage(words, page);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].front().text != "Assisting")
                continue;
            ++headings;
            const auto rows = std::ranges::count_if(
                lines.begin() + long(k) + 1, lines.end(),
                [](const std::vector<PdfWord>& l) { return l.front().text == "Metro"; });
            EXPECT_GE(rows, 2) << "page " << page;
        }
    }
    EXPECT_EQ(headings, 50);
}

// Figures as printed, beside the values stored.
TEST(FigureTexts, QuantitiesKeepTheirDigitsAndSumsTheirAddendsDecimals) {
    struct Case {
        double stored;
        const char* printed;
    };
    for (const Case& c : std::vector<Case>{{12402.679, "12,402.679"},
                                           {1234567.5, "1,234,567.5"},
                                           {3, "3"},
                                           {0.1, "0.1"},
                                           {-1234.25, "-1,234.25"},
                                           {123456789012.0, "123,456,789,012"},
                                           {0.000125, "0.000125"},
                                           {0, "0"}})
        EXPECT_EQ(reportapp::number(c.stored), c.printed) << c.stored;
    EXPECT_EQ(reportapp::money(1234567.5), "1,234,567.50");
    EXPECT_EQ(reportapp::money(-0.5), "-0.50");
    reportapp::Quantity sum;
    for (double v : {0.1, 0.2})
        sum.add(v);
    EXPECT_EQ(sum.text(), "0.3") << "the rounding of the additions never shows";
    reportapp::Quantity many;
    for (int i = 0; i < 100000; ++i)
        many.add(0.1);
    EXPECT_EQ(many.text(), "10,000");
    reportapp::Quantity mixed(1234567.5);
    mixed.add(12402.679);
    EXPECT_EQ(mixed.text(), "1,246,970.179");
}

} // namespace
} // namespace reportapp::testing
