// MnuUpdateCase_Click: see case_picker.h. The canine's cases are read into RsGeneralInfo, the
// record set that otherwise holds the shown case's own row, with the canine's ID bound: read
// once from the first to the last, each case's entry added as it comes, the list told of them
// once.
#include "logon/case_picker.h"

#include "caseform/blanking.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "logon/log_on_state.h"
#include "platform/controls/items_control.h"

namespace logon {

std::string caseListSql() {
    return "SELECT tblGeneralInfo.[Record ID], tblGeneralInfo.[CAD Number], tblGeneralInfo.Date, "
           "tblGeneralInfo.[Start Time], tblGeneralInfo.[End Time], "
           "tblGeneralInfo.[Scheduled Search], tblGeneralInfo.[Called Out Search], "
           "tblGeneralInfo.[Positive Indication], tblGeneralInfo.[Negative Indication], "
           "tblGeneralInfo.[Positive Search], tblGeneralInfo.[Negative Search], "
           "tblGeneralInfo.[Canine ID]  From tblGeneralInfo "
           "WHERE (((tblGeneralInfo.[Canine ID])=?));";
}

void MnuUpdateCase_Click(core::FrmMain& main) {
    core::Program& program = main.program();
    core::Procedure p(program, "MnuUpdateCase", core::Tail::RequiredField);
    // A failure that ends the program runs the exit sequence itself.
    if (const auto& exitProgram = state(program).RunExitSequence)
        p.onEnd(exitProgram);
    controls::ComboBox& list = main.Combo1(core::kCaseList);
    dao::Recordset& rs = casestore::state(program).rs(casestore::Section::GeneralInfo);

    p.step([&] { caseform::Reset_Form(main); });
    p.step([&] { main.Text1(0).setLocked(false); });
    p.step([&] { list.setTabStop(true); });
    p.step([&] { main.CmdRecords(core::kAddSaveButton).setEnabled(false); });
    p.step([&] { main.SSTab1.setVisible(false); });
    p.step([&] {
        rs = program.startUp.Db.openRecordset(caseListSql(), dao::dbOpenForwardOnly,
                                              {dao::Value{program.session.CurrentCanineID}});
    });
    p.step([&] { list.clear(); });
    {
        // A canine without cases leaves the list empty. A read that fails ends where it failed.
        controls::EntryFill fill(list);
        while (p.value([&] { return !rs.eof(); }, false)) {
            p.step([&] {
                const dao::Value cad = rs.fields(1).value();
                const auto* text = std::get_if<std::string>(&cad);
                list.addItem(text ? *text : std::string());
                list.setItemData(list.newIndex(), std::get<std::int32_t>(rs.fields(0).value()));
            });
            p.step([&] { rs.moveNext(); });
        }
    }
    p.step([&] { main.MnuChooseCanine.setEnabled(false); });
    p.step([&] { main.MnuSecurity.setEnabled(false); });
    p.step([&] { main.MnuSearch.setEnabled(false); });
    p.step([&] { main.MnuTables.setEnabled(false); });
    p.step([&] {
        main.FraCaseNo.move(main.SSTab1.left(), main.SSTab1.top(), main.SSTab1.width(),
                            main.SSTab1.height() + kPickerExtraHeight);
    });
    p.step([&] { main.FraCaseNo.setVisible(true); });
    p.step([&] { main.FraCaseNo.zOrder(0); });
    p.step([&] { list.setFocus(); });
}

} // namespace logon
