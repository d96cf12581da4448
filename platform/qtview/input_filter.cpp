// Real input as user actions: see input_filter.h.
#include "platform/qtview/input_filter.h"

#include "platform/controls/calendar.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/grid.h"
#include "platform/controls/list_box.h"
#include "platform/controls/screen.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/text_box.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/key_map.h"
#include "platform/qtview/text_mapping.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace qtview {

using namespace controls;

namespace {

// QString::toStdString converts to UTF-8.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// Whether a press at `pos` of a check-box list's entry lies on its tick box.
bool onTickBox(QListView& list, const QModelIndex& entry, QPoint pos) {
    const QRect r = list.visualRect(entry);
    QStyle* style = list.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
    // Only the horizontal position is tested: the press counts when it lies within the indicator
    // width plus a focus margin on each side, measured from the entry's left edge. For example, a
    // margin metric of 2 (margin 3) and an indicator of 13 pixels give hits for x from left to
    // left + 18.
    return pos.x() >= r.left() && pos.x() < r.left() + box + 2 * margin;
}

// The model text and selection of a text or combo box, and the Qt selection of its editor.
struct EditorSelection {
    std::string text;
    bool multiLine = false;
    int qtStart = 0;
    int qtEnd = 0;
};

// Returns false for controls other than text and combo boxes, and for widgets that have no editor,
// such as a combo without a line edit. The positions it reports are Qt's, in the text as shown.
bool editorSelection(Control& control, QWidget& widget, EditorSelection& out) {
    if (control.kind() == ControlKind::TextBox) {
        auto& box = static_cast<TextBox&>(control);
        out.text = box.displayText();
        out.multiLine = box.multiLine();
    } else if (control.kind() == ControlKind::ComboBox) {
        out.text = static_cast<ComboBox&>(control).text();
    } else {
        return false;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        // Without a selection, the start and end of the selection are both the caret.
        const QTextCursor c = edit->textCursor();
        out.qtStart = c.selectionStart();
        out.qtEnd = c.selectionEnd();
        return true;
    }
    QLineEdit* edit = qobject_cast<QLineEdit*>(&widget);
    if (!edit)
        if (auto* combo = qobject_cast<QComboBox*>(&widget))
            edit = combo->lineEdit();
    if (!edit)
        return false;
    if (edit->hasSelectedText()) {
        out.qtStart = edit->selectionStart();
        out.qtEnd = out.qtStart + edit->selectionLength();
    } else {
        // With no selection, both ends sit at the cursor, which gives a length of 0.
        out.qtStart = out.qtEnd = edit->cursorPosition();
    }
    return true;
}

} // namespace

void InputFilter::once(QObject* sender) {
    connected_.insert(sender);
    // The sender is forgotten when it is destroyed, so a new widget at the same address is
    // connected again.
    connect(sender, &QObject::destroyed, this, [this](QObject* o) { connected_.erase(o); });
}

void InputFilter::connectSignals(Control& control, QWidget& widget) {
    Control* c = &control;
    // connectSignals may run several times for one widget; fresh makes each sender's signals
    // connect only once.
    auto fresh = [&](QObject* sender) {
        if (connected_.count(sender))
            return false;
        once(sender);
        return true;
    };
    if (auto* button = qobject_cast<QPushButton*>(&widget); button && fresh(button)) {
        // The button's clicked signal is the user's click; mouse() leaves command buttons to Qt.
        connect(button, &QPushButton::clicked, this,
                [this, c] { view_.deliver(c, [this, c] { view_.user().click(*c); }); });
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        if (fresh(combo))
            connect(combo, &QComboBox::activated, this, [this, c](int index) {
                view_.deliver(
                    c, [this, c, index] { view_.user().pick(static_cast<ComboBox&>(*c), index); });
            });
        // An editable combo's line edit reports caret and selection moves just as a plain line
        // edit does.
        if (QLineEdit* edit = combo->lineEdit(); edit && fresh(edit)) {
            connect(edit, &QLineEdit::selectionChanged, this,
                    [this, c, combo] { pushSelection(*c, *combo); });
            connect(edit, &QLineEdit::cursorPositionChanged, this,
                    [this, c, combo] { pushSelection(*c, *combo); });
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && fresh(edit)) {
        connect(edit, &QLineEdit::selectionChanged, this,
                [this, c, edit] { pushSelection(*c, *edit); });
        connect(edit, &QLineEdit::cursorPositionChanged, this,
                [this, c, edit] { pushSelection(*c, *edit); });
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget); edit && fresh(edit)) {
        connect(edit, &QPlainTextEdit::selectionChanged, this,
                [this, c, edit] { pushSelection(*c, *edit); });
        connect(edit, &QPlainTextEdit::cursorPositionChanged, this,
                [this, c, edit] { pushSelection(*c, *edit); });
    }
    if (auto* calendar = qobject_cast<QCalendarWidget*>(&widget); calendar && fresh(calendar)) {
        // A clicked day picks that date, while activated (a double-click or Enter) becomes the
        // control's double-click.
        connect(calendar, &QCalendarWidget::clicked, this, [this, c](QDate d) {
            view_.deliver(c, [this, c, d] {
                view_.user().pickDate(static_cast<Calendar&>(*c), {d.year(), d.month(), d.day()},
                                      false);
            });
        });
        connect(calendar, &QCalendarWidget::activated, this,
                [this, c](QDate) { view_.deliver(c, [this, c] { view_.user().dblClick(*c); }); });
    }
}

