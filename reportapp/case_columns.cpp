// The case tables and columns as the report program's query texts name them: see case_columns.h.
#include "reportapp/case_columns.h"

namespace reportapp {

std::string quotedName(std::string_view name) {
    return '"' + std::string(name) + '"';
}

std::string tableOf(db::Section s) {
    return quotedName(db::caseSection(s).declaredName());
}

std::string qualified(std::string_view alias, const CaseColumnRef& c) {
    return std::string(alias) + "." + quotedName(c.name());
}

std::string wholeRows(db::Section s) {
    std::string sql = "SELECT ";
    for (const db::CaseColumn& c : db::caseSection(s).columns) {
        if (sql.size() > 7)
            sql += ", ";
        sql += quotedName(c.name);
    }
    return sql + " FROM " + tableOf(s);
}

// A section's rows name their case by the column after their key.
std::string rowsOfCase(db::Section s) {
    const db::CaseColumn& reportId = db::caseSection(s).columns[1];
    return wholeRows(s) + " WHERE " + quotedName(reportId.name) + " = ?1 ORDER BY rowid";
}

} // namespace reportapp
