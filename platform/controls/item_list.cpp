// The entries of lists and combos: see item_list.h.
#include "platform/controls/item_list.h"

#include "platform/controls/errors.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace controls {

namespace {

// The letter-case conversion of runtime::compareNoCase: the 26 ASCII letters, as the database
// folds them, whatever the locale.
struct Upper {
    unsigned char operator()(unsigned char c) const {
        return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    }
};

// runtime::compareNoCase(a, b) < 0, found with fewer conversions: bytes that are equal are
// equal in any letter case, so equal stretches are skipped eight bytes at a time and only the
// bytes that differ are converted. A sorted fill compares each new entry with a dozen or two
// others, most of them sharing a long beginning with it.
bool textBefore(std::string_view a, std::string_view b, const Upper& upper) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const unsigned char x = upper(static_cast<unsigned char>(a[i]));
        const unsigned char y = upper(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// The number of entries of items[from, to) that sort before or equal to the text, plus
// `from`: a new entry goes after them, so that ties keep insertion order.
int placeAmong(const std::vector<ItemList::Item>& items, const std::string& text,
               const Upper& upper, std::size_t from, std::size_t to) {
    const auto begin = items.begin() + static_cast<std::ptrdiff_t>(from);
    const auto at = std::upper_bound(begin, items.begin() + static_cast<std::ptrdiff_t>(to), text,
                                     [&](const std::string& t, const ItemList::Item& item) {
                                         return textBefore(t, item.text, upper);
                                     });
    return static_cast<int>(at - items.begin());
}

// Whether the tail may grow further: it stays small next to the settled array, so that a
// fill costs about n times the square root of n element moves instead of n squared.
bool tailFull(std::size_t tail, std::size_t settled) {
    constexpr std::size_t kLeast = 64;
    return tail >= kLeast && tail * tail > 64 * settled;
}

} // namespace

void ItemList::setSorted(bool v) {
    if (v && !sorted_) {
        // Entries added while unsorted may be in any order.
        settle();
        const Upper upper;
        ordered_ = std::is_sorted(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
            return textBefore(a.text, b.text, upper);
        });
    }
    sorted_ = v;
}

int ItemList::add(const std::string& text, int index) {
    const int n = count();
    if (index < -1 || index > n)
        raise(kInvalidProcedureCall);
    if (index == -1 && sorted_ && ordered_)
        return addInOrder(text);
    // Copied before the array moves: the text may be one of the entries.
    Item item{text, 0, false};
    settle();
    const Upper upper;
    int at = index;
    if (at == -1)
        at = sorted_ ? placeAmong(items_, item.text, upper, 0, items_.size()) : n;
    if (sorted_ && ordered_ && index != -1) {
        const auto i = static_cast<std::size_t>(at);
        ordered_ = (at == 0 || !textBefore(item.text, items_[i - 1].text, upper)) &&
                   (at == n || !textBefore(items_[i].text, item.text, upper));
    }
    items_.insert(items_.begin() + at, std::move(item));
    return at;
}

int ItemList::addInOrder(const std::string& text) {
    Item item{text, 0, false};
    const Upper upper;
    // An entry that sorts after every other (a fill in order) goes straight to the end.
    if (places_.empty() && (items_.empty() || !textBefore(item.text, items_.back().text, upper))) {
        items_.push_back(std::move(item));
        return static_cast<int>(items_.size()) - 1;
    }
    const auto j = static_cast<std::size_t>(
        std::upper_bound(slots_.begin(), slots_.end(), item.text,
                         [&](const std::string& t, int slot) {
                             return textBefore(t, tail_[static_cast<std::size_t>(slot)].text,
                                               upper);
                         }) -
        slots_.begin());
    // The tail entries around the new one bound its place among the settled entries: the
    // settled entries before a tail entry at place p with k tail entries before it are p - k.
    const std::size_t from = j == 0 ? 0 : static_cast<std::size_t>(places_[j - 1]) - (j - 1);
    const std::size_t to =
        j == places_.size() ? items_.size() : static_cast<std::size_t>(places_[j]) - j;
    const int place = placeAmong(items_, item.text, upper, from, to) + static_cast<int>(j);
    tail_.push_back(std::move(item));
    const auto at = static_cast<std::ptrdiff_t>(j);
    slots_.insert(slots_.begin() + at, static_cast<int>(tail_.size() - 1));
    places_.insert(places_.begin() + at, place);
    for (auto p = places_.begin() + at + 1; p != places_.end(); ++p)
        ++*p;
    last_ = {place, static_cast<int>(tail_.size() - 1)};
    if (tailFull(places_.size(), items_.size()))
        settle();
    return place;
}

void ItemList::settle() const {
    if (places_.empty())
        return;
    const std::size_t total = items_.size() + places_.size();
    if (total > items_.capacity())
        items_.reserve(total + total / 4);
    std::size_t from = items_.size();
    items_.resize(total);
    // From the back: each settled entry moves up past the tail entries placed before it.
    std::size_t to = total;
    for (std::size_t k = places_.size(); k-- > 0;) {
        const auto place = static_cast<std::size_t>(places_[k]);
        while (to > place + 1)
            items_[--to] = std::move(items_[--from]);
        items_[--to] = std::move(tail_[static_cast<std::size_t>(slots_[k])]);
    }
    tail_.clear();
    places_.clear();
    slots_.clear();
    last_ = {};
}

void ItemList::remove(int index) {
    if (index < 0 || index >= count())
        raise(kInvalidProcedureCall);
    settle();
    items_.erase(items_.begin() + index);
}

void ItemList::clear() {
    items_.clear();
    tail_.clear();
    places_.clear();
    slots_.clear();
    last_ = {};
    ordered_ = true;
}

void ItemList::reserve(int entries) {
    settle();
    if (entries > 0)
        items_.reserve(static_cast<std::size_t>(entries));
}

void ItemList::setText(int index, const std::string& text) {
    Item& item = at(index);
    item.text = text;
    const Upper upper;
    if (sorted_ && ordered_)
        ordered_ = (index == 0 || !textBefore(item.text, entry(index - 1).text, upper)) &&
                   (index + 1 == count() || !textBefore(entry(index + 1).text, item.text, upper));
}

ItemList::Item& ItemList::entry(int index) const {
    if (places_.empty())
        return items_[static_cast<std::size_t>(index)];
    if (index == last_.place)
        return tail_[static_cast<std::size_t>(last_.slot)];
    const auto it = std::lower_bound(places_.begin(), places_.end(), index);
    const auto before = it - places_.begin();
    if (it != places_.end() && *it == index)
        return tail_[static_cast<std::size_t>(slots_[static_cast<std::size_t>(before)])];
    return items_[static_cast<std::size_t>(index - before)];
}

const ItemList::Item& ItemList::at(int index) const {
    if (index < 0 || index >= count())
        raise(kInvalidPropertyArrayIndex);
    return entry(index);
}

ItemList::Item& ItemList::at(int index) {
    return const_cast<Item&>(std::as_const(*this).at(index));
}

int ItemList::findPrefix(std::string_view prefix) const {
    if (prefix.empty())
        return -1;
    settle();
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (runtime::startsWithNoCase(items_[i].text, prefix))
            return static_cast<int>(i);
    return -1;
}

int ItemList::findPrefixAfter(std::string_view prefix, int from) const {
    settle();
    const int n = count();
    for (int step = 1; step <= n; ++step) {
        const int i = (from + step + n) % n;
        if (runtime::startsWithNoCase(items_[static_cast<std::size_t>(i)].text, prefix))
            return i;
    }
    return -1;
}

int ItemList::findExact(std::string_view text) const {
    settle();
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace controls
