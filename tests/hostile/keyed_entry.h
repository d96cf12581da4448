// How a hostile text reaches a box: typed key by key (every character, control characters
// included, where a keyboard can deliver the text at all) or pasted (a paste typed into a filtered
// box offers each character but the control characters to KeyPress). The keys each way delivers,
// and a loop over every hostile text and both ways with a trace naming them.
#pragma once

#include "platform/controls/user_actions.h"
#include "platform/controls/utf8.h"
#include "tests/hostile/hostile_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hostile {

enum class How { Typed, Pasted };

// The characters that reach the box's KeyPress, in order.
inline std::vector<int> keysOf(const Input& input, How how) {
    std::vector<int> keys;
    controls::utf8::forEach(input.text, [&](int cp) {
        if (how == How::Pasted && (cp < ' ' || cp == 127))
            return;
        keys.push_back(cp);
    });
    return keys;
}

// The text as a box that takes every key but control characters holds it, cut to `maxLength`
// characters when that is set.
inline std::string boxTextOf(const std::vector<int>& keys, int maxLength) {
    std::string out;
    int length = 0;
    for (int cp : keys) {
        if (cp < ' ' || cp == 127 || (maxLength > 0 && length >= maxLength))
            continue;
        out += controls::utf8::encode(cp);
        ++length;
    }
    return out;
}

// Puts the text into the focused control the given way.
inline void enterText(controls::User& user, const Input& input, How how) {
    if (how == How::Typed)
        user.type(input.text);
    else
        user.paste(input.text);
}

// Runs `entry(input, how)` for every hostile text, typed (where it can be) and pasted; with
// `oneWay`, each text only once: typed where it can be, else pasted.
template <class Entry> void forEveryInput(Entry entry, bool oneWay = false) {
    for (const Input& input : inputs())
        for (How how : {How::Typed, How::Pasted}) {
            if (how == How::Typed && !input.typeable)
                continue;
            if (oneWay && how == How::Pasted && input.typeable)
                continue;
            SCOPED_TRACE(std::string(input.name) + (how == How::Typed ? ", typed" : ", pasted"));
            entry(input, how);
        }
}

} // namespace hostile
