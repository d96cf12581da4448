// Showing rows on the case form: see row_display.h.
#include "caseform/row_display.h"

#include "caseform/column_values.h"
#include "caseform/lookup_combos.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"

namespace caseform {
namespace {

// Writes one column's value into its control. Check1 columns get shownFlag(v), and Text1 columns
// get either the lookup combo's entry or the shown text. A column on any other control array is
// left untouched.
void showColumn(core::FrmMain& main, const CaseColumn& c, const dao::Value& v) {
    switch (c.field.array) {
    case Array::Check1:
        // A check box marked ZeroedBeforeShown is set to 0 before its shown value is written, so
        // it always passes through the unticked state first.
        if (c.has(ZeroedBeforeShown))
            main.Check1(c.field.index).setValue(0);
        main.Check1(c.field.index).setValue(shownFlag(v));
        break;
    case Array::Text1:
        // A lookup ID is normally shown through its combo by Show_Lookup_Id. When the column is
        // HiddenUnderEmptyCombo, the ID's text is written straight into its own box instead.
        if (c.kind == Kind::LookupId && !c.has(HiddenUnderEmptyCombo))
            Show_Lookup_Id(main, c.field.combo, v);
        else
            main.Text1(c.field.index).setText(shownText(c, v));
        break;
    default:
        break;
    }
}

} // namespace

// Only Text1 and Check1 columns are written. Each value is taken from the row at the column's
// position, and row.at throws when that position lies outside the row.
void Show_Section_Row(core::FrmMain& main, const SectionDef& section, const casestore::Row& row) {
    for (const CaseColumn& c : section.columns)
        if (c.field.array == Array::Text1 || c.field.array == Array::Check1)
            showColumn(main, c, row.at(static_cast<std::size_t>(c.position)));
}

// Each Rows::Any section of the tab gets its own step, so a section whose record set cannot be
// read does not keep the others from being shown.
void Updaet_Main_Form(core::Program& program, core::FrmMain& main, std::string_view caption) {
    casestore::CaseStoreState& store = casestore::state(program);
    core::Procedure p(program, "Updaet_Main_Form", core::Tail::Standard, &store.SaveSucceeded);
    for (const SectionDef& s : sectionsOfTab(caption))
        if (s.rows == Rows::Any)
            p.step([&] {
                Show_Section_Row(main, s, casestore::currentRow(store.rs(s.section), s.section));
            });
}

// For each ticked ID, only the first list entry with equal item data is ticked. IDs with no entry
// are skipped. The whole loop is one step, so a failure stops the ticks still to come.
void Readin_Condidions(core::Program& program, core::FrmMain& main, dao::Recordset& rs, int list) {
    core::Procedure p(program, "Readin_Condidions", core::Tail::Standard,
                      &casestore::state(program).SaveSucceeded);
    controls::ListBox& box = main.List1(list);
    p.step([&] {
        for (const std::int32_t id : casestore::tickedIds(rs))
            for (int i = 0; i < box.listCount(); ++i)
                if (box.itemData(i) == id) {
                    box.setSelected(i, true);
                    box.setListIndex(i);
                    break;
                }
    });
}

} // namespace caseform
