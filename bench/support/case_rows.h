// Cases for benchmarks: rows written with plain SQLite into a database file, every column after
// its kind, so that the program's work can be measured over files of 10,000 to 300,000 cases.
#pragma once

#include "bench/support/sqlite_checked.h"
#include "platform/dao/schema_def.h"

#include <filesystem>
#include <string>

struct sqlite3;

namespace benchsupport {

// Inserts `rows` rows into `table`, every column filled after its kind. Case rows carry their
// case number in the AutoNumber and "Report ID" and "CAD<n>" as CAD number; other rows take
// the AutoNumber SQLite gives, after the seed rows.
void fillRows(sqlite3* db, const dao::TableDef& table, int rows, bool caseRows);

// Adds `cases` cases to the database file: each with its header, one activity, one agency, its
// location and a narrative, in one transaction.
void addCases(const std::filesystem::path& databaseFile, int cases);

} // namespace benchsupport
