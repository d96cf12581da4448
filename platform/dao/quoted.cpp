// Texts and names written into SQL: see quoted.h.
#include "platform/dao/quoted.h"

namespace dao {

std::string enclosed(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (char c : text) {
        out += c;
        if (c == quote)
            out += quote;
    }
    out += quote;
    return out;
}

std::string quoted(std::string_view value) {
    return enclosed(value, '\'');
}

} // namespace dao
