// The SQL texts of the case store, built from the case model: the selection of a case's
// rows in a section and the deletion of them, each taking its key as a bound value (a CAD number
// or a report ID), never spliced into the text. And the guard that runs a write of several
// statements as one transaction.
#pragma once

#include "db/case_sections.h"
#include "platform/dao/database.h"

#include <string>

namespace casestore {

// "SELECT [every column] FROM <table> WHERE [<keyColumn>] = ?".
std::string selectWhere(const db::CaseSection& section, std::string_view keyColumn);
// The case's rows of a section: by [CAD Number] for the case's own row, else by [Report ID].
std::string selectOfCase(const db::CaseSection& section);
// The case's row by its [Record ID] (the case's own row), or its rows by [Report ID].
std::string selectById(const db::CaseSection& section);
// "DELETE * FROM <table> WHERE [Report ID] = ?" ([Record ID] for the case's own row).
std::string deleteOfCase(const db::CaseSection& section);

// Opens a section's rows of the case with this report ID as a dynaset.
dao::Recordset openSectionOfCase(dao::Database& db, const db::CaseSection& section,
                                 std::int32_t reportId);

// A transaction that is rolled back unless committed, also when a failure or the program's end
// unwinds through it.
class Transaction {
public:
    explicit Transaction(dao::Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    dao::Database& db_;
    bool open_ = false;
};

} // namespace casestore
