// Text helpers the program leans on: trimming, letter case, fixed-length texts and the
// "leading number" reading of a text (the number a text begins with, 0 when none; the number
// itself read by numbers.h, with a decimal point whatever the locale).
#pragma once

#include <string>
#include <string_view>

namespace runtime {

std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
std::string trim(std::string_view s);
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);

// Letter-case-insensitive comparisons (ASCII letters, as the original compared).
bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view s, std::string_view prefix);
int compareNoCase(std::string_view a, std::string_view b);

// A fixed-length text of n characters: cut to n, or padded with blanks to n.
std::string fixedText(std::string_view s, std::size_t n);

// The number a text begins with. Blanks, tabs and line feeds are skipped anywhere; an optional
// sign, digits, one decimal point and an exponent with E or D are read; "&H" and "&O" read
// hexadecimal and octal digits; reading stops at the first other character; no number gives 0.
double leadingNumber(std::string_view s);

} // namespace runtime
