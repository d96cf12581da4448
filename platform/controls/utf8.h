// Character positions in UTF-8 text: the text boxes count characters (caret, selection,
// MaxLength), while the model stores texts as UTF-8 strings.
#pragma once

#include <string>
#include <string_view>

namespace controls::utf8 {

int length(std::string_view s);
// Byte offset of character position `chars` (clamped to the end).
std::size_t offset(std::string_view s, int chars);
// The characters [from, from + count) (clamped).
std::string slice(std::string_view s, int from, int count);
// One code point as UTF-8.
std::string encode(int codePoint);
// The code points of a text, in order.
template <class F> void forEach(std::string_view s, F&& f);

} // namespace controls::utf8

namespace controls::utf8 {
int decodeAt(std::string_view s, std::size_t& i);
template <class F> void forEach(std::string_view s, F&& f) {
    std::size_t i = 0;
    while (i < s.size())
        f(decodeAt(s, i));
}
} // namespace controls::utf8
