// Reading the search criteria off the case form: see criteria.h.
#include "search/criteria.h"

#include "core/frm_main.h"

namespace search {

Criteria readCriteria(const core::FrmMain& main) {
    Criteria c;
    // Text is kept as typed, not trimmed.
    for (int i : main.Text1.indexes())
        if (const std::string& text = main.Text1(i).text(); !text.empty())
            c.boxes.emplace(i, text);
    // Only a value of exactly 1 counts as ticked.
    for (int i : main.Check1.indexes())
        if (main.Check1(i).value() == 1)
            c.ticks.insert(i);
    for (int i : main.List1.indexes()) {
        const controls::ListBox& list = main.List1(i);
        std::vector<std::int32_t> ticked;
        // The item data of each ticked entry is kept, not its text; a list with nothing ticked is
        // left out of lists.
        for (int n = 0; n < list.listCount(); ++n)
            if (list.selected(n))
                ticked.push_back(list.itemData(n));
        if (!ticked.empty())
            c.lists.emplace(i, std::move(ticked));
    }
    return c;
}

} // namespace search
