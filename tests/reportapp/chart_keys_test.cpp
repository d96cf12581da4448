// A chart's bars count reference rows, not names: officers, drugs and agencies of one name are
// different rows and keep a bar each, told apart beside their names by what a supervisor knows
// them by (an officer's badge number, a drug's unit value, an agency's ORI number), or by their
// row's ID where that does not tell them apart.
#include "report_fixture.h"

#include <algorithm>

namespace reportapp::testing {
namespace {

class ChartKeys : public ::testing::Test {
protected:
    ChartKeys() { data.fill(); }

    // Runs `macro` to a PDF and answers its file.
    std::filesystem::path print(const std::string& macro) {
        const auto pdf = data.folder / (macro + ".pdf");
        const RunResult r =
            runReports({data.file.string(), macro, "--pdf", pdf.string()}, data.folder);
        EXPECT_EQ(r.status, 0) << r.errors;
        return pdf;
    }

    std::int32_t officer(const std::string& name, const std::string& badge) {
        return data.one("TblOfficer", {data.dayton, s("Sgt"), badge, name, s("")});
    }

    // A case of the range, with an arrest by each of `officers` and the seizures `drugs`
    // (drug, quantity).
    void addCase(const std::vector<std::int32_t>& officers,
                 const std::vector<std::pair<std::int32_t, double>>& drugs = {}) {
        const std::string cad = "K-" + std::to_string(cads.size() + 1);
        const std::int32_t id = data.addCase(cad, "06/06/2022", data.rex, {"1", "0", "1", "0"},
                                             data.narcotics, data.dayton, "Lot");
        for (const std::int32_t o : officers)
            data.one("TblSuspectInfo",
                     {id, s("Roe"), s("Rick"), s(""), s(""), s(""), data.ohio, s(""), s("1"),
                      s("0"), s("1"), s("0"), o, dao::Value{}, dao::Value{}, s("")});
        for (const auto& [drug, quantity] : drugs)
            data.one("TblDrugInfo", {id, drug, quantity, dao::Value{}, 10.0, s("Bag")});
        cads.push_back(cad);
    }

    ReportDatabase data;
    std::vector<std::string> cads;
};

std::size_t wordCount(const std::vector<PdfWord>& words, const std::string& text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(words, [&](const PdfWord& w) { return w.text == text; }));
}

// Forty-five officers of one long name, one arrest each: forty-five bars, each beside its
// officer's name and badge number, and forty-five rows in the figures below.
TEST_F(ChartKeys, OfficersOfOneNameKeepABarEachBesideTheirBadgeNumbers) {
    for (int i = 1; i <= 45; ++i)
        addCase({officer("Sergeant Bartholomew Oppenheimer-Smythe", std::to_string(7000 + i))});
    data.handOff(cads, "06/01/2022", "06/30/2022");
    const std::vector<PdfWord> words = pdfWords(print("Run Arrests Chart"));
    EXPECT_EQ(wordCount(words, "Oppenheimer-Smythe"), 90u) << "a bar and a row for each officer";
    for (int i = 1; i <= 45; ++i)
        EXPECT_EQ(wordCount(words, std::to_string(7000 + i) + ")"), 2u) << "badge " << 7000 + i;
    EXPECT_EQ(wordCount(words, "45"), 2u) << "the total and the cases of the range only";
}

TEST_F(ChartKeys, RowsOfOneNameAreToldApartByWhatTellsThemApart) {
    const std::int32_t leeA = officer("Ann Lee", "12");
    const std::int32_t leeB = officer("Ann Lee", "13");
    const std::int32_t kimA = officer("Bo Kim", "9");
    const std::int32_t kimB = officer("Bo Kim", "9");
    const std::int32_t kimC = officer("Bo Kim", " ");
    const std::int32_t dunn = officer("Cy Dunn", "9");
    const std::int32_t mintA = data.one("TblDrugs", {s("Mint Leaf"), 100.0, s("grams")});
    const std::int32_t mintB = data.one("TblDrugs", {s("Mint Leaf"), 80.0, s("grams")});
    const std::int32_t mintC = data.one("TblDrugs", {s("Mint Leaf"), 80.0, s("grams")});
    const std::int32_t mintOunces = data.one("TblDrugs", {s("Mint Leaf"), 900.0, s("ounces")});
    addCase({leeA, leeB, kimA, kimB, kimC, dunn},
            {{mintA, 1.5}, {mintB, 2.0}, {mintC, 4.0}, {mintOunces, 8.0}});
    addCase({leeA, kimA}, {{mintA, 0.25}});
    data.handOff(cads, "06/01/2022", "06/30/2022");
    const auto id = [](std::int32_t n) { return std::to_string(n); };
    struct Chart {
        const char* macro;
        std::map<std::string, std::vector<std::string>> bars; // beside its bar, in the figures
    };
    const std::vector<Chart> charts{{"Run Arrests Chart",
                                     {{"Ann Lee (badge 12)", {"2", "2"}},
                                      {"Ann Lee (badge 13)", {"1", "1"}},
                                      {"Bo Kim (officer " + id(kimA) + ")", {"2", "2"}},
                                      {"Bo Kim (officer " + id(kimB) + ")", {"1", "1"}},
                                      {"Bo Kim (officer " + id(kimC) + ")", {"1", "1"}},
                                      {"Cy Dunn", {"1", "1"}},
                                      {"Total", {"8"}}}},
                                    {"Run Drugs Seized Chart",
                                     {{"Mint Leaf (unit value 100.00)", {"1.75", "1.75"}},
                                      {"Mint Leaf (drug " + id(mintB) + ")", {"2", "2"}},
                                      {"Mint Leaf (drug " + id(mintC) + ")", {"4", "4"}},
                                      {"Mint Leaf", {"8", "8"}}}}};
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.macro);
        const std::string text = pdfText(print(c.macro));
        for (const auto& [label, figures] : c.bars)
            EXPECT_EQ(figuresAfter(text, label), figures) << label << " in\n" << text;
    }
}

} // namespace
} // namespace reportapp::testing
