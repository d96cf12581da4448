// The entries of a list or combo as a Qt model: see entry_model.h.
#include "platform/qtview/entry_model.h"

#include "platform/controls/items_control.h"
#include "platform/qtview/text_mapping.h"

namespace qtview {

// rows_ starts from the control's current count; the control is held by pointer so that forget can
// drop it.
EntryModel::EntryModel(const controls::ItemsControl& control, QObject* parent)
    : QAbstractListModel(parent), control_(&control), rows_(control.listCount()) {}

int EntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// Rows before pendingAt_ map straight to entries. Past it, the shift applies: after a removal at 2
// (shift 1), Qt's row 5 reads entry 4, and after an insertion at 2 (shift -1), row 5 reads entry
// 6.
int EntryModel::entryAt(int row) const {
    if (pendingAt_ < 0 || row < pendingAt_)
        return row;
    if (pendingShift_ < 0 && row == pendingAt_)
        return -1; // the removed entry
    return row - pendingShift_;
}

QVariant EntryModel::data(const QModelIndex& index, int role) const {
    // An invalid value is returned once the control is forgotten or the row lies beyond what Qt
    // was told.
    if (!control_ || !index.isValid() || index.row() >= rows_)
        return {};
    const int entry = entryAt(index.row());
    // The entry is checked against the live count too, since the control's list may have changed
    // without a told change.
    if (entry < 0 || entry >= control_->listCount())
        return {};
    const controls::ItemList::Item& item = control_->entries().at(entry);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return qt(item.text);
    case Qt::CheckStateRole:
        if (ticks_)
            return item.selected ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags EntryModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (ticks_)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void EntryModel::setTicks(bool ticks) {
    if (ticks == ticks_)
        return;
    ticks_ = ticks;
    reset();
}

void EntryModel::apply(controls::EntriesChange change) {
    using Kind = controls::EntriesChange::Kind;
    if (!control_)
        return;
    const int n = control_->listCount();
    switch (change.kind) {
    case Kind::Added:
        // The insertion is applied alone only when the control has exactly one entry more and the
        // index fits (0..rows_). Otherwise the switch breaks and the whole model is reset.
        if (rows_ + 1 != n || change.index < 0 || change.index > rows_)
            break;
        // Qt moves its row references before the row is there: rows from the new place on
        // are, until then, the entries after it.
        pendingAt_ = change.index;
        pendingShift_ = -1;
        beginInsertRows(QModelIndex(), change.index, change.index);
        // The shift applies only while Qt reads rows inside beginInsertRows; it is cleared before
        // rows_ grows, so later reads map straight.
        pendingAt_ = -1;
        ++rows_;
        endInsertRows();
        return;
    case Kind::Removed:
        // A removal needs exactly one entry fewer and an index of a known row; otherwise the model
        // is reset.
        if (rows_ - 1 != n || change.index < 0 || change.index >= rows_)
            break;
        pendingAt_ = change.index;
        pendingShift_ = 1;
        beginRemoveRows(QModelIndex(), change.index, change.index);
        pendingAt_ = -1;
        --rows_;
        endRemoveRows();
        return;
    case Kind::Text:
    case Kind::Tick:
        if (rows_ != n || change.index < 0 || change.index >= rows_)
            break;
        // Only the changed row is refreshed.
        Q_EMIT dataChanged(index(change.index), index(change.index));
        return;
    case Kind::Cleared:
    case Kind::Filled:
        // Clearing and filling take the full reset below.
        break;
    case Kind::Gone:
        forget();
        return;
    }
    // Any change whose counts or index do not fit is also handled by a full reset from the
    // control's current count.
    reset();
}

void EntryModel::forget() {
    beginResetModel();
    control_ = nullptr;
    rows_ = 0;
    endResetModel();
}

void EntryModel::catchUp() {
    // Only the counts are compared, so entries changed without a change in their number are not
    // caught here.
    if (control_ && rows_ != control_->listCount())
        reset();
}

void EntryModel::reset() {
    beginResetModel();
    rows_ = control_ ? control_->listCount() : 0;
    endResetModel();
}

} // namespace qtview
