// Cases for benchmarks: see case_rows.h.
#include "bench/support/case_rows.h"

#include "db/schema.h"

#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace benchsupport {

namespace {

// The case's own table and the sections every case here has.
const char* const kCaseTables[] = {"TblGeneralInfo", "TblActivityInfo", "TblAgencyInfo",
                                   "TblLocationInfo", "tblNarrativeInfo"};

} // namespace

// Builds one INSERT naming every column with numbered parameters, prepares it once, then binds and
// runs it for each row id from 1 to `rows`; nothing is inserted when `rows` is 0 or less.
void fillRows(sqlite3* db, const dao::TableDef& t, int rows, bool caseRows) {
    std::string columns, marks;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        columns += (i ? ", \"" : "\"") + t.columns[i].name + "\"";
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    PlainStatement insert(db, "INSERT INTO \"" + t.name + "\" (" + columns + ") VALUES (" + marks +
                                  ")");
    for (int id = 1; id <= rows; ++id) {
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const dao::ColumnDef& c = t.columns[i];
            const int at = static_cast<int>(i + 1);
            // Bound null so that SQLite supplies the AutoNumber, as the header says for rows that
            // are not cases.
            if (c.autoNumber && !caseRows) {
                insert.bindNull(at);
            } else if (c.autoNumber || c.name == "Report ID") {
                insert.bindInt(at, id);
            } else if (c.name == "CAD Number") {
                insert.bindText(at, "CAD" + std::to_string(id));
            } else if (c.type == dao::FieldType::Text || c.type == dao::FieldType::Memo) {
                // Memo text is 200 characters, other text at most 12 or the column's size; id 3 in
                // a text column of size 50 gives "3" and twelve 'd's, cut to "3ddddddddddd".
                const std::size_t n = c.type == dao::FieldType::Memo ? 200 : std::min(c.size, 12);
                const std::string text = std::to_string(id) + std::string(n, 'a' + id % 26);
                insert.bindText(at, text.substr(0, n));
            } else {
                // Every other kind gets a value cycling from 1 to 7.
                insert.bindInt(at, id % 7 + 1);
            }
        }
        insert.run();
    }
}

void addCases(const std::filesystem::path& databaseFile, int cases) {
    PlainFile file(databaseFile);
    exec(file.handle(), "BEGIN");
    // Only the schema's tables named in kCaseTables are filled, in schema order, inside the one
    // transaction begun above.
    for (const dao::TableDef& t : db::trelmorSchema())
        for (const char* name : kCaseTables)
            if (t.name == name)
                fillRows(file.handle(), t, cases, true);
    exec(file.handle(), "COMMIT");
}

} // namespace benchsupport
