// The main window's lists of a reference table: see main_lists.h. An entry shows the table's
// column 1, except where the control shows another: an officer's name (column 4), the activity's
// code and name joined by a tab, the violation's text (column 2).
#include "reftables/main_lists.h"

#include "caseform/case_inputs.h"
#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "reftables/table_rules.h"
#include "reftables/window_state.h"

#include <cstdint>
#include <string>
#include <variant>

namespace reftables {

namespace {

constexpr std::string_view kActivityTable = "TblActivity";
constexpr std::string_view kViolationsTable = "TblViolations";

struct Shown {
    int first = 1;
    int second = -1; // -1: none; else joined to the first by a tab
};

Shown shownBy(std::string_view table, int combo) {
    if (table == kOfficerTable)
        return {db::kOfficerNameColumn};
    if (table == kActivityTable)
        return {1, 2};
    if (table == kViolationsTable && combo == caseform::kViolationCombo)
        return {2};
    return {1};
}

void fill(core::Procedure& p, core::Program& program, controls::ItemsControl& box,
          std::string_view table, Shown shown) {
    core::StartUpState& s = program.startUp;
    dao::Recordset& rs = s.LookupRs;
    p.step([&] { rs = s.Db.openRecordset(table, dao::dbOpenTable); });
    p.step([&] { box.clear(); });
    p.step([&] { rs.moveLast(); });
    p.step([&] { rs.moveFirst(); });
    const long rows = p.value<long>([&] { return rs.recordCount(); }, 0);
    for (long i = 0; i < rows && !p.left(); ++i) {
        p.step([&] {
            std::string text = valueText(rs.fields(shown.first).value());
            if (shown.second >= 0)
                text += '\t' + valueText(rs.fields(shown.second).value());
            box.addItem(text);
            const dao::Value id = rs.fields(0).value();
            box.setItemData(box.newIndex(), std::get<std::int32_t>(id));
        });
        p.step([&] { rs.moveNext(); });
    }
    p.step([&] { rs.close(); });
}

std::string_view listed(caseform::ColumnAt at) {
    return at ? at.column->reference : std::string_view();
}

} // namespace

void rebuildMainLists(core::Procedure& p, core::FrmMain& main, std::string_view table) {
    core::Program& program = main.program();
    for (int k = 0; k < core::kList1Count; ++k)
        if (listed(caseform::columnOfList1(k)) == table)
            fill(p, program, main.List1(k), table, shownBy(table, -1));
    if (table == kOfficerTable)
        fill(p, program, main.Combo2, table, shownBy(table, -1));
    for (int k = 0; k < core::kCombo1Count; ++k)
        if (k != core::kCanineList && listed(caseform::columnOfCombo1(k)) == table)
            fill(p, program, main.Combo1(k), table, shownBy(table, k));
    // The log-on frame's canines, which an officer's change may concern too.
    if (table == kCanineTable || table == kOfficerTable)
        fill(p, program, main.Combo1(core::kCanineList), kCanineTable, {1});
}

} // namespace reftables
