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
    vbKeyF1 = 112,
};

// The character codes that KeyPress sees for the special keys.
inline constexpr int kAsciiBackspace = 8;
inline constexpr int kAsciiLineFeed = 10; // Ctrl+Enter
inline constexpr int kAsciiEnter = 13;

} // namespace controls
