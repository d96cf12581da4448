// The figures of the program as texts, written and read here only: with a decimal point and,
// where wanted, commas between thousands, whatever the locale in force. The Qt application
// object puts the user's locale in force, and the C library's printf and strtod follow it
// ("1234,5" under a German one); the program's figures are US, as its dates are "mm/dd/yyyy".
// Also the number patterns the program shows: money "#####.00" and "##.##".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The fewest digits that read back as `v`, without an exponent: 1234.5 -> "1234.5",
// 0.1 -> "0.1", 1e20 -> "100000000000000000000", -0 -> "0"; "inf", "-inf", "nan".
std::string decimalText(double v);
// `v` with exactly `places` decimals (0 to 40), the last one rounded from the stored value:
// (1234.5, 2) -> "1234.50", (2.5, 0) -> "2".
std::string decimalText(double v, int places);
// Commas between the thousands of the whole part of a plain decimal text: "-1234567.5" ->
// "-1,234,567.5". Any other text is given back as it is.
std::string withThousands(std::string_view decimal);
// A number written back in plain form: no leading blank, integral values without a decimal
// point, up to 15 significant digits, an exponent only past them ("12.5", "4", "-3", "1e+20").
std::string numberText(double v);

// A whole text of a sign, digits with or without a decimal point (".5", "2.", "2.5") and an
// exponent ("e-3") read as the number it writes; nullopt for any other text (blanks, a decimal
// comma, "inf") and for a number beyond the range of a double.
std::optional<double> readDecimal(std::string_view text);

// Rounds half away from zero to `places` decimals.
double roundTo(double v, int places);

// "#####.00": integer digits without leading zeros (none when the integer part is 0), a point
// and exactly two decimals: 25 -> "25.00", 0.5 -> ".50", 0 -> ".00", -1.5 -> "-1.50".
std::string formatMoney(double v);

// "##.##": at most two decimals, none forced; the point always stands:
// 2.5 -> "2.5", 2 -> "2.", 0 -> ".", 33.333 -> "33.33".
std::string formatTwoPlaces(double v);

} // namespace runtime
