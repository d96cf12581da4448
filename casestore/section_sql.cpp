// SQL texts of the case store and its transaction guard: see section_sql.h.
#include "casestore/section_sql.h"

#include "platform/runtime/error.h"

namespace casestore {

// Joins the column names in model order, each in brackets; a column counts as first when its
// address is that of the vector's first element, so only that one has no leading comma. For
// columns A and B of table T keyed by "Report ID" this gives SELECT [A], [B] FROM T WHERE [Report
// ID] = ?.
std::string selectWhere(const db::CaseSection& section, std::string_view keyColumn) {
    std::string sql = "SELECT ";
    for (const db::CaseColumn& c : section.columns)
        sql += (&c == section.columns.data() ? "[" : ", [") + std::string(c.name) + "]";
    return sql + " FROM " + std::string(section.openName) + " WHERE [" + std::string(keyColumn) +
           "] = ?";
}

std::string selectOfCase(const db::CaseSection& section) {
    return selectWhere(section,
                       section.section == db::Section::GeneralInfo ? "CAD Number" : "Report ID");
}

std::string selectById(const db::CaseSection& section) {
    return selectWhere(section,
                       section.section == db::Section::GeneralInfo ? "Record ID" : "Report ID");
}

std::string deleteOfCase(const db::CaseSection& section) {
    return "DELETE * FROM " + std::string(section.openName) + " WHERE [" +
           (section.section == db::Section::GeneralInfo ? "Record ID" : "Report ID") + "] = ?";
}

// The report ID is the only bound value; for the case's own section, selectById matches it against
// [Record ID].
dao::Recordset openSectionOfCase(dao::Database& db, const db::CaseSection& section,
                                 std::int32_t reportId) {
    return db.openRecordset(selectById(section), dao::dbOpenDynaset, {dao::Value{reportId}});
}

// beginTrans runs before open_ is set: if it throws, the constructor never finishes, no destructor
// runs, and nothing that was never begun is rolled back.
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

// open_ is cleared only after commitTrans returns, so a commit that throws leaves it set and the
// destructor rolls back.
void Transaction::commit() {
    db_.commitTrans();
    open_ = false;
}

} // namespace casestore
