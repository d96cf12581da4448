// Keystrokes the program sends to itself, in the original notation: "{TAB}" (any letter
// case), "{ENTER}", "~" Enter, "{BS}"/"{BACKSPACE}", "{DEL}"/"{DELETE}", "{ESC}", "+" Shift
// and "^" Ctrl for the next key, other characters as typed. Waiting runs them at once, to
// completion; otherwise they are queued for after the current event.
#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/screen.h"
#include "platform/controls/utf8.h"
#include "platform/runtime/text.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace controls {

namespace {
struct Stroke {
    int keyCode;
    int shift;
    int keyAscii;
};

// The character for the stroke is worked out by keyAsciiOf from the key and the shift state.
Stroke key(int keyCode, int shift) {
    return {keyCode, shift, keyAsciiOf(keyCode, shift)};
}

struct NamedKey {
    std::string_view name;
    int keyCode;
};

// Names are compared after upper-casing, so {tab} and {Tab} match this table; ENTER is checked
// before it.
constexpr NamedKey kNamedKeys[] = {
    {"TAB", vbKeyTab},    {"BS", vbKeyBack},       {"BACKSPACE", vbKeyBack},
    {"BKSP", vbKeyBack},  {"DEL", vbKeyDelete},    {"DELETE", vbKeyDelete},
    {"ESC", vbKeyEscape}, {"ESCAPE", vbKeyEscape}, {"HOME", vbKeyHome},
    {"END", vbKeyEnd},    {"LEFT", vbKeyLeft},     {"RIGHT", vbKeyRight},
    {"UP", vbKeyUp},      {"DOWN", vbKeyDown},
};

// A name found neither as ENTER nor in the table, such as {F1}, raises kInvalidProcedureCall.
Stroke special(const std::string& name, int shift) {
    const std::string n = runtime::ucase(name);
    if (n == "ENTER")
        return key(vbKeyReturn, shift);
    for (const NamedKey& k : kNamedKeys)
        if (n == k.name)
            return key(k.keyCode, shift);
    raise(kInvalidProcedureCall);
}

// '~' is Enter. For an ASCII letter, Ctrl makes keyAscii the key code's low five bits (a code of
// 65 gives 1), and Shift alone makes it the key code itself. Non-letters keep the character as
// written under any shift.
Stroke character(int cp, int shift) {
    if (cp == '~')
        return key(vbKeyReturn, shift);
    const int code = keyCodeOfCharacter(cp);
    if (cp < 128 && std::isalpha(cp)) {
        if (shift & kCtrlMask)
            return {code, shift, code & 0x1F};
        if (shift & kShiftMask)
            return {code, shift, code};
    }
    return {code, shift, cp};
}

// The whole string is decoded into code points first, so braces and modifiers are found by index.
// Modifiers accumulate until a key uses them: "+^a" is one stroke with Shift and Ctrl. A trailing
// modifier with no key after it is dropped.
std::vector<Stroke> parse(std::string_view keys) {
    std::vector<Stroke> out;
    std::vector<int> cps;
    utf8::forEach(keys, [&](int cp) { cps.push_back(cp); });
    int shift = kShiftNone;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const int cp = cps[i];
        if (cp == '+' || cp == '^' || cp == '%') {
            shift |= cp == '+' ? kShiftMask : cp == '^' ? kCtrlMask : kAltMask;
            continue;
        }
        if (cp == '{') {
            std::string name;
            std::size_t j = i + 1;
            // "{}}" and "{{}" name the braces themselves.
            if (j < cps.size() && (cps[j] == '{' || cps[j] == '}') && j + 1 < cps.size() &&
                cps[j + 1] == '}') {
                out.push_back(character(cps[j], shift));
                i = j + 1;
                shift = kShiftNone;
                continue;
            }
            // Everything up to the closing brace is the name; reaching the end without one raises
            // kInvalidProcedureCall.
            while (j < cps.size() && cps[j] != '}')
                name += utf8::encode(cps[j++]);
            if (j >= cps.size())
                raise(kInvalidProcedureCall);
            // A one-byte name goes through character, so {+} sends a plus sign (and {~} is still
            // Enter); longer names are looked up by special.
            out.push_back(name.size() == 1 ? character(static_cast<unsigned char>(name[0]), shift)
                                           : special(name, shift));
            i = j;
            shift = kShiftNone;
            continue;
        }
        out.push_back(character(cp, shift));
        shift = kShiftNone;
    }
    return out;
}
} // namespace

// The whole string is parsed before anything is pressed or queued, so a bad name raises with no
// keys sent. Without wait, strokes sit in queuedKeys_ until deliverQueuedKeys runs.
void Screen::sendKeys(std::string_view keys, bool wait) {
    const std::vector<Stroke> strokes = parse(keys);
    for (const Stroke& s : strokes) {
        if (wait)
            pressKey(s.keyCode, s.shift, s.keyAscii);
        else
            queuedKeys_.push_back({s.keyCode, s.shift, s.keyAscii});
    }
}

} // namespace controls
