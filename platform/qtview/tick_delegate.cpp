// The check-box list's entries: see tick_delegate.h.
#include "platform/qtview/tick_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace qtview {

// Paints the entry as the base delegate does, then paints its check indicator again over the same
// spot in an unhighlighted look.
void TickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    // An entry with no check state has no indicator, so the base paint is all it gets.
    if (!(entry.features & QStyleOptionViewItem::HasCheckIndicator))
        return;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem box = entry;
    // The rectangle comes from the initialized option, so the second indicator covers the first
    // exactly.
    box.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &entry, widget);
    // The box as on an entry that is neither current nor selected, in the active colours.
    box.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_On |
                   QStyle::State_Off | QStyle::State_NoChange);
    box.state |= QStyle::State_Active;
    switch (entry.checkState) {
    case Qt::Checked:
        box.state |= QStyle::State_On;
        break;
    case Qt::PartiallyChecked:
        box.state |= QStyle::State_NoChange;
        break;
    case Qt::Unchecked:
        box.state |= QStyle::State_Off;
        break;
    }
    box.palette.setCurrentColorGroup(QPalette::Active);
    // With the highlight colours mapped to Base and Text, a style that colours the indicator by
    // the highlight draws it as on an unselected entry.
    box.palette.setBrush(QPalette::Highlight, box.palette.brush(QPalette::Base));
    box.palette.setBrush(QPalette::HighlightedText, box.palette.brush(QPalette::Text));
    box.backgroundBrush = box.palette.brush(QPalette::Base);
    painter->save();
    // The Base fill hides the highlighted indicator beneath.
    painter->fillRect(box.rect, box.palette.brush(QPalette::Base));
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    painter->restore();
}

} // namespace qtview
