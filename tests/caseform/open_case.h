// Opening a case for a test, as the case loader leaves the case form (the loader comes with the
// case store): the form blanked on the main tab, the case loaded, "01  Print This Report" on and
// "&Tables" off, every section's record set opened on the case's rows, the CAD number shown and
// the record command bar refreshed for the main tab.
#pragma once

#include "caseform/blanking.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/program.h"

#include <cstdint>
#include <string>
#include <variant>

namespace caseform::testing {

// "SELECT [every column] FROM <table>" of a section.
inline std::string selectAll(casestore::Section section) {
    const caseform::SectionDef& s = caseform::sectionDef(section);
    std::string sql = "SELECT ";
    for (const caseform::CaseColumn& c : s.columns)
        sql += (c.position ? ", [" : "[") + std::string(c.name) + "]";
    return sql + " FROM " + std::string(s.openName);
}

inline void openCaseAsTheLoaderDoes(core::Program& program, core::FrmMain& main,
                                    const std::string& cad) {
    using casestore::Section;
    casestore::CaseStoreState& store = casestore::state(program);
    dao::Database& db = program.startUp.Db;
    store.CaseRecordsetsOpen = true;
    main.MnuFieldReport.setEnabled(true);
    main.SSTab1.setTab(0);
    Reset_Form(main);
    store.CaseLoaded = true;
    main.MnuTables.setEnabled(false);
    store.rs(Section::GeneralInfo) = db.openRecordset(
        selectAll(Section::GeneralInfo) + " WHERE [CAD Number] = ?", dao::dbOpenDynaset, {cad});
    store.CurrentReportID =
        std::get<std::int32_t>(store.rs(Section::GeneralInfo).fields(0).value());
    for (const caseform::SectionDef& s : caseform::kSections)
        if (s.section != Section::GeneralInfo)
            store.rs(s.section) = db.openRecordset(selectAll(s.section) + " WHERE [Report ID] = ?",
                                                   dao::dbOpenDynaset, {store.CurrentReportID});
    main.Text1(0).setText(cad);
    main.SSTab1.setVisible(true);
    Initalize_Command_Buttoms(main, store.rs(Section::GeneralInfo), kRefresh);
}

} // namespace caseform::testing
