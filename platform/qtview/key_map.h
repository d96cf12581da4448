// What a Qt key press means for the model: a typed character, a key with its original code and
// shift bits, a paste or cut, or nothing the model hears of (Alt combinations stay with Qt for
// menu and button access keys; Ctrl+C copies without the model).
#pragma once

#include <QString>
#include <Qt>

namespace qtview {

struct KeyAction {
    enum Kind {
        PassToQt, // Qt handles it (access keys, copy); the model hears nothing
        Ignore,   // swallowed: a lone modifier key
        Character,
        Key,
        Paste,
        Cut,
    };
    Kind kind = PassToQt;
    int keyCode = 0; // for Key
    int shift = 0;   // KeyShift bits, for Key
    QString text;    // for Character
};

KeyAction classifyKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// The KeyShift bits of Qt's modifiers.
int shiftBits(Qt::KeyboardModifiers modifiers);

} // namespace qtview
