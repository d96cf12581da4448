// The connection to the database file: DbInit opens it at start-up and again after every
// backup, compaction and repair has rebuilt the file; FieldType names the engine's column types
// for the code that decides how to treat a column.
#pragma once

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include <cstdint>
#include <string>

namespace core {
class Program;
} // namespace core

namespace app {

// Ws := a new workspace; `db` := the database file of the program folder opened in it, shared
// and read-write. `rs` is handed back untouched. A file that cannot be opened is critical: the
// message names "Module1-DbInit" and the program ends.
void DbInit(core::Program& program, dao::Database& db, dao::Recordset& rs);

// The engine's name of a column type code ("dbText" for 10); "" for any code it has no name for.
// The position is not used.
std::string FieldType(int position, std::int16_t code);

} // namespace app
