// Key codes (the original KeyCode values) and shift bits used by the keyboard events and the
// user-action API. A character key's KeyPress carries the character's code (KeyAscii) instead.
#pragma once

namespace controls {

enum KeyShift : int {
    kShiftNone = 0,
    kShiftMask = 1,
    kCtrlMask = 2,
    kAltMask = 4,
};

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyDelete = 46,
    vbKeyA = 65, // the letters A to Z are 65 to 90
    vbKeyY = 89,
    vbKeyZ = 90,
    vbKeyF1 = 112,
};

// The character codes that KeyPress sees for the special keys.
inline constexpr int kAsciiBackspace = 8;
inline constexpr int kAsciiLineFeed = 10; // Ctrl+Enter
inline constexpr int kAsciiEnter = 13;
inline constexpr int kAsciiEscape = 27;
// DEL, a control character that no key types.
inline constexpr int kAsciiDelete = 127;

// The character KeyPress sees for a key pressed as a key: Enter (a line feed with Ctrl),
// Backspace, Escape and Space carry one; the other keys none (0).
constexpr int keyAsciiOf(int keyCode, int shift) {
    switch (keyCode) {
    case vbKeyReturn:
        return (shift & kCtrlMask) ? kAsciiLineFeed : kAsciiEnter;
    case vbKeyBack:
        return kAsciiBackspace;
    case vbKeyEscape:
        return kAsciiEscape;
    case vbKeySpace:
        return ' ';
    default:
        return 0;
    }
}

// The key code of a typed character: a letter's key is its capital; other characters are
// their own code.
constexpr int keyCodeOfCharacter(int cp) {
    return cp >= 'a' && cp <= 'z' ? cp - 'a' + 'A' : cp;
}

} // namespace controls
