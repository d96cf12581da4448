// Whether a window's widgets show their captions whole: each caption is measured with the font
// its widget draws it in (QFontMetrics) against the room the widget's style leaves for it. A
// label's caption is laid out as the label lays it out (wrapped at word breaks); a check box
// keeps the room beside its box, a button the room inside its frame, a frame the room along its
// top edge, a tab header its own width, a grid's header or cell the room its column leaves for
// an item's text.
#pragma once

#include "platform/controls/form.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/view.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <string>
#include <vector>

namespace realwindow {

namespace fit {

inline std::string clipped(const controls::Control& control, const QString& text, QSize need,
                           QSize room) {
    return control.reference() + " \"" + text.toStdString() + "\" needs " +
           std::to_string(need.width()) + "x" + std::to_string(need.height()) + " px, has " +
           std::to_string(room.width()) + "x" + std::to_string(room.height());
}

// The room a check box or button leaves for its caption.
inline QRect captionRoom(QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

inline void measure(const controls::Control& control, QWidget& widget,
                    std::vector<std::string>& out) {
    const QFontMetrics metrics(widget.font());
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return;
        const QRect room = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = metrics.boundingRect(room, flags, label->text());
        if (need.width() > room.width() || need.height() > room.height())
            out.push_back(clipped(control, label->text(), need.size(), room.size()));
        return;
    }
    auto lineFits = [&](const QString& text, QRect room) {
        const QSize need = metrics.size(Qt::TextShowMnemonic, text);
        if (need.width() > room.width())
            out.push_back(clipped(control, text, need, room.size()));
    };
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        lineFits(check->text(), captionRoom(*check, QStyle::SE_CheckBoxContents));
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        lineFits(button->text(), captionRoom(*button, QStyle::SE_PushButtonContents));
    } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        if (!frame->title().isEmpty() && !frame->rect().contains(title))
            out.push_back(clipped(control, frame->title(), title.size(), frame->size()));
    } else if (auto* grid = qobject_cast<QTableWidget*>(&widget)) {
        // A hidden grid shows nothing; it may still hold another table's rows.
        if (!grid->isVisible())
            return;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* item = grid->item(r, c);
                if (!item || item->text().isEmpty())
                    continue;
                // An item's text has its column less the grid line, less the margin the
                // style keeps on either side of it.
                const int margin =
                    grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
                const QSize room(grid->columnWidth(c) - (grid->showGrid() ? 1 : 0) - 2 * margin,
                                 grid->rowHeight(r));
                const QSize need = metrics.size(Qt::TextSingleLine, item->text());
                if (need.width() > room.width())
                    out.push_back(clipped(control, item->text(), need, room) + " (row " +
                                  std::to_string(r) + ", column " + std::to_string(c) + ")");
            }
    } else if (auto* tabs = dynamic_cast<qtview::TabControlWidget*>(&widget)) {
        const int margin = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->tabCount(); ++i)
            if (tabs->tabVisible(i))
                lineFits(tabs->tabCaption(i), tabs->headerRect(i).adjusted(0, 0, -margin, 0));
    }
}

} // namespace fit

// The captions of the form's controls that their widgets do not show whole, each with what it
// needs and what it has.
inline std::vector<std::string> clippedCaptions(const qtview::View& view,
                                                const controls::Form& form) {
    std::vector<std::string> out;
    for (const controls::Control* c : form.controls())
        if (QWidget* w = view.widget(*c))
            fit::measure(*c, *w, out);
    return out;
}

} // namespace realwindow
