// The pure mappings of the view: Qt keys to the original key codes, message box flags to
// buttons, icons and answers, model text positions to Qt's.
#include "platform/controls/host.h"
#include "platform/controls/keys.h"
#include "platform/qtview/key_map.h"
#include "platform/qtview/message_box.h"
#include "platform/qtview/text_mapping.h"

#include <gtest/gtest.h>

namespace qtview {
namespace {

using namespace controls;

// Each case gives classifyKey a Qt key, its modifiers and the text Qt would attach, then checks
// the kind of action. keyCode and shift are compared only for Key cases and text only for
// Character cases, so the zeros and empty strings in the other columns are never checked.
TEST(KeyMap, QtKeysBecomeTheOriginalKeysAndCharacters) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        KeyAction::Kind kind;
        int code;
        int shift;
        QString chars;
    };
    // Shifted A stays a Character whose text already carries the case, with shift 0. Backtab with
    // Shift becomes vbKeyTab plus kShiftMask. Ctrl+D becomes the letter code 'D' with kCtrlMask,
    // whatever text Qt sent. Ctrl+V and Shift+Insert both paste. Ctrl+X and Shift+Delete both cut,
    // while plain Delete stays a Key. Ctrl+C and Alt+F go back to Qt, and a bare Shift press is
    // ignored.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", KeyAction::Character, 0, 0, "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", KeyAction::Character, 0, 0, "A"},
        {Qt::Key_Space, Qt::NoModifier, " ", KeyAction::Character, 0, 0, " "},
        {Qt::Key_Eacute, Qt::NoModifier, "\u00e9", KeyAction::Character, 0, 0, "\u00e9"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", KeyAction::Key, vbKeyTab, 0, ""},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", KeyAction::Key, vbKeyTab, kShiftMask, ""},
        {Qt::Key_Return, Qt::NoModifier, "\r", KeyAction::Key, vbKeyReturn, 0, ""},
        {Qt::Key_Enter, Qt::ControlModifier, "", KeyAction::Key, vbKeyReturn, kCtrlMask, ""},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", KeyAction::Key, vbKeyBack, 0, ""},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", KeyAction::Key, vbKeyEscape, 0, ""},
        {Qt::Key_Delete, Qt::NoModifier, "", KeyAction::Key, vbKeyDelete, 0, ""},
        {Qt::Key_Left, Qt::ShiftModifier, "", KeyAction::Key, vbKeyLeft, kShiftMask, ""},
        {Qt::Key_Down, Qt::NoModifier, "", KeyAction::Key, vbKeyDown, 0, ""},
        {Qt::Key_Home, Qt::NoModifier, "", KeyAction::Key, vbKeyHome, 0, ""},
        {Qt::Key_End, Qt::NoModifier, "", KeyAction::Key, vbKeyEnd, 0, ""},
        {Qt::Key_F1, Qt::NoModifier, "", KeyAction::Key, vbKeyF1, 0, ""},
        {Qt::Key_D, Qt::ControlModifier, "\x04", KeyAction::Key, 'D', kCtrlMask, ""},
        {Qt::Key_V, Qt::ControlModifier, "\x16", KeyAction::Paste, 0, 0, ""},
        {Qt::Key_Insert, Qt::ShiftModifier, "", KeyAction::Paste, 0, 0, ""},
        {Qt::Key_X, Qt::ControlModifier, "\x18", KeyAction::Cut, 0, 0, ""},
        {Qt::Key_Delete, Qt::ShiftModifier, "", KeyAction::Cut, 0, 0, ""},
        {Qt::Key_C, Qt::ControlModifier, "\x03", KeyAction::PassToQt, 0, 0, ""},
        {Qt::Key_F, Qt::AltModifier, "f", KeyAction::PassToQt, 0, 0, ""},
        {Qt::Key_Shift, Qt::ShiftModifier, "", KeyAction::Ignore, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // The trace prints the Qt key value, so a failing row can be told apart from the others.
        SCOPED_TRACE(c.key);
        const KeyAction a = classifyKey(c.key, c.mods, c.text);
        EXPECT_EQ(a.kind, c.kind);
        if (c.kind == KeyAction::Key) {
            EXPECT_EQ(a.keyCode, c.code);
            EXPECT_EQ(a.shift, c.shift);
        }
        if (c.kind == KeyAction::Character) {
            EXPECT_EQ(a.text, c.chars);
        }
    }
}

