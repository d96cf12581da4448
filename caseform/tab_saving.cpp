// The case form's entries to the savers: see tab_saving.h.
#include "caseform/tab_saving.h"

#include "caseform/column_values.h"
#include "caseform/row_navigation.h"
#include "casestore/case_store_state.h"
#include "casestore/savers.h"
#include "core/frm_main.h"
#include "core/program.h"

#include <algorithm>
#include <vector>

namespace caseform {

// rowOf starts from the section's empty row, so every column the section does not list stays Null.
// Each listed column's stored value overwrites its position, which must lie inside the row.
casestore::Row rowOf(const core::FrmMain& main, const SectionDef& section) {
    casestore::Row row = casestore::emptyRow(section.section);
    for (const CaseColumn& c : section.columns)
        row[static_cast<std::size_t>(c.position)] = storedValue(main, c);
    return row;
}

// The result is in the list's order. For example, with entries 0 and 3 ticked it holds their two
// item data, entry 0's first; with nothing ticked it is empty.
casestore::TickedIds tickedOf(const core::FrmMain& main, const SectionDef& section) {
    const controls::ListBox& list = main.List1(section.list());
    casestore::TickedIds ids;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i))
            ids.push_back(list.itemData(i));
    return ids;
}

// The counter is only rewritten after a successful save. It is read from the store's record set
// for the section, where the saver left the row it wrote.
bool Save_Section_Row(core::Program& program, core::FrmMain& main, Section section, int mode) {
    if (!casestore::Save_Section_Row(program, section, mode, rowOf(main, sectionDef(section))))
        return false;
    main.Text2.setText(counterText(casestore::state(program).rs(section)));
    return true;
}

bool Save_Main_Tab(core::Program& program, core::FrmMain& main, int mode) {
    // The saver gets four parts in this order: the general row, the activity IDs, the agency IDs
    // and the location row.
    return casestore::Save_Main_Tab(program, mode,
                                    {rowOf(main, sectionDef(Section::GeneralInfo)),
                                     tickedOf(main, sectionDef(Section::ActivityInfo)),
                                     tickedOf(main, sectionDef(Section::AgencyInfo)),
                                     rowOf(main, sectionDef(Section::LocationInfo))});
}

bool Save_Conditions(core::Program& program, core::FrmMain& main) {
    std::vector<const SectionDef*> lists;
    for (const SectionDef& s : sectionsOfTab(kConditionsTab.caption))
        lists.push_back(&s);
    // Sorting by list index hands the saver the conditions in List1 order, whatever order
    // sectionsOfTab gives them in.
    std::sort(lists.begin(), lists.end(),
              [](const SectionDef* a, const SectionDef* b) { return a->list() < b->list(); });
    std::vector<casestore::ConditionRows> conditions;
    for (const SectionDef* s : lists)
        conditions.push_back({s->section, tickedOf(main, *s)});
    return casestore::Save_Conditions(program, conditions);
}

} // namespace caseform
