// What a person entered on the case form while it serves as the search form, read once into
// plain data: the text boxes that are not empty, the ticked check boxes and the ticked entries of
// the check-box lists. The query builder works on this, so it can be tested without a window.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace core {
class FrmMain;
}

namespace search {

struct Criteria {
    // Text1 boxes by index; only boxes whose text is not empty (blanks count as filled).
    std::map<int, std::string> boxes;
    // Check1 boxes that are ticked.
    std::set<int> ticks;
    // List1 lists by index: the item data of their ticked entries, in list order.
    std::map<int, std::vector<std::int32_t>> lists;
};

Criteria readCriteria(const core::FrmMain& main);

} // namespace search
