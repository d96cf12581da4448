// The original message box with Qt's: see message_box.h.
#include "platform/qtview/message_box.h"

#include "platform/controls/host.h"
#include "platform/qtview/event_barrier.h"
#include "platform/qtview/text_mapping.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace qtview {

using namespace controls;

namespace {
// The original Yes/No and Abort/Retry/Ignore boxes had no Escape answer and no close box; Qt
// would take No or Abort for one, so Escape and the close box are swallowed there.
class NoEscape : public QObject {
public:
    // Close is ignored and filtered, so the box stays open. For a key press or shortcut override,
    // only Escape is swallowed; every other key and event reaches the box.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        return false;
    }
};
} // namespace

MessageBoxSpec describeMessageBox(int flags) {
    MessageBoxSpec spec;
    using B = QMessageBox;
    // escapeButton is set only for boxes that have a Cancel or a single OK. Yes/No and
    // Abort/Retry/Ignore keep -1, so showMessageBox blocks Escape and the close box for them.
    switch (msgBoxButtons(flags)) {
    case vbOKCancel:
        spec.buttons = {{B::Ok, vbOK}, {B::Cancel, vbCancel}};
        spec.escapeButton = 1;
        break;
    case vbAbortRetryIgnore:
        spec.buttons = {{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        spec.buttons = {{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}};
        spec.escapeButton = 2;
        break;
    case vbYesNo:
        spec.buttons = {{B::Yes, vbYes}, {B::No, vbNo}};
        break;
    case vbRetryCancel:
        spec.buttons = {{B::Retry, vbRetry}, {B::Cancel, vbCancel}};
        spec.escapeButton = 1;
        break;
    case vbOKOnly:
    default:
        spec.buttons = {{B::Ok, vbOK}};
        spec.escapeButton = 0;
        break;
    }
    switch (msgBoxIcon(flags)) {
    case vbCritical:
        spec.icon = B::Critical;
        break;
    case vbQuestion:
        spec.icon = B::Question;
        break;
    case vbExclamation:
        spec.icon = B::Warning;
        break;
    case vbInformation:
        spec.icon = B::Information;
        break;
    default:
        break;
    }
    // A default-button flag beyond the box's last button lands on the last one: vbDefaultButton3
    // on OK/Cancel gives min(2, 1), the Cancel button.
    const int last = static_cast<int>(spec.buttons.size()) - 1;
    // The third-button flag is checked first, so it wins when both default flags are set.
    if (flags & vbDefaultButton3)
        spec.defaultButton = std::min(2, last);
    else if (flags & vbDefaultButton2)
        spec.defaultButton = std::min(1, last);
    return spec;
}

int showMessageBox(EventBarrier& barrier, QWidget* parent, const std::string& prompt, int flags,
                   const std::string& title) {
    const MessageBoxSpec spec = describeMessageBox(flags);
    // Declared before the box, so the filter outlives the box it is installed on.
    NoEscape noEscape;
    QMessageBox box(parent);
    box.setWindowTitle(qt(title));
    // Plain text: ampersands and angle brackets show as they are; CR LF breaks a line once.
    box.setTextFormat(Qt::PlainText);
    // The prompt goes through DisplayText with line breaks normalised, and Plain text format keeps
    // markup characters literal.
    box.setText(DisplayText(prompt, true).text());
    box.setIcon(spec.icon);
    std::vector<QAbstractButton*> buttons;
    for (const MessageBoxButton& b : spec.buttons)
        buttons.push_back(box.addButton(b.button));
    // The default index is at most the last button by describeMessageBox, so this lookup stays in
    // range.
    box.setDefaultButton(
        static_cast<QPushButton*>(buttons[static_cast<std::size_t>(spec.defaultButton)]));
    if (spec.escapeButton >= 0)
        box.setEscapeButton(buttons[static_cast<std::size_t>(spec.escapeButton)]);
    else
        box.installEventFilter(&noEscape);
    // clickedButton is null when the box ended without a button press, for example when the
    // barrier ended it.
    barrier.runDialog(box);
    QAbstractButton* clicked = box.clickedButton();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == clicked)
            return spec.buttons[i].answer;
    // With no button clicked, the answer is the Escape button's, or vbCancel for boxes that have
    // none.
    if (spec.escapeButton >= 0)
        return spec.buttons[static_cast<std::size_t>(spec.escapeButton)].answer;
    return vbCancel;
}

} // namespace qtview
