// The custom SQL functions that translated texts call (see dialect.h), installed on each
// SQLite connection the record-set layer opens.
#pragma once

struct sqlite3;

namespace dao {

// Installs DateDiff(interval, date1, date2): the whole days from date1 to date2 (date2 - date1).
// The interval must be 'd' (any letter case); another interval is an SQL error. A date is a text
// "m/d/yyyy" as the runtime reads it, or "yyyy-mm-dd"; a Null, a number or a text that is no
// date gives Null. Throws runtime::Error when the connection refuses the registration.
void registerSqlFunctions(sqlite3* db);

} // namespace dao
