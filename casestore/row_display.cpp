// Showing rows on the case form: see row_display.h.
#include "casestore/row_display.h"

#include "casestore/case_store_state.h"
#include "casestore/column_values.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

namespace casestore {
namespace {

// absolutePosition is negative when the set is empty or sits before the first or after the last
// row, so a set that is open but empty still counts as having no current row.
bool hasCurrentRow(const dao::Recordset& rs) {
    return !rs.isNothing() && rs.isOpen() && rs.absolutePosition() >= 0;
}

// When a ShowLookupId handler is set, the ID is shown through the column's combo box. Otherwise
// the ID's text goes straight into its Text1 box.
void showLookup(app::Program& program, app::FrmMain& main, const CaseColumn& c,
                const dao::Value& v) {
    CaseStoreState& store = state(program);
    if (store.ShowLookupId) {
        store.ShowLookupId(main, c.field.combo, v);
        return;
    }
    main.Text1(c.field.index).setText(shownText(c, v));
}

void showColumn(app::Program& program, app::FrmMain& main, const CaseColumn& c,
                const dao::Value& v) {
    switch (c.field.array) {
    case Array::Check1:
        // Columns with this flag are set to 0 first, so the box always passes through 0 before it
        // takes the stored flag.
        if (c.has(ZeroedBeforeShown))
            main.Check1(c.field.index).setValue(0);
        main.Check1(c.field.index).setValue(shownFlag(v));
        break;
    case Array::Text1:
        // A lookup ID hidden under an empty combo box skips the lookup and is written into its box
        // as plain text.
        if (c.kind == Kind::LookupId && !c.has(HiddenUnderEmptyCombo))
            showLookup(program, main, c, v);
        else
            main.Text1(c.field.index).setText(shownText(c, v));
        break;
    default:
        break;
    }
}

} // namespace

void Show_Section_Row(app::Program& program, app::FrmMain& main, const SectionDef& section,
                      const dao::Recordset& rs) {
    const bool row = hasCurrentRow(rs);
    for (const CaseColumn& c : section.columns)
        if (c.field.array == Array::Text1 || c.field.array == Array::Check1)
            showColumn(program, main, c, row ? rs.fields(c.position).value() : dao::Value{});
}

void Updaet_Main_Form(app::Program& program, app::FrmMain& main, std::string_view caption) {
    app::Procedure p(program, "Updaet_Main_Form", app::Tail::Standard,
                     &state(program).SaveSucceeded);
    // Only the tab's sections whose rows are Rows::Any are shown here, each from the record set
    // the store holds for it.
    for (const SectionDef& s : sectionsOfTab(caption))
        if (s.rows == Rows::Any)
            p.step([&] { Show_Section_Row(program, main, s, state(program).rs(s.section)); });
}

void Readin_Condidions(app::Program& program, app::FrmMain& main, dao::Recordset& rs, int list) {
    app::Procedure p(program, "Readin_Condidions", app::Tail::Standard,
                     &state(program).SaveSucceeded);
    controls::ListBox& box = main.List1(list);
    // Ticks each list item whose item data equals the ID at position 2 of a row. Rows with a Null
    // ID are skipped, and items with no matching row are left as they were.
    p.step([&] {
        if (rs.isNothing() || rs.recordCount() == 0)
            return;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            std::int32_t id = 0;
            if (!storedId(rs.fields(2).value(), id))
                continue;
            for (int i = 0; i < box.listCount(); ++i)
                if (box.itemData(i) == id) {
                    box.setSelected(i, true);
                    // When several rows match, ListIndex ends on the item of the last matching
                    // row.
                    box.setListIndex(i);
                    break;
                }
        }
        // Leaves `rs` on its first row for whoever reads it next.
        rs.moveFirst();
    });
}

} // namespace casestore