void InputFilter::pushSelection(Control& control, QWidget& widget) {
    // Changes made while the view is syncing from the model, or made in a control without focus,
    // are not sent back.
    if (view_.syncing() || !control.hasFocus())
        return;
    EditorSelection sel;
    if (!editorSelection(control, widget, sel))
        return;
    // DisplayText maps positions in the shown text to positions in the model's text; the length is
    // the mapped end minus the mapped start.
    const DisplayText shown(sel.text, sel.multiLine);
    const int start = shown.toModel(sel.qtStart);
    const int length = shown.toModel(sel.qtEnd) - start;
    int modelStart = 0;
    int modelLength = 0;
    if (control.kind() == ControlKind::TextBox) {
        modelStart = static_cast<TextBox&>(control).selStart();
        modelLength = static_cast<TextBox&>(control).selLength();
    } else {
        modelStart = static_cast<ComboBox&>(control).selStart();
        modelLength = static_cast<ComboBox&>(control).selLength();
    }
    // No delivery is made when the model already has this selection, so a selection the model set
    // itself does not echo back.
    if (start == modelStart && length == modelLength)
        return;
    Control* c = &control;
    view_.deliver(c, [&] { view_.user().selectText(*c, start, length); });
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouseEvent = type == QEvent::MouseButtonPress ||
                            type == QEvent::MouseButtonRelease ||
                            type == QEvent::MouseButtonDblClick;
    // A press on a window that is not the program's active one makes it active first.
    if (type == QEvent::MouseButtonPress && watched->isWidgetType())
        if (Form* form = view_.formOf(static_cast<QWidget*>(watched));
            form && view_.screen().activeForm() != form)
            view_.deliver(nullptr, [this, form] { view_.user().activateWindow(*form); });

    Control* control = view_.controlOf(watched);
    // Events on widgets that stand for no control are left to Qt.
    if (!control)
        return false;
    switch (type) {
    case QEvent::KeyPress:
        return keyPress(watched, event);
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A release is swallowed whenever its press would be taken by the model, so the Qt widget
        // never sees half a keystroke.
        return classifyKey(key->key(), key->modifiers(), key->text()).kind != KeyAction::PassToQt;
    }
    case QEvent::ShortcutOverride: {
        // Keys the model takes are not shortcuts while a control of ours has the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key as a key press instead of firing a
        // shortcut; returning false lets that happen.
        if (classifyKey(key->key(), key->modifiers(), key->text()).kind != KeyAction::PassToQt)
            event->accept();
        return false;
    }
    case QEvent::InputMethod: {
        // Only committed text is typed; the event is always swallowed, so the widget never inserts
        // the text itself.
        const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!text.isEmpty())
            view_.deliver(control, [this, &text] { view_.user().type(utf8(text)); });
        return true;
    }
    case QEvent::Shortcut:
        // A check box's access key toggles it through the model, not by itself.
        if (control->kind() == ControlKind::CheckBox) {
            view_.deliver(control, [this, control] { view_.user().click(*control); });
            return true;
        }
        return false;
    case QEvent::Wheel:
        // A wheel over a combo would change its entry, over a tab control its tab.
        return control->kind() == ControlKind::ComboBox ||
               control->kind() == ControlKind::TabControl;
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Context menus and drag and drop never reach the widgets.
        return true;
    default:
        break;
    }
    if (mouseEvent)
        return mouse(*control, watched, event);
    return false;
}

bool InputFilter::keyPress(QObject*, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyAction action = classifyKey(key->key(), key->modifiers(), key->text());
    User& user = view_.user();
    // Keys go to the model's active control, not to the widget that received the event.
    Control* focused = view_.screen().activeControl();
    switch (action.kind) {
    case KeyAction::PassToQt:
        return false;
    case KeyAction::Ignore:
        return true;
    case KeyAction::Character: {
        const std::string text = utf8(action.text);
        view_.deliver(focused, [&] { user.type(text); });
        return true;
    }
    case KeyAction::Key:
        view_.deliver(focused, [&] { user.press(action.keyCode, action.shift); });
        return true;
    case KeyAction::Paste: {
        // The clipboard is read before delivery, so the model gets the text as it stood at the
        // keystroke.
        const std::string text = utf8(QApplication::clipboard()->text());
        view_.deliver(focused, [&] { user.paste(text); });
        return true;
    }
    case KeyAction::Cut: {
        // The clipboard gets the model's selected text before the model cuts it. A password or
        // locked text box copies nothing, yet the cut is still delivered.
        std::string cut;
        if (focused && focused->kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(*focused);
            if (box.passwordChar().empty() && !box.locked())
                cut = box.selText();
        } else if (focused && focused->kind() == ControlKind::ComboBox) {
            cut = static_cast<ComboBox&>(*focused).selText();
        }
        if (!cut.empty())
            QApplication::clipboard()->setText(qt(cut));
        view_.deliver(focused, [&] { user.cut(); });
        return true;
    }
    }
    return false;
}

