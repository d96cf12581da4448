// The report program's figures under a user's locale that writes numbers with a decimal comma:
// quantities, money and percentages print the US way ("1,234,590.5", "1,234.50", "78.57 %") on
// every report, those drawn after the application object has put the user's locale in force as
// much as those read before it, as the program's dates print "mm/dd/yyyy" under any locale.
#include "report_fixture.h"
#include "run_support.h"
#include "tests/platform/runtime/german_locale.h"

#include "reportapp/figures_text.h"

namespace reportapp::testing {
namespace {

using ReportFiguresUnderGermanLocale = testsupport::UnderGermanLocale;

TEST_F(ReportFiguresUnderGermanLocale, PrintWithAPointAndCommasBetweenThousands) {
    EXPECT_EQ(number(1234590.5), "1,234,590.5");
    EXPECT_EQ(number(-0.25), "-0.25");
    EXPECT_EQ(money(1234.5), "1,234.50");
    EXPECT_EQ(money(0.5), "0.50");
    Quantity q(1234567.25);
    q.add(23.25);
    EXPECT_EQ(q.text(), "1,234,590.5");
    Quantity tenths(0.1);
    tenths.add(0.2);
    EXPECT_EQ(tenths.text(), "0.3");
    EXPECT_EQ(quantitiesByUnit({{"grams", Quantity(3.75)}, {"kilograms", Quantity(12402.679)}}),
              "3.75 grams; 12,402.679 kilograms");
}

class ReportsUnderGermanLocale : public ::testing::Test {
protected:
    ReportsUnderGermanLocale() { data.fill(); }

    // Runs `macro` to a PDF as a user of a German locale does, and answers its text.
    std::string print(const std::string& macro) {
        const auto pdf = data.folder / (macro + ".pdf");
        const RunResult r = runAfter(std::string("env LC_ALL=") + testsupport::kGermanLocale +
                                         " LANG=" + testsupport::kGermanLocale,
                                     {data.file.string(), macro, "--pdf", pdf.string()});
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "");
        return pdfText(pdf);
    }

    void expectTexts(const std::string& text, const std::vector<std::string>& present,
                     const std::vector<std::string>& absent) {
        for (const std::string& p : present)
            EXPECT_NE(text.find(p), std::string::npos) << "missing \"" << p << "\" in\n" << text;
        for (const std::string& a : absent)
            EXPECT_EQ(text.find(a), std::string::npos) << "unexpected \"" << a << "\" in\n" << text;
    }

    // A case of the canine on `date` with its flags (positive indication, negative indication,
    // positive search, negative search).
    std::int32_t addCase(const std::string& cad, const std::string& date,
                         const std::array<const char*, 4>& flags) {
        return data.addCase(cad, date, data.rex, flags, data.narcotics, data.dayton, "Lot");
    }

    ReportDatabase data;
};

TEST_F(ReportsUnderGermanLocale, TheDrugsChartPrintsQuantitiesAndMoneyTheUsWay) {
    const std::int32_t powder = data.one("TblDrugs", {s("Cocaine Powder"), 1.0, s("grams")});
    const std::int32_t crack = data.one("TblDrugs", {s("Crack"), 1.0, s("grams")});
    const std::int32_t hashish = data.one("TblDrugs", {s("Hashish"), 8.0, s("kilograms")});
    const std::int32_t id = addCase("G-1", "03/03/2022", {"1", "0", "1", "0"});
    data.add("TblDrugInfo", {{id, powder, 1234567.25, dao::Value{}, 1000.25, s("Van")},
                             {id, powder, 23.25, dao::Value{}, 234.25, s("Van")},
                             {id, crack, 3.75, dao::Value{}, 0.5, s("Seat")},
                             {id, hashish, 12402.679, dao::Value{}, 99999.99, s("Barn")}});
    data.handOff({"G-1"}, "03/01/2022", "03/31/2022");
    expectTexts(print("Run Drugs Seized Chart"),
                {"1,234,590.5", "12,402.679", "3.75", "1,234.50", "99,999.99", "0.50",
                 "1,234,594.25 grams; 12,402.679 kilograms", "101,234.99", "03/01/2022"},
                {"1234590,5", "12402,679", "3,75", "1234,5", "99999,99", "0,50"});
}

TEST_F(ReportsUnderGermanLocale, TheActivityReportPrintsItsPercentageTheUsWay) {
    // Eleven finds with an indication and three negative finds: 78.57 % hits.
    std::vector<std::string> cads;
    for (int i = 0; i < 14; ++i) {
        cads.push_back("H-" + std::to_string(i));
        addCase(cads.back(), "04/04/2022", {"1", "0", i < 11 ? "1" : "0", i < 11 ? "0" : "1"});
    }
    data.handOff(cads, "04/01/2022", "04/30/2022");
    expectTexts(print("Run Summary Report"), {"78.57 %", "04/01/2022"}, {"78,57"});
    // One of each: 50 %, printed whole.
    addCase("E-1", "05/05/2022", {"1", "0", "1", "0"});
    addCase("E-2", "05/05/2022", {"1", "0", "0", "1"});
    data.handOff({"E-1", "E-2"}, "05/01/2022", "05/31/2022");
    expectTexts(print("Run Summary Report"), {"50 %"}, {"50,", "50."});
}

TEST_F(ReportsUnderGermanLocale, TheFieldReportPrintsMoneyTheUsWay) {
    data.handOff({"FR-100"});
    expectTexts(print("Run Field Report"), {"1,234.50", "250.00", "3.5 grams", "01/15/2020"},
                {"1234,50", "250,00", "3,5"});
}

} // namespace
} // namespace reportapp::testing
