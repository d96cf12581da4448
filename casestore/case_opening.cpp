// Opening a case: see case_opening.h.
#include "casestore/case_opening.h"

#include "casestore/case_store_state.h"
#include "casestore/section_sql.h"
#include "core/program.h"
#include "db/case_sections.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace casestore {
namespace {

// Whether the record set has rows; when it has, its count is complete and its first row current.
bool hasRows(dao::Recordset& rs) {
    if (rs.recordCount() == 0)
        return false;
    rs.moveLast();
    rs.moveFirst();
    return true;
}

} // namespace

bool Open_Case_Row(core::Program& program, const std::string& cad) {
    CaseStoreState& store = state(program);
    dao::Recordset& general = store.rs(Section::GeneralInfo);
    general = program.startUp.Db.openRecordset(selectOfCase(db::caseSection(Section::GeneralInfo)),
                                               dao::dbOpenDynaset, {dao::Value{cad}});
    if (!hasRows(general)) {
        general.close();
        return false;
    }
    // Column 0 of the general row is its Record ID. Open_Case_Sections opens every other section
    // by this value.
    store.CurrentReportID = std::get<std::int32_t>(general.fields(0).value());
    return true;
}

void Open_Case_Sections(core::Program& program) {
    CaseStoreState& store = state(program);
    for (Section s : kLoadOrder) {
        dao::Recordset& rs = store.rs(s);
        rs = openSectionOfCase(program.startUp.Db, db::caseSection(s), store.CurrentReportID);
        // The result is ignored. The call only completes the count and puts the set on its first
        // row. A set with no rows stays open.
        hasRows(rs);
    }
}

void Drop_Case(core::Program& program) {
    CaseStoreState& store = state(program);
    for (dao::Recordset& rs : store.Rs) {
        // A close that fails is ignored, so each set is still replaced by an empty Recordset.
        // Unlike the loader's dropCase, this does not blank the form.
        try {
            rs.close();
        } catch (const runtime::Error&) {
        }
        rs = dao::Recordset{};
    }
    store.CaseLoaded = false;
    store.CaseRecordsetsOpen = false;
    store.CaseNumberToOpen = runtime::fixedText("", db::kCadNumberSize);
}

} // namespace casestore
