// The case loader: see case_loader.h.
#include "caseform/case_loader.h"

#include "caseform/blanking.h"
#include "caseform/case_form_state.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "caseform/row_display.h"
#include "casestore/case_opening.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/runtime/text.h"

namespace caseform {
namespace {

// The blank handed-over number is CAD-width blanks rather than an empty string; every reader trims
// it, so it counts as no case handed over.
const std::string kBlankCase = runtime::fixedText("", db::kCadNumberSize);

// Cancel re-enables the menus and shows the tabs. Tables, Security and the add/save button are
// enabled only for a logged-on officer. It then clears the handed-over number and puts focus on
// Text1(0).
void cancel(core::Program& program, core::FrmMain& main) {
    const bool handler = program.session.OfficerLoggedOn;
    main.MnuChooseCanine.setEnabled(true);
    main.MnuUpdateCase.setEnabled(true);
    main.MnuSearch.setEnabled(true);
    main.MnuTables.setEnabled(handler);
    main.MnuSecurity.setEnabled(handler);
    main.SSTab1.setVisible(true);
    main.CmdRecords(core::kAddSaveButton).setEnabled(handler);
    casestore::state(program).CaseNumberToOpen = kBlankCase;
    main.Text1(0).setFocus();
}

// No case has the CAD number: the user is told, and the picker is shown again.
void noSuchCase(core::Program& program, core::FrmMain& main, const std::string& cad) {
    casestore::CaseStoreState& store = casestore::state(program);
    store.CaseLoaded = false;
    main.screen().msgBox(std::string(kNoRecordsText) + runtime::fixedText(cad, db::kCadNumberSize) +
                             kNoRecordsTail,
                         controls::vbCritical, kNoRecordsTitle);
    store.CaseNumberToOpen = kBlankCase;
    store.CaseRecordsetsOpen = false;
    // The form is blanked after the message, so nothing of the half-opened case stays visible
    // while the picker is shown again.
    Reset_Form(main);
    main.MnuSearch.setEnabled(true);
    main.MnuChooseCanine.setEnabled(true);
    // The picker is a hook that may be unset; without it the user is only told and left on the
    // blanked form.
    if (auto& picker = state(program).ShowCasePicker)
        picker(main);
    // CaseLoaded is cleared again after the picker has run, so that on return the case is not
    // marked as loaded whatever the picker did.
    store.CaseLoaded = false;
}

// The case opened, shown: its own row on the main tab, then each section in the order opened.
void showCase(core::Program& program, core::FrmMain& main) {
    casestore::CaseStoreState& store = casestore::state(program);
    const dao::Recordset& general = store.rs(Section::GeneralInfo);
    Show_Section_Row(main, sectionDef(Section::GeneralInfo),
                     casestore::currentRow(general, Section::GeneralInfo));
    // The sections are shown in the case store's load order. A section whose record set is empty
    // is skipped and keeps the blanks left by Reset_Form in load.
    for (Section s : casestore::kLoadOrder) {
        const SectionDef& def = sectionDef(s);
        // The bar offers the case loaded before the row sections are shown, so that the
        // lookups they choose are not refused as typing outside add mode.
        if (s == Section::VehicleInfo) {
            main.SSTab1.setVisible(true);
            Initalize_Command_Buttoms(main, general, kRefresh);
        }
        dao::Recordset& rs = store.rs(s);
        if (rs.recordCount() == 0)
            continue;
        // A list-shaped section's rows are ticks in its check-box list. Any other section shows
        // only its current row.
        if (def.rows == Rows::PerTickedEntry)
            Readin_Condidions(program, main, rs, def.list());
        else
            Show_Section_Row(main, def, casestore::currentRow(rs, s));
    }
}

bool load(core::Program& program, core::FrmMain& main) {
    casestore::CaseStoreState& store = casestore::state(program);
    // done becomes true only where the step runs to one of its two ends. If the step stops part
    // way, done stays false and the failure branch below lets go of the case.
    core::Procedure p(program, "Command2_Click", core::Tail::RequiredField);
    bool done = false;
    p.step([&] {
        store.CaseRecordsetsOpen = true;
        main.MnuFieldReport.setEnabled(true);
        // The handed-over number wins. When it trims to nothing, the picker's text is cut or
        // padded to CAD width and then trimmed.
        std::string cad = runtime::trim(store.CaseNumberToOpen);
        if (cad.empty())
            cad = runtime::trim(
                runtime::fixedText(main.Combo1(core::kCaseList).text(), db::kCadNumberSize));
        main.Combo1(core::kCaseList).setText("");
        main.FraCaseNo.setVisible(false);
        main.SSTab1.setTab(0);
        // The form is blanked before anything is opened, so fields of a previous case cannot
        // survive into this one.
        Reset_Form(main);
        // CaseLoaded is set before the case row is opened; noSuchCase clears it when no case has
        // the number.
        store.CaseLoaded = true;
        main.MnuTables.setEnabled(false);

        if (!casestore::Open_Case_Row(program, cad)) {
            noSuchCase(program, main, cad);
            done = true;
            return;
        }
        casestore::Open_Case_Sections(program);
        showCase(program, main);
        main.CmdRecords(core::kAddSaveButton).setEnabled(false);
        store.CaseNumberToOpen = kBlankCase;
        done = true;
    });
    // On a part-way failure, what the store opened is dropped and the form is blanked.
    if (!done) {
        casestore::Drop_Case(program);
        Reset_Form(main);
        return false;
    }
    // This returns false after noSuchCase, even though that path set done.
    return store.CaseLoaded;
}

} // namespace

bool Command2_Click(core::Program& program, core::FrmMain& main, int index) {
    main.FraCaseNo.setVisible(false);
    if (index != 0) {
        cancel(program, main);
        return false;
    }
    casestore::CaseStoreState& store = casestore::state(program);
    main.MnuUpdateCase.setEnabled(false);
    // The picker's text is tested untrimmed here, while the handed-over number is trimmed. With
    // neither given, the menus are restored and the picker frame is shown again.
    if (main.Combo1(core::kCaseList).text().empty() &&
        runtime::trim(store.CaseNumberToOpen).empty()) {
        const bool handler = program.session.OfficerLoggedOn;
        main.screen().msgBox(kNoCaseText, controls::vbCritical, kNoCaseTitle);
        main.MnuFieldReport.setEnabled(false);
        main.MnuSearch.setEnabled(true);
        main.MnuTables.setEnabled(handler);
        main.MnuSecurity.setEnabled(handler);
        main.MnuChooseCanine.setEnabled(true);
        main.FraCaseNo.setVisible(true);
        return false;
    }
    return load(program, main);
}

} // namespace caseform
