// Draws the entries of a check-box list: each entry as the list's style draws it, then its
// check box again as a check box off any highlight, a light square with a dark tick, so that
// the current entry's highlight never hides whether it is ticked.
#pragma once

#include <QStyledItemDelegate>

namespace qtview {

class TickDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace qtview
