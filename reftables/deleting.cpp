// "&Delete": removes the row shown unless it is a system row (box 2 or 4 reading exactly "N / A",
// or the table's own system mark at the start of its box), the user declines, the table's rows
// are the administrator's to delete (canines, officers), or any row refers to it: a case row, an
// officer (of an agency), a canine (of an officer, in any of its three officer columns). Every
// check runs for the administrator too. After the delete the first row is shown.
#include "core/program.h"
#include "reftables/click.h"
#include "reftables/messages.h"
#include "reftables/row_display.h"
#include "reftables/window_state.h"

#include <optional>

namespace reftables {

namespace {

const char* deleteMessage(Role role, bool canine) {
    switch (role) {
    case Role::CaseRow:
        return canine ? kDeleteCanineText : kDeleteInUseText;
    case Role::ArrestingOfficer:
        return kDeleteArrestingText;
    case Role::AgencyOfOfficer:
        return kAgencyOfficerText;
    case Role::Handler:
        return kDeleteHandlerText;
    case Role::Assistant:
    case Role::ThirdOfficer:
        return kDeleteAssistantText;
    }
    return kDeleteInUseText;
}

const char* deleteTitle(Role role) {
    return role == Role::AgencyOfOfficer ? kAgencyOfficerTitle : kInUseTitle;
}

bool systemRow(Click& c, const TableRules& rules, int columns) {
    auto box = [&](int i) { return i < columns ? c.w.TxtTable(i).text() : std::string(); };
    return box(2) == kSystemMark || box(4) == kSystemMark ||
           (rules.systemMarkBox >= 0 && hasSystemMark(box(rules.systemMarkBox)));
}

} // namespace

void deleteShownRow(Click& c) {
    core::Program& program = c.w.program();
    dao::Recordset& rs = program.startUp.Rs;
    const TableRules& rules = openRules(c.w);
    const int columns = columnCount(program);
    const std::optional<std::int32_t> key = shownKey(c.w);
    if (!key)
        return;
    if (c.p.value([&] { return systemRow(c, rules, columns); }, false)) {
        c.p.step([&] {
            c.w.screen().msgBox(kSystemRowText, controls::vbInformation, kDeleteNotAllowedTitle);
        });
        c.p.leave();
        return;
    }
    const int answer = c.p.value<int>(
        [&] {
            return c.w.screen().msgBox(kConfirmDeleteText, controls::vbYesNo, kConfirmDeleteTitle);
        },
        controls::vbYes);
    if (answer == controls::vbNo || c.p.left()) {
        c.p.leave();
        return;
    }
    if (!rules.deleteRefusal.empty() && !isAdministrator(program)) {
        c.p.step([&] {
            c.w.screen().msgBox(std::string(rules.deleteRefusal), controls::vbCritical,
                                kCannotDeleteTitle);
        });
        c.p.leave();
        return;
    }
    const bool canine = rules.name == kCanineTable;
    for (const Referrer& r : referrersOf(rules.name)) {
        if (c.p.left())
            return;
        if (referred(c, r, *key)) {
            c.p.step([&] {
                c.w.screen().msgBox(deleteMessage(r.role, canine), controls::vbCritical,
                                    deleteTitle(r.role));
            });
            c.p.leave();
            return;
        }
    }

    c.p.step([&] { rs.setIndex("PrimaryKey"); });
    c.p.step([&] { rs.seek("=", *key); });
    if (c.p.test([&] { return !rs.noMatch(); }))
        c.p.step([&] { rs.deleteRecord(); });
    c.p.step([&] { rs.moveLast(); });
    c.p.step([&] { rs.moveFirst(); });
    c.p.step([&] { Clear_Form(c.w); });
    c.p.step([&] { rs.moveFirst(); });
    if (c.p.test([&] { return rs.recordCount() != 0; })) {
        c.p.step([&] { Fill_Form(c.w); });
    } else {
        for (int b : {kUpdate, kDelete, kList})
            c.p.step([&] { c.w.CmdRecordControls(b).setEnabled(false); });
    }
    // A grid on show lists the table as it now stands.
    if (c.p.test([&] { return c.w.MSFlexGrid1.visible(); }))
        Fill_Grid(c);
}

} // namespace reftables
