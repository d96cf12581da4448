// The entries of lists and combos: see item_list.h.
#include "platform/controls/item_list.h"

#include "platform/controls/errors.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <utility>

namespace controls {

int ItemList::add(const std::string& text, int index) {
    const int n = count();
    if (index < -1 || index > n)
        raise(kInvalidProcedureCall);
    int at = index;
    if (at == -1) {
        at = n;
        if (sorted_) {
            // After every entry that sorts before or equal, so ties keep insertion order.
            const auto place =
                std::upper_bound(items_.begin(), items_.end(), text,
                                 [](const std::string& t, const std::unique_ptr<Item>& item) {
                                     return runtime::compareNoCase(t, item->text) < 0;
                                 });
            at = static_cast<int>(place - items_.begin());
        }
    }
    items_.insert(items_.begin() + at, std::make_unique<Item>(Item{text, 0, false}));
    return at;
}

void ItemList::remove(int index) {
    if (index < 0 || index >= count())
        raise(kInvalidProcedureCall);
    items_.erase(items_.begin() + index);
}

const ItemList::Item& ItemList::at(int index) const {
    if (index < 0 || index >= count())
        raise(kInvalidPropertyArrayIndex);
    return *items_[static_cast<std::size_t>(index)];
}

ItemList::Item& ItemList::at(int index) {
    return const_cast<Item&>(std::as_const(*this).at(index));
}

int ItemList::findPrefix(std::string_view prefix) const {
    if (prefix.empty())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (runtime::startsWithNoCase(items_[static_cast<std::size_t>(i)]->text, prefix))
            return i;
    return -1;
}

int ItemList::findPrefixAfter(std::string_view prefix, int from) const {
    const int n = count();
    for (int step = 1; step <= n; ++step) {
        const int i = (from + step + n) % n;
        if (runtime::startsWithNoCase(items_[static_cast<std::size_t>(i)]->text, prefix))
            return i;
    }
    return -1;
}

int ItemList::findExact(std::string_view text) const {
    for (int i = 0; i < count(); ++i)
        if (items_[static_cast<std::size_t>(i)]->text == text)
            return i;
    return -1;
}

} // namespace controls