bool InputFilter::mouse(Control& control, QObject* watched, QEvent* event) {
    auto* e = static_cast<QMouseEvent*>(event);
    const QEvent::Type type = event->type();
    const QPoint pos = e->position().toPoint();
    User& user = view_.user();
    Control* c = &control;
    // Any button other than the left is swallowed for every control.
    if (e->button() != Qt::LeftButton)
        return true; // no middle-button paste, no context menus
    switch (control.kind()) {
    case ControlKind::TextBox:
        if (type == QEvent::MouseButtonPress) {
            // The press passes on to Qt to place the caret only if the model has given this
            // control the focus; otherwise it is swallowed.
            view_.deliver(c, [&] { user.click(*c); });
            // The caret follows the press only where the focus went.
            return !control.hasFocus();
        }
        if (type == QEvent::MouseButtonDblClick) {
            view_.deliver(c, [&] { user.dblClick(*c); });
            return !control.hasFocus();
        }
        return false;
    case ControlKind::ComboBox:
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            view_.deliver(c, [&] { user.focus(*c); });
            return !control.hasFocus();
        }
        return false;
    case ControlKind::CommandButton:
        return false; // pressed and released by Qt; its clicked signal is the user's click
    case ControlKind::ListBox: {
        // Every list press and double-click is swallowed, so Qt's selection moves only when the
        // model changes it. A press on no entry only focuses the list.
        auto& list = static_cast<ListBox&>(control);
        auto* widget = static_cast<QListView*>(view_.widget(control));
        const QModelIndex entry = widget->indexAt(pos);
        const int row = entry.isValid() ? entry.row() : -1;
        if (type == QEvent::MouseButtonPress) {
            if (row < 0)
                view_.deliver(c, [&] { user.focus(*c); });
            else if (list.style() == vbListBoxCheckbox && onTickBox(*widget, entry, pos))
                view_.deliver(c, [&] { user.tick(list, row, !list.selected(row)); });
            else
                view_.deliver(c, [&] { user.pick(list, row); });
        } else if (type == QEvent::MouseButtonDblClick && row >= 0) {
            view_.deliver(c, [&] { user.dblClickItem(list, row); });
        }
        return true;
    }
    case ControlKind::Grid: {
        auto& grid = static_cast<Grid&>(control);
        auto* widget = static_cast<QTableWidget*>(view_.widget(control));
        // indexAt is virtual, so a widget's own override (such as one that answers for fixed
        // cells) decides the cell under the point.
        const QModelIndex index = widget->indexAt(pos);
        if (type == QEvent::MouseButtonPress) {
            if (index.isValid())
                view_.deliver(c, [&] { user.pickCell(grid, index.row(), index.column(), false); });
            else
                view_.deliver(c, [&] { user.focus(*c); });
        } else if (type == QEvent::MouseButtonDblClick && index.isValid()) {
            view_.deliver(c, [&] { user.dblClick(*c); });
        }
        return true;
    }
    case ControlKind::TabControl: {
        auto& tabs = static_cast<TabControl&>(control);
        auto* widget = static_cast<TabControlWidget*>(view_.widget(control));
        // The event may come from a page or a control on it, so the point is mapped into the tab
        // control. A point off every header is left to Qt.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(widget, pos);
        const int tab = widget->tabAt(at);
        if (tab < 0)
            return false;
        if (type == QEvent::MouseButtonPress)
            view_.deliver(c, [&] { user.clickTab(tabs, tab); });
        return true;
    }
    case ControlKind::Calendar:
        if (type == QEvent::MouseButtonPress) {
            view_.deliver(c, [&] { user.focus(*c); });
            return !control.hasFocus();
        }
        return false; // the calendar's clicked and activated signals carry the day
    case ControlKind::CheckBox:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
    case ControlKind::Line:
    default: {
        // Clicked when released over the control it was pressed on; a double-click of a check
        // box is a second click, as the original toggled twice.
        auto* widget = static_cast<QWidget*>(watched);
        if (type == QEvent::MouseButtonPress) {
            // A click needs the press and the release on the same control with the release inside
            // it. For example, a press on A and a release on B clicks nothing, and pressed_ is
            // cleared either way.
            pressed_ = c;
        } else if (type == QEvent::MouseButtonRelease) {
            const bool inside = widget->rect().contains(pos);
            if (pressed_ == c && inside)
                view_.deliver(c, [&] { user.click(*c); });
            pressed_ = nullptr;
        } else if (type == QEvent::MouseButtonDblClick) {
            if (control.kind() == ControlKind::CheckBox)
                view_.deliver(c, [&] { user.click(*c); });
            else
                view_.deliver(c, [&] { user.dblClick(*c); });
            pressed_ = c;
        }
        return true;
    }
    }
}

} // namespace qtview
