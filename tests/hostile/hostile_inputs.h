// Texts that have broken programs of this kind: SQL quoting and wildcard characters, a comment
// that tries to end a statement, control characters, a text far longer than any column,
// invalid UTF-8, right-to-left and combining characters.
#pragma once

#include <string>
#include <vector>

namespace hostile {

struct Input {
    const char* name;
    std::string text;
    bool typeable = true; // a keyboard can deliver it (invalid UTF-8 only arrives by paste)
};

inline std::vector<Input> inputs() {
    return {
        {"apostrophes", "O'Brien's ''x"},
        {"double quotes", "say \"hi\" \""},
        {"percent", "100%"},
        {"underscore", "a_b_"},
        {"star and question mark", "*?*"},
        {"bracket", "[x"},
        {"hash", "#1#"},
        {"statement end and comment", "x'); DROP TABLE tblGeneralInfo;--"},
        {"control characters", std::string("a\x01\x07\x1b\x7f") + "b"},
        {"ten thousand characters", std::string(10000, 'W')},
        {"invalid UTF-8", "\xff\xfe\xc3(ok", false},
        {"right to left", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 12"},
        {"combining", "e\xcc\x81 n\xcc\x83"},
    };
}

} // namespace hostile
