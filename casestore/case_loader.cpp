// The case loader: see case_loader.h.
#include "casestore/case_loader.h"

#include "casestore/case_sections.h"
#include "casestore/case_store_state.h"
#include "casestore/row_display.h"
#include "casestore/section_sql.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/runtime/text.h"

namespace casestore {
namespace {

const std::string kBlankCase = runtime::fixedText("", db::kCadNumberSize);

// Restores the menus the open dialog disabled. Tables, Security and Add/Save come back only when
// an officer is logged on. No case is left pending.
void cancel(app::Program& program, app::FrmMain& main) {
    const bool handler = program.session.OfficerLoggedOn;
    main.MnuChooseCanine.setEnabled(true);
    main.MnuUpdateCase.setEnabled(true);
    main.MnuSearch.setEnabled(true);
    main.MnuTables.setEnabled(handler);
    main.MnuSecurity.setEnabled(handler);
    main.SSTab1.setVisible(true);
    main.CmdRecords(caseform::kAddSaveButton).setEnabled(handler);
    state(program).CaseNumberToOpen = kBlankCase;
    main.Text1(0).setFocus();
}

// Blanking the form is a hook in the store's state; when no hook is set, the form keeps what it
// shows.
void resetForm(app::Program& program, app::FrmMain& main) {
    if (auto& hook = state(program).ResetForm)
        hook(main);
}

// Every section record set closed and let go, the case's flags cleared and the form blanked.
void dropCase(app::Program& program, app::FrmMain& main) {
    CaseStoreState& store = state(program);
    for (dao::Recordset& rs : store.Rs) {
        // A close that fails with runtime::Error is ignored, so every set after it is still closed
        // and replaced by an empty Recordset.
        try {
            rs.close();
        } catch (const runtime::Error&) {
        }
        rs = dao::Recordset{};
    }
    store.CaseLoaded = false;
    store.CaseRecordsetsOpen = false;
    store.CaseNumberToOpen = kBlankCase;
    resetForm(program, main);
}

// After moveLast then moveFirst, the set's count is complete and its first row is current. An
// empty set is not moved.
bool hasRows(dao::Recordset& rs) {
    if (rs.recordCount() == 0)
        return false;
    rs.moveLast();
    rs.moveFirst();
    return true;
}

// The order in which the loader opens the sections after the case's own row.
constexpr Section kLoadOrder[] = {
    Section::ActivityInfo,      Section::AgencyInfo,
    Section::LocationInfo,      Section::VehicleInfo,
    Section::SuspectInfo,       Section::DrugInfo,
    Section::ParaphernaliaInfo, Section::CurrencyInfo,
    Section::NarrativeInfo,     Section::ConfiscatedInfo,
    Section::AreaTypeInfo,      Section::GeneralConditionsInfo,
    Section::DirectionsInfo,    Section::LightingConditionsInfo,
    Section::TemperatureInfo,   Section::TerrainInfo,
    Section::WindTypeInfo,      Section::MissingPersonInfo,
};

// Shows the tab strip and, if the hook is set, lets the button bar take the loaded case's general
// row, with 3 as its argument.
void showBarOfCase(app::FrmMain& main, const dao::Recordset& general) {
    main.SSTab1.setVisible(true);
    CaseStoreState& store = state(main.program());
    if (store.InitializeCommandButtons)
        store.InitializeCommandButtons(main, general, 3);
}

// The whole open runs as one step of p. done becomes true only at the end of the step or in the
// no-case branch. If the step stops partway, done stays false, dropCase below releases every set,
// and the result is false.
bool load(app::Program& program, app::FrmMain& main) {
    CaseStoreState& store = state(program);
    dao::Database& db = program.startUp.Db;
    app::Procedure p(program, "Command2_Click", app::Tail::RequiredField);
    bool done = false;
    p.step([&] {
        store.CaseRecordsetsOpen = true;
        main.MnuFieldReport.setEnabled(true);
        // A number handed in through CaseNumberToOpen takes precedence over the case list's text.
        // The list's text is brought to the CAD field's width and trimmed before use.
        std::string cad = runtime::trim(store.CaseNumberToOpen);
        if (cad.empty())
            cad = runtime::trim(
                runtime::fixedText(main.Combo1(caseform::kCaseList).text(), db::kCadNumberSize));
        main.Combo1(caseform::kCaseList).setText("");
        main.FraCaseNo.setVisible(false);
        main.SSTab1.setTab(0);
        resetForm(program, main);
        store.CaseLoaded = true;
        main.MnuTables.setEnabled(false);

        dao::Recordset& general = store.rs(Section::GeneralInfo);
        general = db.openRecordset(selectOfCase(sectionDef(Section::GeneralInfo)),
                                   dao::dbOpenDynaset, {dao::Value{cad}});
        // No case has this number. The branch reports it, undoes what the step set, and reopens
        // the case picker. It sets done, so dropCase is skipped, and it leaves CaseLoaded false,
        // so load returns false.
        if (!hasRows(general)) {
            general.close();
            store.CaseLoaded = false;
            main.screen().msgBox(std::string(kNoRecordsText) +
                                     runtime::fixedText(cad, db::kCadNumberSize) + kNoRecordsTail,
                                 controls::vbCritical, kNoRecordsTitle);
            store.CaseNumberToOpen = kBlankCase;
            store.CaseRecordsetsOpen = false;
            resetForm(program, main);
            main.MnuSearch.setEnabled(true);
            main.MnuChooseCanine.setEnabled(true);
            if (store.ShowCasePicker)
                store.ShowCasePicker(main);
            store.CaseLoaded = false;
            done = true;
            return;
        }
        // Column 0 of the general row is its Record ID. Every section in kLoadOrder is opened by
        // it.
        store.CurrentReportID = std::get<std::int32_t>(general.fields(0).value());
        Show_Section_Row(program, main, sectionDef(Section::GeneralInfo), general);
        for (Section s : kLoadOrder) {
            const SectionDef& def = sectionDef(s);
            // The bar offers the case loaded before the row sections are shown, so that the
            // lookups they choose are not refused as typing outside add mode.
            if (s == Section::VehicleInfo)
                showBarOfCase(main, general);
            dao::Recordset& rs = store.rs(s);
            rs = openSectionOfCase(db, def, store.CurrentReportID);
            // A section with no rows for this case keeps the blank that resetForm gave the form.
            if (!hasRows(rs))
                continue;
            // A section with one row per ticked entry ticks the entries of its check-box list. Any
            // other section shows its current, first, row.
            if (def.rows == Rows::PerTickedEntry)
                Readin_Condidions(program, main, rs, def.list());
            else
                Show_Section_Row(program, main, def, rs);
        }
        main.CmdRecords(caseform::kAddSaveButton).setEnabled(false);
        store.CaseNumberToOpen = kBlankCase;
        done = true;
    });
    // Reached only when the step did not finish.
    if (!done) {
        dropCase(program, main);
        return false;
    }
    return store.CaseLoaded;
}

} // namespace

// Button 0 opens a case; any other index cancels. Returns whether a case ended up loaded.
bool Command2_Click(app::Program& program, app::FrmMain& main, int index) {
    main.FraCaseNo.setVisible(false);
    if (index != 0) {
        cancel(program, main);
        return false;
    }
    CaseStoreState& store = state(program);
    main.MnuUpdateCase.setEnabled(false);
    // With neither a list choice nor a pending number, nothing can be opened. The frame is shown
    // again so that the user can choose a case.
    if (main.Combo1(caseform::kCaseList).text().empty() &&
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

} // namespace casestore