// answers lists the buttons' return values from left to right. defaultButton and escapeButton are
// indices into that list. The escape index is -1 only for the sets without a Cancel or lone OK
// button, namely Yes/No and Abort/Retry/Ignore.
TEST(MessageBoxFlags, ButtonsIconsDefaultsAndEscapeFollowTheOriginal) {
    using B = QMessageBox;
    struct Case {
        int flags;
        std::vector<int> answers;
        QMessageBox::Icon icon;
        int defaultButton;
        int escapeButton;
    };
    // Flags combine by addition. For example, vbYesNoCancel + vbExclamation + vbDefaultButton3
    // gives three buttons, the Warning icon, default index 2 and escape index 2 (Cancel). vbYesNo
    // + vbDefaultButton3 asks for a third button among two, so the default index is clamped to 1.
    const Case cases[] = {
        {vbOKOnly, {vbOK}, B::NoIcon, 0, 0},
        {vbOKOnly + vbCritical, {vbOK}, B::Critical, 0, 0},
        {vbOKCancel + vbInformation, {vbOK, vbCancel}, B::Information, 0, 1},
        {vbOKCancel + vbDefaultButton2, {vbOK, vbCancel}, B::NoIcon, 1, 1},
        {vbYesNo + vbQuestion, {vbYes, vbNo}, B::Question, 0, -1},
        {vbYesNo + vbQuestion + vbDefaultButton2, {vbYes, vbNo}, B::Question, 1, -1},
        {vbYesNoCancel + vbExclamation + vbDefaultButton3,
         {vbYes, vbNo, vbCancel},
         B::Warning,
         2,
         2},
        {vbAbortRetryIgnore + vbCritical, {vbAbort, vbRetry, vbIgnore}, B::Critical, 0, -1},
        {vbRetryCancel, {vbRetry, vbCancel}, B::NoIcon, 0, 1},
        // A default beyond the buttons there are falls on the last one.
        {vbYesNo + vbDefaultButton3, {vbYes, vbNo}, B::NoIcon, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const MessageBoxSpec spec = describeMessageBox(c.flags);
        std::vector<int> answers;
        // Only the answer of each button is collected, so captions play no part in the comparison.
        for (const MessageBoxButton& b : spec.buttons)
            answers.push_back(b.answer);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(spec.icon, c.icon);
        EXPECT_EQ(spec.defaultButton, c.defaultButton);
        EXPECT_EQ(spec.escapeButton, c.escapeButton);
    }
}

// With multi-line set, the CR LF pair in the six-character model shows as one "\n". Model
// positions after the pair therefore shrink by one: 4 becomes 3 and the end, 6, becomes 5. toModel
// reverses this, so 3 becomes 4. Any position past the display end, such as 99, is clamped to the
// model length 6.
TEST(DisplayText, MultiLineBreaksShowOnceAndPositionsMapBothWays) {
    const DisplayText shown("ab\r\ncd", true);
    EXPECT_EQ(shown.text(), QString("ab\ncd"));
    EXPECT_EQ(shown.toDisplay(2), 2); // before CR
    EXPECT_EQ(shown.toDisplay(4), 3); // after LF
    EXPECT_EQ(shown.toDisplay(6), 5);
    EXPECT_EQ(shown.toModel(3), 4);
    EXPECT_EQ(shown.toModel(2), 2);
    EXPECT_EQ(shown.toModel(99), 6);

    // Characters beyond 16 bits take two Qt positions and one model position.
    const DisplayText wide("a\xF0\x9F\x90\x95z", false);
    // The three model characters take four Qt positions. The model position before "z" is 2, which
    // shows at 3, and display 3 maps back to 2.
    EXPECT_EQ(wide.text().size(), 4);
    EXPECT_EQ(wide.toDisplay(2), 3);
    EXPECT_EQ(wide.toModel(3), 2);

    const DisplayText oneLine("ab\r\ncd", false);
    // Without multi-line, CR and LF stay two separate positions, so the length stays 6.
    EXPECT_EQ(oneLine.text().size(), 6);
}

TEST(DisplayText, CaptionsLoseOnlyTheirAccessKeyMarks) {
    // A single & before a letter is dropped, && collapses to one &, and a trailing & with nothing
    // after it is kept as written.
    EXPECT_EQ(withoutMnemonics("&Add"), QString("Add"));
    EXPECT_EQ(withoutMnemonics("Smith && Sons"), QString("Smith & Sons"));
    EXPECT_EQ(withoutMnemonics("S&how Search List"), QString("Show Search List"));
    EXPECT_EQ(withoutMnemonics("End &"), QString("End &"));
}

} // namespace
} // namespace qtview
