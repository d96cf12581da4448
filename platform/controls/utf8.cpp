// Character positions in UTF-8 text: see utf8.h.
#include "platform/controls/utf8.h"

namespace controls::utf8 {

namespace {
// A byte of the form 10xxxxxx continues a multi-byte sequence; every other byte starts a new
// character.
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

// Characters are counted by counting lead bytes. Example: "é1" (C3 A9 31) has length 2.
int length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!continuation(c))
            ++n;
    return n;
}

// Returns the byte index of the lead byte of character number `chars`. Example: in "aé" (61 C3
// A9), position 1 is byte 1. Position 2, any later position, or a negative one gives the size, 3.
std::size_t offset(std::string_view s, int chars) {
    std::size_t i = 0;
    int n = 0;
    while (i < s.size()) {
        if (!continuation(static_cast<unsigned char>(s[i]))) {
            if (n == chars)
                return i;
            ++n;
        }
        ++i;
    }
    return s.size();
}

// A negative `from` counts as 0, and a negative `count` takes everything to the end. Example:
// slice("aéb", 1, 1) gives bytes 1 to 3, "é".
std::string slice(std::string_view s, int from, int count) {
    const std::size_t b = offset(s, from < 0 ? 0 : from);
    const std::size_t e = count < 0 ? s.size() : offset(s, (from < 0 ? 0 : from) + count);
    return std::string(s.substr(b, e - b));
}

// The number of bytes is chosen by range: below 0x80 one, below 0x800 two, below 0x10000 three,
// otherwise four. Example: 0xE9 becomes C3 A9.
std::string encode(int cp) {
    std::string r;
    if (cp < 0x80) {
        r += static_cast<char>(cp);
    } else if (cp < 0x800) {
        r += static_cast<char>(0xC0 | (cp >> 6));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        r += static_cast<char>(0xE0 | (cp >> 12));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (cp >> 18));
        r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return r;
}

// `i` is advanced past every byte consumed, so `forEach` can loop on it. A sequence cut short
// yields the bits read so far.
int decodeAt(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    int cp = c;
    if (c >= 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else if (c >= 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0x80) {
        return c; // a stray byte stands for itself
    }
    // Decoding stops at the end of the text or at a byte that is not a continuation, and leaves
    // `i` there so the next call starts on that byte.
    while (extra-- > 0 && i < s.size() && continuation(static_cast<unsigned char>(s[i])))
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

} // namespace controls::utf8
