// The entries of a list box or combo box: text, 32-bit item data and, for a check-box list,
// the tick. Sorted lists keep ascending text order ignoring letter case, ties in insertion
// order. Errors for bad indexes are the original numbers (381 invalid property array index).
//
// A sorted list is filled entry by entry (AddItem, then ItemData of NewIndex), often with
// thousands of entries at start-up. Inserting each one into the middle of one array would make
// a fill quadratic, so entries added at their sorted place first gather in a small sorted tail
// beside the settled array, each with its place in the whole list; the tail is merged into the
// array when it grows past a bound or when an operation needs the plain array. Every place
// reported (the return of add, at(i)) is the entry's place in the whole list, exactly as if
// each entry had been inserted at once. The tail also narrows the search of the settled array:
// a new entry's place there lies between those of its neighbours in the tail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class ItemList {
public:
    struct Item {
        std::string text;
        std::int32_t itemData = 0;
        bool selected = false;
    };

    bool sorted() const { return sorted_; }
    void setSorted(bool v);

    int count() const { return static_cast<int>(items_.size() + places_.size()); }
    // Adds an entry at `index` (-1: at the end, or at its sorted place); returns its place.
    int add(const std::string& text, int index = -1);
    void remove(int index);
    void clear();
    // Room for `entries` entries in all, made at once before a fill whose size is known, so
    // that a long list is neither copied as it grows nor left with room it never uses.
    void reserve(int entries);
    // Changes an entry's text where it stands (a sorted list is not re-sorted).
    void setText(int index, const std::string& text);

    const Item& at(int index) const;
    Item& at(int index);
    // First entry in list order beginning with the prefix, letter case ignored; -1 when none
    // or when the prefix is empty.
    int findPrefix(std::string_view prefix) const;
    // The same search starting after entry `from` and wrapping round, so that `from` itself
    // comes last (-1 starts at the first entry): the type-ahead of a key.
    int findPrefixAfter(std::string_view prefix, int from) const;
    // First entry equal to the text exactly; -1 when none.
    int findExact(std::string_view text) const;

private:
    // Adds at the sorted place through the tail; the entries are in order.
    int addInOrder(const std::string& text);
    // Merges the tail into the settled array, so that items_ holds every entry in list order.
    void settle() const;
    // The entry at a valid place, wherever it lies.
    Item& entry(int index) const;

    bool sorted_ = false;
    // Whether the entries are known to be in ascending order (ties in any order). Only then
    // does a sorted add use the tail; otherwise it places the entry with one binary search
    // over the whole array, as an insertion into an unordered array always did.
    bool ordered_ = true;
    // The settled entries in list order; with an empty tail, all of them.
    mutable std::vector<Item> items_;
    // Entries added at their sorted place since the last merge, in the order they came.
    mutable std::vector<Item> tail_;
    // The tail in list order: each entry's place in the whole list (ascending), and where its
    // Item lies in tail_.
    mutable std::vector<int> places_;
    mutable std::vector<int> slots_;
    // The entry added last while it is in the tail (ItemData of NewIndex follows each add).
    struct Last {
        int place = -1;
        int slot = -1;
    };
    mutable Last last_;
};

} // namespace controls
