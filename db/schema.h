// The program's database structure, declared once: every table under the name the program
// opens it by, every column in the order the program reads and writes it, every index under
// the name the program seeks, and the seed rows the program relies on. The tool that writes a
// new database file and the tests that make theirs both take it from here.
#pragma once

#include "platform/dao/schema_def.h"

namespace db {

const dao::SchemaDef& trelmorSchema();

// Text lengths the program itself depends on.
inline constexpr int kCadNumberSize = 15;   // the case loader carries a CAD number in 15
inline constexpr int kOfficerNameSize = 40; // an officer's name
inline constexpr int kPasswordSize = 10;    // an officer's and the viewer's password
inline constexpr int kDateTextSize = 10;    // "mm/dd/yyyy"
inline constexpr int kTimeTextSize = 4;     // "hhmm"
inline constexpr int kYearTextSize = 4;     // "yyyy"

// The columns of TblOfficer that the program reads by position: the lists of officers show the
// name; the log-on compares the password.
inline constexpr int kOfficerNameColumn = 4;
inline constexpr int kOfficerPasswordColumn = 5;

// The reference-table window edits a row in 14 rows of boxes.
inline constexpr int kMaxReferenceColumns = 14;

} // namespace db
