// The entries of a list or combo as a Qt item model that reads the control's own entries where
// they are: the widget gets all of them in one step and keeps no copy of the texts, and each
// change the control model tells of (an entry added, removed, retexted or ticked, all cleared)
// becomes the one matching model signal instead of a walk over the whole list.
#pragma once

#include "platform/controls/observer.h"

#include <QAbstractListModel>

namespace controls {
class ItemsControl;
}

namespace qtview {

class EntryModel : public QAbstractListModel {
public:
    EntryModel(const controls::ItemsControl& control, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether the entries show ticks (a check-box list).
    void setTicks(bool ticks);
    // One change, told right after the control made it.
    void apply(controls::EntriesChange change);
    // The control is going: the model shows no entries from now on (its widget may outlive
    // the control until Qt deletes it).
    void forget();
    // Starts over from the control's entries when their number changed without a told change
    // (a widget made after the fact starts from them anyway).
    void catchUp();

private:
    // Qt forgets every row and reads them again.
    void reset();
    // The control's entry shown at `row` of what Qt knows, -1 when it has none (an entry being
    // removed).
    int entryAt(int row) const;

    const controls::ItemsControl* control_;
    int rows_ = 0; // the number of rows Qt knows
    bool ticks_ = false;
    // While Qt is told of an entry added or removed at pendingAt_, it still sees the rows as
    // they were: rows past that place are the control's entries shifted by pendingShift_.
    int pendingAt_ = -1;
    int pendingShift_ = 0;
};

} // namespace qtview
