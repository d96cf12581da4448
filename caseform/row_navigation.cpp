// Row navigation and deletion: see row_navigation.h.
#include "caseform/row_navigation.h"

#include "caseform/blanking.h"
#include "caseform/command_bar.h"
#include "caseform/row_display.h"
#include "casestore/case_store_state.h"
#include "casestore/savers.h"
#include "core/case_form_layout.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

namespace caseform {
namespace {

// Usable means the record set is assigned and open; the counter and the buttons treat anything
// else as having no rows.
bool usable(const dao::Recordset& rs) {
    return !rs.isNothing() && rs.isOpen();
}

// The caption is upper-cased so that it compares equal to the tab captions Updaet_Main_Form looks
// up.
std::string tabCaption(core::FrmMain& main) {
    return runtime::ucase(main.SSTab1.tabCaption(main.SSTab1.tab()));
}

} // namespace

// absolutePosition counts from 0. For example, the third of five rows has position 2 and gives "3
// of 5".
std::string counterText(const dao::Recordset& rs) {
    if (!usable(rs) || rs.recordCount() == 0)
        return "0 of 0";
    return std::to_string(rs.absolutePosition() + 1) + " of " + std::to_string(rs.recordCount());
}

// The caption is read once, before the record set moves. With no usable rows, the moves are
// skipped and only the show step runs.
void Move_Records(core::Program& program, core::FrmMain& main, dao::Recordset& rs, int button) {
    core::Procedure p(program, "Move_Records", core::Tail::Short);
    const std::string caption = tabCaption(main);
    const auto show = [&] { Updaet_Main_Form(program, main, caption); };
    const bool rows = p.value([&] { return usable(rs) && rs.recordCount() > 0; }, false);
    switch (button) {
    case core::kFirstButton:
        if (rows)
            p.step([&] { rs.moveFirst(); });
        p.step(show);
        break;
    case core::kPreviousButton:
        if (rows) {
            p.step([&] { rs.movePrevious(); });
            // If bof cannot be read, it is taken as true, so the message is shown. At row 1 of 5,
            // Previous reaches BOF, moves back to row 1, shows it and returns with the counter
            // still "1 of 5".
            if (!p.value([&] { return rs.bof(); }, true)) {
                p.step(show);
                break;
            }
            p.step([&] { rs.moveFirst(); });
        }
        p.step(show);
        main.screen().msgBox(kBeginningText, controls::vbOKOnly, kBeginningTitle);
        return;
    case core::kNextButton:
        if (rows) {
            p.step([&] { rs.moveNext(); });
            // The same as Previous at the other end: an unreadable eof counts as the end, and
            // moveLast puts the record set back on the last row.
            if (!p.value([&] { return rs.eof(); }, true)) {
                p.step(show);
                break;
            }
            p.step([&] { rs.moveLast(); });
        }
        p.step(show);
        main.screen().msgBox(kEndText, controls::vbOKOnly, kEndTitle);
        return;
    case core::kLastButton:
        if (rows)
            p.step([&] { rs.moveLast(); });
        p.step(show);
        break;
    default:
        break;
    }
    // Only First, Last, a move that stayed inside the rows, and any other button reach this line.
    p.step([&] { main.Text2.setText(counterText(rs)); });
}

bool Delete_Record(core::Program& program, core::FrmMain& main, dao::Recordset& rs) {
    core::Procedure p(program, "Delete_Record", core::Tail::Standard,
                      &casestore::state(program).SaveSucceeded);
    // A record set with no current row (position below 0) or no rows blanks the tab and reports
    // that nothing was deleted.
    if (!p.value([&] { return usable(rs) && rs.recordCount() > 0 && rs.absolutePosition() >= 0; },
                 false)) {
        Reset_Form(main);
        return false;
    }
    bool deleted = false;
    p.step([&] {
        casestore::Delete_Row(rs);
        deleted = true;
    });
    // deleted stays false when the Delete_Row step fails, so a failed delete changes nothing more.
    if (!deleted)
        return false;
    p.step([&] { rs.requery(); });
    // The neighbour is shown on a blanked tab, so nothing of the deleted row is left to be
    // compared with it.
    Reset_Form(main);
    // When no row is left, the tab stays blanked and neither the counter nor the command bar is
    // rewritten. Once the delete has succeeded, true is returned even if later steps fail.
    if (p.value([&] { return rs.recordCount() > 0; }, false)) {
        p.step([&] {
            // In DAO, recordCount is only exact after moving to the last row, so the requeried set
            // is walked to its end before it returns to the first row.
            rs.moveLast();
            rs.moveFirst();
        });
        p.step([&] { Updaet_Main_Form(program, main, tabCaption(main)); });
        p.step([&] { main.Text2.setText(counterText(rs)); });
        p.step([&] { Initalize_Command_Buttoms(main, rs, kRefresh); });
    }
    return true;
}

} // namespace caseform
