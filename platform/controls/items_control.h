// What the list box and the combo box share: their entries (AddItem, RemoveItem, Clear, List,
// ItemData, ListCount, NewIndex, Sorted) and the current entry (ListIndex), kept on the same
// entry as others come and go. What assigning or choosing an entry raises is each control's own.
// A fill (EntryFill) tells the view of the entries it adds once, when it ends.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/item_list.h"

#include <cstdint>
#include <string>

namespace controls {

class ItemsControl : public Control {
public:
    bool sorted() const { return items_.sorted(); }
    void setSorted(bool v);

    void addItem(const std::string& text, int index = -1);
    void removeItem(int index);
    // Empties the entries (a combo its text too), ListIndex -1; raises nothing.
    void clear();
    int listCount() const { return items_.count(); }
    // Place of the entry added last (-1 after Clear or RemoveItem).
    int newIndex() const { return newIndex_; }
    const std::string& list(int index) const;
    void setList(int index, const std::string& text);
    std::int32_t itemData(int index) const;
    void setItemData(int index, std::int32_t v);

    int listIndex() const { return listIndex_; }
    // The entries themselves, for a view that shows them where they are.
    const ItemList& entries() const { return items_; }

    // Sorted and Bold.
    void applyStyle(unsigned styles) override;

    // A view that shows the entries where they are lets go of them.
    ~ItemsControl() override;

protected:
    ItemsControl(Form& form, ControlKind kind, std::string name, int index);

    // Whether assigning ListIndex v selects another entry: false for the current one and for
    // 0 on an empty list; -1 and the entries' places are valid, others raise 380.
    bool listIndexChanges(int v) const;
    // A user's choice must name an entry (380 otherwise).
    void requireEntry(int index) const;
    // Tells the screen's observer which entry changed.
    void notifyEntries(EntriesChange change);

    ItemList items_;
    int listIndex_ = -1;

private:
    // RemoveItem took the current entry away; ListIndex is -1 already.
    virtual void currentEntryRemoved() {}
    // Clear emptied the entries.
    virtual void entriesCleared() {}

    friend class EntryFill;
    // Tells the view of the entries added by the fill under way, if any.
    void tellFilled();

    int newIndex_ = -1;
    int fills_ = 0;            // fills under way (one within another ends with the outer one)
    bool addedInFill_ = false; // entries added by them that the view has not been told of
};

// A fill of a list or combo from start to end: while it lasts, the entries AddItem adds are not
// told to the view one by one; when it ends the view is told once that entries were added. Any
// other change of the entries within it is told at once, after the entries added before it.
class EntryFill {
public:
    explicit EntryFill(ItemsControl& control) : control_(control) { ++control_.fills_; }
    ~EntryFill() {
        if (--control_.fills_ == 0)
            control_.tellFilled();
    }
    EntryFill(const EntryFill&) = delete;
    EntryFill& operator=(const EntryFill&) = delete;

private:
    ItemsControl& control_;
};

} // namespace controls
