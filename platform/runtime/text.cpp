// Text helpers: see text.h.
#include "platform/runtime/text.h"

#include "platform/runtime/numbers.h"

#include <cctype>

namespace runtime {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Letters are folded as the database folds them when it compares without regard to case: the
// 26 of ASCII only, whatever the locale; a byte of a multi-byte character is never changed.
char up(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char low(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

// Only spaces are trimmed here and in rtrim; tabs and line ends stay.
std::string ltrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return std::string(s.substr(i));
}

std::string rtrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return std::string(s.substr(0, n));
}

std::string trim(std::string_view s) {
    return ltrim(rtrim(s));
}

std::string ucase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = up(c);
    return r;
}

std::string lcase(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = low(c);
    return r;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes are compared after folding and as unsigned, so bytes of multi-byte characters sort
        // after all ASCII.
        const char x = up(a[i]), y = up(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

// Cuts to n characters or pads with spaces up to n: ("abcdef", 3) gives "abc", ("ab", 4) gives "ab
// ".
std::string fixedText(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, std::min(n, s.size())));
    r.resize(n, ' ');
    return r;
}

double leadingNumber(std::string_view s) {
    // Drop the blanks first: they are skipped anywhere in the text.
    std::string t;
    t.reserve(s.size());
    // " - 1 2 " reads as -12.
    for (char c : s)
        if (!isBlank(c))
            t += c;
    std::size_t i = 0;
    // "&H" reads hexadecimal and "&O" octal digits up to the first one that does not fit: "&H1FZ"
    // gives 31; any other letter after "&" gives 0.
    if (t.size() >= 2 && t[0] == '&') {
        const char kind = up(t[1]);
        const int base = kind == 'H' ? 16 : (kind == 'O' ? 8 : 0);
        if (base == 0)
            return 0;
        long long v = 0;
        for (i = 2; i < t.size(); ++i) {
            const char c = up(t[i]);
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
            // Reading stops as soon as the value exceeds 0xFFFFFFFF, so later digits are ignored.
            if (v > 0xFFFFFFFFLL)
                break;
        }
        return static_cast<double>(v);
    }
    std::string num;
    // Otherwise one sign, then digits with at most one point; the first other character ends the
    // number: "12.5.3" and "12.5kg" give 12.5.
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        num += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    // A text without a digit in its number part, such as "-" or ".", gives 0.
    if (!digits)
        return 0;
    // "D" is taken as an exponent mark like "E"; a mark without digits is dropped, so "2E" gives 2
    // and "2D3" gives 2000.
    if (i < t.size() && (up(t[i]) == 'E' || up(t[i]) == 'D')) {
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            exp += t[j++];
        bool expDigits = false;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
            exp += t[j++];
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    // A text readDecimal refuses, such as a number beyond the range of a double, gives 0.
    return readDecimal(num).value_or(0);
}

} // namespace runtime
