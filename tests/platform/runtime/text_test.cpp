// Text helpers: trimming, letter case, fixed texts and the leading number of a text.
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

using namespace runtime;

TEST(Text, TrimAndCase) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(ltrim("  a "), "a ");
    EXPECT_EQ(rtrim(" a  "), " a");
    EXPECT_EQ(trim("\ta\t"), "\ta\t"); // only blanks are trimmed
    EXPECT_EQ(ucase("Plum box 7"), "PLUM BOX 7");
    EXPECT_TRUE(equalsNoCase("TblOfficer", "TBLOFFICER"));
    EXPECT_FALSE(equalsNoCase("TblOfficer", "TblOfficers"));
    EXPECT_TRUE(startsWithNoCase("date of birth", "DATE"));
    // Case is ignored, so apple sorts before Banana, although a byte compare would put 'B' (66)
    // ahead of 'a' (97).
    EXPECT_LT(compareNoCase("apple", "Banana"), 0);
}

TEST(Text, FixedTextPadsAndCuts) {
    EXPECT_EQ(fixedText("abc", 5), "abc  ");
    EXPECT_EQ(fixedText("abcdef", 4), "abcd");
    // An empty text still comes back as that many blanks.
    EXPECT_EQ(fixedText("", 3), "   ");
}

TEST(Text, LeadingNumber) {
    // Each row pairs a text with the number read from its start. Spaces between digits and leading
    // tabs or line ends are skipped, D works like E as the exponent letter, and &H and &O read hex
    // and octal. Reading stops at the first character that cannot continue the number, so "1.2.3"
    // gives 1.2.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},         {"abc", 0},       {"12", 12},   {"12.50", 12.5}, {"4B", 4},
        {" 1 2 3", 123}, {"-7.5x", -7.5},  {"+3", 3},    {"1.2.3", 1.2},  {"1e3", 1000},
        {"2D2", 200},    {"5E", 5},        {"&H1F", 31}, {"&O17", 15},    {"&HZ", 0},
        {".5", 0.5},     {"\t\n42\n", 42}, {"-", 0},     {"1,000", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(Text, NumberTextIsPlainDecimal) {
    EXPECT_EQ(numberText(12), "12");
    EXPECT_EQ(numberText(12.5), "12.5");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(0.1), "0.1");
}
