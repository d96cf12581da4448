// The program's figures under a user's locale that writes numbers otherwise: money, percentages
// and the numbers typed into the case form are written and read with a decimal point, as the
// program's dates are written the US way, whatever the locale in force.
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tests/platform/runtime/german_locale.h"

namespace runtime {
namespace {

using FiguresUnderGermanLocale = testsupport::UnderGermanLocale;

TEST_F(FiguresUnderGermanLocale, AreWrittenWithADecimalPoint) {
    EXPECT_EQ(formatMoney(1234.5), "1234.50");
    EXPECT_EQ(formatMoney(0.5), ".50");
    EXPECT_EQ(formatMoney(-1.5), "-1.50");
    EXPECT_EQ(formatTwoPlaces(11.0 / 14.0 * 100.0), "78.57");
    EXPECT_EQ(formatTwoPlaces(50), "50.");
    EXPECT_EQ(formatTwoPlaces(0.5), ".5");
    EXPECT_EQ(numberText(3.75), "3.75");
    EXPECT_EQ(numberText(12402.679), "12402.679");
    EXPECT_EQ(numberText(-0.1), "-0.1");
    EXPECT_EQ(numberText(1e20), "1e+20");
}

TEST_F(FiguresUnderGermanLocale, DecimalTextsAndThousands) {
    EXPECT_EQ(decimalText(1234590.5), "1234590.5");
    EXPECT_EQ(decimalText(0.1), "0.1");
    EXPECT_EQ(decimalText(1e20), "100000000000000000000");
    EXPECT_EQ(decimalText(-0.0), "0");
    EXPECT_EQ(decimalText(1234.5, 2), "1234.50");
    EXPECT_EQ(decimalText(2.5, 0), "2");
    EXPECT_EQ(withThousands("-1234567.25"), "-1,234,567.25");
    EXPECT_EQ(withThousands("123.5"), "123.5");
    EXPECT_EQ(withThousands("inf"), "inf");
    EXPECT_EQ(readDecimal(" 1.5"), std::nullopt) << "a whole text only";
    EXPECT_EQ(readDecimal("inf"), std::nullopt);
    EXPECT_EQ(readDecimal("1e999"), std::nullopt);
    EXPECT_EQ(readDecimal("1,5"), std::nullopt);
    EXPECT_EQ(readDecimal("+1.5"), 1.5);
}

TEST_F(FiguresUnderGermanLocale, TypedNumbersAreReadWithADecimalPoint) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"3.75", 3.75},  {" 12402.679 g", 12402.679},
                 {"-.5", -0.5},   {"+2.5", 2.5},
                 {"1.5e3", 1500}, {"2.5D2", 250},
                 {"3,75", 3},     {"1.", 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

} // namespace
} // namespace runtime
