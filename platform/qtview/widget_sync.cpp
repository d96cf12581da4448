// Widgets for controls and how they show the model: see widget_sync.h.
#include "platform/qtview/widget_sync.h"

#include "platform/controls/calendar.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/list_box.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/text_box.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/entry_model.h"
#include "platform/qtview/grid_widget.h"
#include "platform/qtview/look.h"
#include "platform/qtview/text_mapping.h"
#include "platform/qtview/tick_delegate.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qtview {

using namespace controls;

namespace {

// Unchecked downcast of a control to its concrete model class; every caller in this file picks T
// from control.kind() first, so the kind and the class must agree.
template <class T> const T& as(const Control& c) {
    return static_cast<const T&>(c);
}

// Any value other than right-justify or centre, out-of-range ones included, gives left alignment.
Qt::Alignment horizontalAlignment(int alignment) {
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight;
    case vbCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// The grid's alignment values: left, centre, right, each top, centre, bottom; 9 is general.
Qt::Alignment gridAlignment(int v) {
    // Values 9, negative and above 8 all fall back to left and vertically centred.
    if (v < 0 || v > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    static const Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The value's third picks the column and its remainder the row: 5 gives across[1] and down[2],
    // centred horizontally at the bottom; 0 gives left and top.
    return across[v / 3] | down[v % 3];
}

// Makes the widget and all its parts unreachable by Qt's own focus moves: the model's focus
// is pushed to Qt, never the other way round.
void noQtFocus(QWidget& w) {
    w.setFocusPolicy(Qt::NoFocus);
    // findChildren searches recursively, so nested parts such as a combo's line edit or a
    // calendar's inner table lose focus too. It covers only the children that exist now, which is
    // why syncComboBox calls this again after setEditable makes a new line edit.
    for (QWidget* child : w.findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

// With no context menu and no drops, the editor offers no way of its own to change the text behind
// the model's back.
void prepareEditor(QWidget& w) {
    w.setContextMenuPolicy(Qt::NoContextMenu);
    w.setAcceptDrops(false);
}

QWidget* createTextBox(const TextBox& box, QWidget* parent) {
    // A multi-line box gets a plain-text editor and any other a line edit; widgetFits later
    // reports when multiLine no longer matches the class made here.
    if (box.multiLine()) {
        auto* edit = new QPlainTextEdit(parent);
        // Read-only to Qt: the model makes every edit; the caret and the mouse selection stay.
        // The model keeps no undo, and neither does the widget.
        edit->setReadOnly(true);
        edit->document()->setUndoRedoEnabled(false);
        // Selectable but not editable: keys and the mouse can move the caret and selection, while
        // the text itself changes only through the model.
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        prepareEditor(*edit);
        // The viewport is prepared as well, since mouse and drop events for a scroll area arrive
        // there rather than at the frame.
        prepareEditor(*edit->viewport());
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    prepareEditor(*edit);
    // Selected text cannot be dragged out of the line.
    edit->setDragEnabled(false);
    return edit;
}

// NoInsert stops Return in the editable line from adding an entry to the list, and the completer
// is removed so Qt proposes no text. This is also called again whenever editability flips, because
// setEditable builds a fresh line edit.
void prepareCombo(QComboBox& combo) {
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.setMaxVisibleItems(8);
    if (QLineEdit* edit = combo.lineEdit()) {
        combo.setCompleter(nullptr);
        prepareEditor(*edit);
        edit->setDragEnabled(false);
    }
    combo.setContextMenuPolicy(Qt::NoContextMenu);
}

// Shows the model's selection, from its anchor to its caret (Qt positions). A selection of the
// same range is left as the widget has it, so that a selection the mouse is still making
// backwards is not turned round.
void showSelection(QLineEdit& edit, int anchor, int caret) {
    // A caret without a selection is only touched when the widget shows a selection or a caret
    // somewhere else, so an unchanged caret causes no cursor change.
    if (anchor == caret) {
        if (edit.hasSelectedText() || edit.cursorPosition() != caret)
            edit.setCursorPosition(caret);
        return;
    }
    // Compared as a range regardless of direction: anchor 7, caret 3 means start 3 and length 4.
    // If the widget differs, setSelection(7, -4) selects backwards, leaving the cursor at 3 with
    // the anchor at 7.
    if (edit.selectionStart() != std::min(anchor, caret) ||
        edit.selectionLength() != std::abs(caret - anchor))
        edit.setSelection(anchor, caret - anchor);
}

void showSelection(QPlainTextEdit& edit, int anchor, int caret) {
    // The cursor is a copy; changes to it show only once it is set back on the editor.
    QTextCursor cursor = edit.textCursor();
    const bool sameRange = cursor.selectionStart() == std::min(anchor, caret) &&
                           cursor.selectionEnd() == std::max(anchor, caret);
    // A non-empty range already shown is left alone whatever its direction; an empty one must also
    // have the caret in the right place.
    if (sameRange && (anchor != caret || cursor.position() == caret))
        return;
    cursor.setPosition(anchor);
    // Setting the anchor first and then moving with KeepAnchor makes the cursor end at caret, so
    // the model's direction is kept.
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// Makes the editor's text the shown one by replacing only the part between what they have in
// common at the start and at the end: a key typed into pages of text changes one character of
// the document, not all of it.
void showText(QPlainTextEdit& edit, const QString& text) {
    const QString old = edit.toPlainText();
    if (old == text)
        return;
    // Head counts the common leading characters and tail the common trailing ones. Tail is bounded
    // by most - head so the two never overlap: old "aa", new "aaa" gives head 2 and tail 0, and an
    // "a" is inserted at 2.
    const qsizetype most = std::min(old.size(), text.size());
    qsizetype head = 0;
    while (head < most && old[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    // Example: old "abcXdef", new "abcYZdef" gives head 3 and tail 3, so old [3,4) "X" is replaced
    // by text.mid(3, 2) "YZ". A separate cursor on the document keeps the editor's own cursor from
    // selecting the replaced range.
    QTextCursor cursor(edit.document());
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(old.size() - tail), QTextCursor::KeepAnchor);
    // One block of edits: the layout hears of the change once, not once per line.
    cursor.beginEditBlock();
    cursor.insertText(text.mid(head, text.size() - head - tail));
    cursor.endEditBlock();
}

// The Qt anchor and caret of a text or combo box: the selection shows only while the box has the
// focus, as the original's did.
template <class Box> std::pair<int, int> shownSelection(const Box& box, const DisplayText& shown) {
    // Without focus the widget shows only a caret at the start of the model's selection. Model
    // positions are turned into positions in the shown text with toDisplay.
    if (!box.hasFocus()) {
        const int start = shown.toDisplay(box.selStart());
        return {start, start};
    }
    return {shown.toDisplay(box.selAnchor()), shown.toDisplay(box.selCaret())};
}

void syncTextBox(const TextBox& box, QWidget& w) {
    // The shown text and its position mapping are built once and used for both the text and the
    // selection.
    const DisplayText shown(box.displayText(), box.multiLine());
    const auto [anchor, caret] = shownSelection(box, shown);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&w)) {
        showText(*edit, shown.text());
        // Wrapping at the widget width would leave nothing to scroll sideways, so a horizontal
        // scroll bar flag switches wrapping off.
        const bool across = (box.scrollBars() & vbHorizontal) != 0;
        edit->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((box.scrollBars() & vbVertical) ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The selection is applied after the text, since its positions refer to the new text.
        showSelection(*edit, anchor, caret);
        return;
    }
    auto& edit = static_cast<QLineEdit&>(w);
    // QLineEdit::setText resets the cursor and the selection, so it is only called when the text
    // really differs.
    if (edit.text() != shown.text())
        edit.setText(shown.text());
    edit.setAlignment(horizontalAlignment(box.alignment()) | Qt::AlignVCenter);
    showSelection(edit, anchor, caret);
}

void syncComboBox(const ComboBox& model, QComboBox& combo) {
    // vbComboDropdownList is the only style without an editable line.
    const bool editable = model.style() != vbComboDropdownList;
    if (combo.isEditable() != editable) {
        // The widget's editability follows the model's style on every sync. A fresh line edit
        // needs the same preparation and focus removal as at creation.
        combo.setEditable(editable);
        prepareCombo(combo);
        noQtFocus(combo);
    }
    // The entries are updated before the current index is set, so the index refers to the rows as
    // they are now.
    if (EntryModel* entries = entryModel(combo))
        entries->catchUp();
    // A listIndex of -1 leaves the combo with no current entry.
    if (combo.currentIndex() != model.listIndex())
        combo.setCurrentIndex(model.listIndex());
    // Only an editable combo has a line edit; the drop-down list style skips the text and
    // selection.
    if (QLineEdit* edit = combo.lineEdit()) {
        const DisplayText shown(model.text(), false);
        if (edit->text() != shown.text())
            edit->setText(shown.text());
        const auto [anchor, caret] = shownSelection(model, shown);
        showSelection(*edit, anchor, caret);
    }
}

void syncListBox(const ListBox& model, QListView& list) {
    if (EntryModel* entries = entryModel(list)) {
        // Tick boxes are shown only for the checkbox style of list.
        entries->setTicks(model.style() == vbListBoxCheckbox);
        entries->catchUp();
    }
    QItemSelectionModel* selection = list.selectionModel();
    if (model.listIndex() >= 0) {
        // ClearAndSelect makes the model's row the only selected one and the current one, and this
        // happens only when the current row differs.
        if (list.currentIndex().row() != model.listIndex())
            selection->setCurrentIndex(list.model()->index(model.listIndex(), 0),
                                       QItemSelectionModel::ClearAndSelect);
    } else if (list.currentIndex().isValid() || selection->hasSelection()) {
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
        list.clearSelection();
    }
}

// The pixels a cell's text needs in the table's font, with the margins the style leaves on
// either side of an item's text and the grid line.
int cellWidthNeeded(const QTableWidget& table, const QString& text) {
    // An empty cell needs 0 and so never widens its column.
    if (text.isEmpty())
        return 0;
    // Example: a text advance of 40 px with a focus-frame margin of 2 gives 40 + 2 × 3 + 2 = 48
    // px.
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    return table.fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

// Where a grid item keeps the width its text needs, measured when the text was set.
constexpr int kNeededWidthRole = Qt::UserRole + 1;

void syncGrid(const Grid& model, GridWidget& table) {
    // The row and column counts are set first so that every item(r, c) below is in range.
    if (table.rowCount() != model.rows())
        table.setRowCount(model.rows());
    if (table.columnCount() != model.cols())
        table.setColumnCount(model.cols());
    const QColor fixedFace = toQColor(kButtonFace);
    // A column is shown at least as wide as its widest text needs in this font, so that no
    // header or cell is cut; the grid scrolls sideways when the columns outgrow it.
    std::vector<int> needed(static_cast<std::size_t>(model.cols()), 0);
    for (int r = 0; r < model.rows(); ++r) {
        for (int c = 0; c < model.cols(); ++c) {
            const bool fixed = r < model.fixedRows() || c < model.fixedCols();
            QTableWidgetItem* item = table.item(r, c);
            // Items are made on first sync and are enabled and selectable but not editable.
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table.setItem(r, c, item);
            }
            const QString text = qt(model.textMatrix(r, c));
            // The width is measured again when the text changes or when no width is stored yet.
            if (item->text() != text || !item->data(kNeededWidthRole).isValid()) {
                item->setText(text);
                item->setData(kNeededWidthRole, cellWidthNeeded(table, text));
            }
            int& need = needed[static_cast<std::size_t>(c)];
            need = std::max(need, item->data(kNeededWidthRole).toInt());
            // Cells in fixed rows take the fixed alignment of their column; all others, cells of
            // fixed columns below the fixed rows included, take the column's normal alignment.
            const Qt::Alignment align = gridAlignment(
                fixed && r < model.fixedRows() ? model.fixedAlignment(c) : model.colAlignment(c));
            if (item->textAlignment() != static_cast<int>(align))
                item->setTextAlignment(align);
            item->setBackground(fixed ? QBrush(fixedFace) : QBrush());
        }
    }
    for (int c = 0; c < model.cols(); ++c) {
        // The model's width converted to pixels is a minimum: a column of 60 px whose widest text
        // needs 75 px is shown 75 px wide.
        const int width = std::max(pixels(model.colWidth(c)), needed[static_cast<std::size_t>(c)]);
        if (table.columnWidth(c) != width)
            table.setColumnWidth(c, width);
    }
    table.setFixed(model.fixedRows(), model.fixedCols());
    // The current cell moves only when it differs from the model's row and column.
    if (table.currentRow() != model.row() || table.currentColumn() != model.col())
        table.setCurrentCell(model.row(), model.col());
}

void syncTabControl(const TabControl& model, TabControlWidget& w) {
    // The whole tab list is rebuilt on each sync and handed over together with the selected tab
    // and the tabs per row.
    std::vector<TabControlWidget::Tab> tabs;
    for (int i = 0; i < model.tabs(); ++i)
        tabs.push_back({qt(model.tabCaption(i)), model.tabEnabled(i), model.tabVisible(i)});
    w.setTabs(tabs, model.tab(), model.tabsPerRow());
}

void syncLine(const Line& line, LineWidget& w) {
    // Float division keeps positions finer than a pixel when twips are converted for the line's
    // end points.
    const float k = kTwipsPerPixel;
    w.setLine(QPointF(line.x1() / k, line.y1() / k), QPointF(line.x2() / k, line.y2() / k),
              toQColor(line.borderColor()), line.borderWidth());
}

} // namespace

// Builds the widget class that stands for the control's kind. Menus and common dialogs get no
// widget and return nullptr before any setup, so callers must allow for null.
QWidget* createWidget(Control& control, QWidget* parent) {
    QWidget* w = nullptr;
    switch (control.kind()) {
    case ControlKind::TextBox:
        w = createTextBox(as<TextBox>(control), parent);
        break;
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        // Editability is set from the style at creation; syncComboBox keeps it in step later.
        combo->setEditable(as<ComboBox>(control).style() != vbComboDropdownList);
        // Its drop-down list lays out every entry when the font changes: entries are one line
        // of one font each, so the first one's height stands for all.
        if (auto* dropDown = qobject_cast<QListView*>(combo->view()))
            dropDown->setUniformItemSizes(true);
        // Replaces (and deletes) the combo's own item model.
        combo->setModel(new EntryModel(as<ComboBox>(control), combo));
        prepareCombo(*combo);
        w = combo;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListView(parent);
        list->setModel(new EntryModel(as<ListBox>(control), list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setContextMenuPolicy(Qt::NoContextMenu);
        list->setDragEnabled(false);
        list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        list->setUniformItemSizes(true);
        list->setItemDelegate(new TickDelegate(list));
        w = list;
        break;
    }
    case ControlKind::CheckBox:
        w = new QCheckBox(parent);
        break;
    case ControlKind::CommandButton:
        w = new QPushButton(parent);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        w = label;
        break;
    }
    case ControlKind::Frame:
        w = new QGroupBox(parent);
        break;
    case ControlKind::Line:
        w = new LineWidget(parent);
        break;
    case ControlKind::PictureBox:
        w = new PictureWidget(parent);
        break;
    case ControlKind::TabControl:
        w = new TabControlWidget(parent);
        break;
    case ControlKind::Calendar: {
        auto* calendar = new QCalendarWidget(parent);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setGridVisible(true);
        calendar->setContextMenuPolicy(Qt::NoContextMenu);
        w = calendar;
        break;
    }
    case ControlKind::Grid:
        w = new GridWidget(parent);
        break;
    case ControlKind::Menu:
    case ControlKind::CommonDialog:
        return nullptr;
    }
    // Focus is removed last, after every kind's inner parts have been made.
    noQtFocus(*w);
    return w;
}

// Returns null for any widget that is neither a combo nor a list view, and for one whose item
// model is not an EntryModel.
EntryModel* entryModel(QWidget& widget) {
    QAbstractItemModel* model = nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        model = combo->model();
    else if (auto* list = qobject_cast<QListView*>(&widget))
        model = list->model();
    return dynamic_cast<EntryModel*>(model);
}

// Only a text box can stop fitting its widget, when multiLine changes between a plain-text editor
// and a line edit; every other kind always fits.
bool widgetFits(const Control& control, const QWidget& widget) {
    if (control.kind() == ControlKind::TextBox)
        return as<TextBox>(control).multiLine() ==
               (qobject_cast<const QPlainTextEdit*>(&widget) != nullptr);
    return true;
}

std::vector<QWidget*> inputWidgets(const Control& control, QWidget& widget) {
    // The widget itself comes first, followed by the parts that receive input events of their own:
    // scroll-area viewports, an editable combo's line edit, the calendar's inner table and its
    // viewport, and each tab page.
    std::vector<QWidget*> r{&widget};
    switch (control.kind()) {
    case ControlKind::TextBox:
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget))
            r.push_back(edit->viewport());
        break;
    case ControlKind::ComboBox:
        if (QLineEdit* edit = static_cast<QComboBox&>(widget).lineEdit())
            r.push_back(edit);
        break;
    case ControlKind::ListBox:
    case ControlKind::Grid:
        r.push_back(static_cast<QAbstractItemView&>(widget).viewport());
        break;
    case ControlKind::Calendar:
        if (auto* view = widget.findChild<QTableView*>()) {
            r.push_back(view);
            r.push_back(view->viewport());
        }
        break;
    case ControlKind::TabControl: {
        auto& tabs = static_cast<TabControlWidget&>(widget);
        for (int i = 0; i < tabs.tabCount(); ++i)
            r.push_back(tabs.page(i));
        break;
    }
    default:
        break;
    }
    return r;
}

// A tab control's children sit on the page of their tab; when the page gives none, and for every
// other kind, they go on the container widget itself.
QWidget* contentWidget(QWidget& containerWidget, const Control& container, int tab) {
    if (container.kind() == ControlKind::TabControl) {
        auto& tabs = static_cast<TabControlWidget&>(containerWidget);
        if (QWidget* page = tabs.page(tab))
            return page;
    }
    return &containerWidget;
}

void syncGeometry(const Control& control, QWidget& widget) {
    // A line takes its place from its end points instead of a rectangle.
    if (control.kind() == ControlKind::Line) {
        syncLine(as<Line>(control), static_cast<LineWidget&>(widget));
        return;
    }
    const QRect r(pixels(control.left()), pixels(control.top()), pixels(control.width()),
                  pixels(control.height()));
    // The geometry is only set when it changes, so an unchanged control causes no move or resize.
    if (widget.geometry() != r)
        widget.setGeometry(r);
    if (control.kind() == ControlKind::Label && as<Label>(control).autoSize())
        widget.resize(widget.sizeHint().expandedTo(r.size()));
}

void syncColors(const Control& control, QWidget& widget) {
    // Starting from the widget's current palette leaves the roles set here as the only ones
    // changed.
    QPalette p = widget.palette();
    const QColor back = toQColor(control.backColor());
    const QColor fore = toQColor(control.foreColor());
    const ControlKind k = control.kind();
    const bool editLike = k == ControlKind::TextBox || k == ControlKind::ComboBox ||
                          k == ControlKind::ListBox || k == ControlKind::Grid;
    // Backgrounds keep their colour when disabled, as the original's did; the text greys.
    if (editLike) {
        // Edit-like widgets paint their content area with the Base role; the rest use Window and
        // Button.
        p.setColor(QPalette::Base, back);
    } else {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Button, back);
    }
    // Only the active and inactive groups get the text colour, so the disabled group keeps the
    // style's greyed text.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(group, role, fore);
    widget.setPalette(p);
    // Check boxes, frames and picture boxes always fill their background, a label only when its
    // backStyle is non-zero, and every other kind never does.
    bool opaque =
        k == ControlKind::CheckBox || k == ControlKind::Frame || k == ControlKind::PictureBox;
    if (k == ControlKind::Label)
        opaque = as<Label>(control).backStyle() != 0;
    widget.setAutoFillBackground(opaque);
}

void syncFont(const Control& control, QWidget& widget) {
    // A line has no text, so its font is not applied.
    if (control.kind() != ControlKind::Line)
        widget.setFont(toQFont(control.font()));
}

void syncAccessible(const Control& control, QWidget& widget) {
    const Control* captioner = control.captionedBy();
    // The accessible name comes from the caption of the control named by captionedBy, without
    // mnemonics and trimmed; it is empty when there is none.
    widget.setAccessibleName(captioner ? withoutMnemonics(captioner->caption()).trimmed()
                                       : QString());
    widget.setAccessibleDescription(qt(control.toolTipText()));
}

// Gives nothing unless the widget is a plain-text editor with a plain-text layout. Otherwise it
// records, in model positions, the start of every visual line across all blocks, together with how
// many lines fit in the viewport.
std::optional<TextLines> shownLines(const TextBox& box, QWidget& widget) {
    auto* edit = qobject_cast<QPlainTextEdit*>(&widget);
    if (!edit)
        return std::nullopt;
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(edit->document()->documentLayout());
    if (!layout)
        return std::nullopt;
    const DisplayText shown(box.displayText(), box.multiLine());
    TextLines lines;
    lines.starts.clear();
    qreal lineHeight = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        // Blocks outside the viewport may not be laid out yet.
        layout->ensureBlockLayout(block);
        const QTextLayout* blockLayout = block.layout();
        // A block with no laid-out line still counts as one line starting at the block's start.
        const int count = std::max(1, blockLayout->lineCount());
        for (int i = 0; i < count; ++i) {
            const int start = i < blockLayout->lineCount() ? blockLayout->lineAt(i).textStart() : 0;
            lines.starts.push_back(shown.toModel(block.position() + start));
            // The first real line's height stands for every line.
            if (lineHeight <= 0 && i < blockLayout->lineCount())
                lineHeight = blockLayout->lineAt(i).height();
        }
    }
    // The result always holds at least one start, at 0.
    if (lines.starts.empty())
        lines.starts.push_back(0);
    if (lineHeight <= 0)
        lineHeight = edit->fontMetrics().lineSpacing();
    // Example: a viewport 100 px high with 16 px lines gives 6 page lines; the result is never
    // below 1.
    lines.pageLines = std::max(1, static_cast<int>(edit->viewport()->height() / lineHeight));
    return lines;
}

// Copies the model's content to a widget built for the same kind; menus and common dialogs have
// nothing to copy.
void syncContent(const Control& control, QWidget& widget) {
    switch (control.kind()) {
    case ControlKind::TextBox:
        syncTextBox(as<TextBox>(control), widget);
        break;
    case ControlKind::ComboBox:
        syncComboBox(as<ComboBox>(control), static_cast<QComboBox&>(widget));
        break;
    case ControlKind::ListBox:
        syncListBox(as<ListBox>(control), static_cast<QListView&>(widget));
        break;
    case ControlKind::CheckBox: {
        const auto& box = as<CheckBox>(control);
        auto& check = static_cast<QCheckBox&>(widget);
        check.setText(qt(box.caption()));
        // The widget is tri-state only while the model's value is grayed; vbChecked and vbGrayed
        // map to Qt's states, and any other value shows unchecked.
        check.setTristate(box.value() == vbGrayed);
        check.setCheckState(box.value() == vbChecked  ? Qt::Checked
                            : box.value() == vbGrayed ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
        // Right-to-left layout puts the box on the right of its caption.
        check.setLayoutDirection(box.alignment() == vbRightJustify ? Qt::RightToLeft
                                                                   : Qt::LeftToRight);
        break;
    }
    case ControlKind::CommandButton:
        static_cast<QPushButton&>(widget).setText(qt(as<CommandButton>(control).caption()));
        break;
    case ControlKind::Label: {
        const auto& model = as<Label>(control);
        auto& label = static_cast<QLabel&>(widget);
        label.setText(withoutMnemonics(model.caption()));
        label.setAlignment(horizontalAlignment(model.alignment()) | Qt::AlignTop);
        // A label of fixed size wraps its caption at word breaks, as the original did.
        label.setWordWrap(!model.autoSize() || model.wordWrap());
        break;
    }
    case ControlKind::Frame:
        static_cast<QGroupBox&>(widget).setTitle(qt(as<Frame>(control).caption()));
        break;
    case ControlKind::PictureBox:
        static_cast<PictureWidget&>(widget).setPicture(qt(as<PictureBox>(control).picture()));
        break;
    case ControlKind::Line:
        syncLine(as<Line>(control), static_cast<LineWidget&>(widget));
        break;
    case ControlKind::TabControl:
        syncTabControl(as<TabControl>(control), static_cast<TabControlWidget&>(widget));
        break;
    case ControlKind::Calendar: {
        const runtime::Date& d = as<Calendar>(control).value();
        auto& calendar = static_cast<QCalendarWidget&>(widget);
        // The model's date fields build the QDate, which is only set when it differs from the
        // selected date.
        const QDate date(d.year, d.month, d.day);
        if (calendar.selectedDate() != date)
            calendar.setSelectedDate(date);
        break;
    }
    case ControlKind::Grid:
        syncGrid(as<Grid>(control), static_cast<GridWidget&>(widget));
        break;
    case ControlKind::Menu:
    case ControlKind::CommonDialog:
        break;
    }
}

} // namespace qtview
