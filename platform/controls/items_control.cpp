// The entries of lists and combos as properties: see items_control.h.
#include "platform/controls/items_control.h"

#include "platform/controls/errors.h"
#include "platform/controls/screen.h"

namespace controls {

ItemsControl::ItemsControl(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

ItemsControl::~ItemsControl() {
    // Gone is the one change that skips tellFilled in notifyEntries, so a view letting go of the
    // entries is not first told of a fill still pending.
    notifyEntries({EntriesChange::Kind::Gone, -1});
}

void ItemsControl::setSorted(bool v) {
    items_.setSorted(v);
    notify(Property::Other);
}

void ItemsControl::applyStyle(unsigned styles) {
    // Sorted and Bold are taken out before the base applies the rest, because they are handled
    // here through setSorted and setFontBold.
    Control::applyStyle(styles & ~(Sorted | Bold));
    if (styles & Sorted)
        setSorted(true);
    if (styles & Bold)
        setFontBold(true);
}

void ItemsControl::addItem(const std::string& text, int index) {
    const int at = items_.add(text, index);
    // An insertion at or before the current entry pushes it down one place, so ListIndex follows
    // the same entry: current 3, new entry at 2, ListIndex becomes 4. With ListIndex -1 this never
    // applies, since the place returned is at least 0.
    if (listIndex_ >= at)
        ++listIndex_;
    newIndex_ = at;
    notifyEntries({EntriesChange::Kind::Added, at});
}

void ItemsControl::removeItem(int index) {
    items_.remove(index);
    newIndex_ = -1;
    // Removing the current entry leaves none current; the hook runs after ListIndex is already -1.
    if (index == listIndex_) {
        listIndex_ = -1;
        currentEntryRemoved();
    } else if (index < listIndex_) {
        --listIndex_;
    }
    notifyEntries({EntriesChange::Kind::Removed, index});
}

void ItemsControl::clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    entriesCleared();
    notifyEntries({EntriesChange::Kind::Cleared, -1});
}

const std::string& ItemsControl::list(int index) const {
    return items_.at(index).text;
}

void ItemsControl::setList(int index, const std::string& text) {
    items_.setText(index, text);
    notifyEntries({EntriesChange::Kind::Text, index});
}

std::int32_t ItemsControl::itemData(int index) const {
    return items_.at(index).itemData;
}

void ItemsControl::setItemData(int index, std::int32_t v) {
    items_.at(index).itemData = v;
}

void ItemsControl::notifyEntries(EntriesChange change) {
    // Inside a fill an addition is only recorded, and the view hears of it once when the outermost
    // EntryFill ends.
    if (fills_ > 0 && change.kind == EntriesChange::Kind::Added) {
        addedInFill_ = true;
        return;
    }
    // Any other change first tells of entries a fill has added so far, so the view sees them
    // before this change.
    if (change.kind != EntriesChange::Kind::Gone)
        tellFilled();
    if (ModelObserver* o = screen().observer())
        o->entriesChanged(*this, change);
}

void ItemsControl::tellFilled() {
    if (!addedInFill_)
        return;
    addedInFill_ = false;
    if (ModelObserver* o = screen().observer())
        o->entriesChanged(*this, {EntriesChange::Kind::Filled, -1});
}

bool ItemsControl::listIndexChanges(int v) const {
    // Assigning 0 to an empty list counts as no change rather than error 380.
    if (v < -1 || v >= listCount()) {
        if (v == 0 && listCount() == 0)
            return false;
        raise(kInvalidPropertyValue);
    }
    return v != listIndex_;
}

void ItemsControl::requireEntry(int index) const {
    if (index < 0 || index >= listCount())
        raise(kInvalidPropertyValue);
}

} // namespace controls
