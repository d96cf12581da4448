// The dialect's text literal for a value: see quoted.h.
#include "platform/dao/quoted.h"

namespace dao {

std::string quoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (char c : value) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

} // namespace dao
