// Qt key presses as the model's keys: see key_map.h.
#include "platform/qtview/key_map.h"

#include "platform/controls/keys.h"

namespace qtview {

using namespace controls;

// Shift, Ctrl and Alt each add their own bit; any other modifier, such as Meta, adds none.
int shiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = kShiftNone;
    if (modifiers & Qt::ShiftModifier)
        bits |= kShiftMask;
    if (modifiers & Qt::ControlModifier)
        bits |= kCtrlMask;
    if (modifiers & Qt::AltModifier)
        bits |= kAltMask;
    return bits;
}

namespace {
KeyAction key(int code, int shift) {
    return {KeyAction::Key, code, shift, {}};
}

// Gives a fixed model code for the key whatever the modifiers, or 0 when the key is not one of
// them, which classifyKey reads as false. F1 to F12 map in order, so F5 gives vbKeyF1 plus 4.
int navigationCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return vbKeyDelete;
    default:
        if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
            return vbKeyF1 + (qtKey - Qt::Key_F1);
        return 0;
    }
}

// True only for non-empty text with no control character (below 0x20, or DEL), so a carriage
// return or Ctrl's control bytes never reach the model as typed text.
bool printable(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}
} // namespace

// The order of the checks decides the result: lone modifiers and Tab, then Alt, the clipboard
// keys, navigation keys, plain characters and last Ctrl with a letter. Anything left passes to Qt.
KeyAction classifyKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    const int shift = shiftBits(modifiers);
    const bool ctrl = (shift & kCtrlMask) != 0;
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return {KeyAction::Ignore, 0, 0, {}};
    case Qt::Key_Tab:
        return key(vbKeyTab, shift);
    case Qt::Key_Backtab:
        // Backtab is Qt's name for Shift+Tab; the Shift bit is set here so the model always sees
        // Tab with Shift.
        return key(vbKeyTab, shift | kShiftMask);
    default:
        break;
    }
    // Alt combinations open menus and press buttons by their access keys.
    if ((shift & kAltMask) && !ctrl)
        return {};
    if (ctrl && qtKey == Qt::Key_V)
        return {KeyAction::Paste, 0, 0, {}};
    if (ctrl && qtKey == Qt::Key_X)
        return {KeyAction::Cut, 0, 0, {}};
    // This comes before the Shift+Insert check, so Ctrl+Shift+Insert also stays with Qt as a copy.
    if (ctrl && (qtKey == Qt::Key_C || qtKey == Qt::Key_Insert))
        return {};
    if (qtKey == Qt::Key_Insert && (shift & kShiftMask))
        return {KeyAction::Paste, 0, 0, {}};
    if (qtKey == Qt::Key_Delete && (shift & kShiftMask))
        return {KeyAction::Cut, 0, 0, {}};
    if (const int code = navigationCode(qtKey))
        return key(code, shift);
    if (!ctrl && printable(text))
        return {KeyAction::Character, 0, 0, text};
    // Qt's Key_A to Key_Z equal the uppercase ASCII letters, so Ctrl+S reaches the model as code
    // 0x53 with the Ctrl bit.
    if (ctrl && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return key(qtKey, shift);
    return {};
}

} // namespace qtview
