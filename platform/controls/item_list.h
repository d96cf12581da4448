// The entries of a list box or combo box: text, 32-bit item data and, for a check-box list,
// the tick. Sorted lists keep ascending text order ignoring letter case, ties in insertion
// order. Errors for bad indexes are the original numbers (381 invalid property array index).
#pragma once

#include <cstdint>
#include <memory>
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
    void setSorted(bool v) { sorted_ = v; }

    int count() const { return static_cast<int>(items_.size()); }
    // Adds an entry at `index` (-1: at the end, or at its sorted place); returns its place.
    int add(const std::string& text, int index = -1);
    void remove(int index);
    void clear() { items_.clear(); }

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
    bool sorted_ = false;
    // Entries are held by pointer so that inserting into a long sorted list moves pointers,
    // not texts.
    std::vector<std::unique_ptr<Item>> items_;
};

} // namespace controls
