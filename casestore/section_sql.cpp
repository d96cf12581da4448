// SQL texts of the case store and its transaction guard: see section_sql.h.
#include "casestore/section_sql.h"

#include "platform/runtime/error.h"

namespace casestore {

std::string selectWhere(const SectionDef& section, std::string_view keyColumn) {
    std::string sql = "SELECT ";
    for (const CaseColumn& c : section.columns)
        sql += (c.position ? ", [" : "[") + std::string(c.name) + "]";
    return sql + " FROM " + std::string(section.openName) + " WHERE [" + std::string(keyColumn) +
           "] = ?";
}

std::string selectOfCase(const SectionDef& section) {
    return selectWhere(section,
                       section.section == Section::GeneralInfo ? "CAD Number" : "Report ID");
}

std::string selectById(const SectionDef& section) {
    return selectWhere(section,
                       section.section == Section::GeneralInfo ? "Record ID" : "Report ID");
}

std::string deleteOfCase(const SectionDef& section) {
    return "DELETE * FROM " + std::string(section.openName) + " WHERE [" +
           (section.section == Section::GeneralInfo ? "Record ID" : "Report ID") + "] = ?";
}

dao::Recordset openSectionOfCase(dao::Database& db, const SectionDef& section,
                                 std::int32_t reportId) {
    return db.openRecordset(selectById(section), dao::dbOpenDynaset, {dao::Value{reportId}});
}

Transaction::Transaction(dao::Database& db) : db_(db) {
    db_.beginTrans();
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_)
        return;
    try {
        db_.rollback();
    } catch (const runtime::Error&) {
        // The database went away with the failure: nothing is left to roll back.
    }
}

void Transaction::commit() {
    db_.commitTrans();
    open_ = false;
}

} // namespace casestore
