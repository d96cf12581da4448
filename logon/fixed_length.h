// The log-on's fixed-length texts (the officer's name in 40 characters, the password in 10):
// cut to their length or padded with blanks, counting characters, not bytes, so that a name or
// password with accented letters is never cut inside a character.
#pragma once

#include "platform/controls/utf8.h"

#include <string>
#include <string_view>

namespace logon {

inline std::string fixedLength(std::string_view text, int length) {
    std::string r = controls::utf8::slice(text, 0, length);
    r.append(static_cast<std::size_t>(length - controls::utf8::length(r)), ' ');
    return r;
}

} // namespace logon
