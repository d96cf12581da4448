// The connection to the database file: see database_connection.h.
#include "app/database_connection.h"

#include "core/procedure.h"
#include "core/program.h"
#include "db/file_names.h"

namespace app {

void DbInit(core::Program& program, dao::Database& db, dao::Recordset& rs) {
    (void)rs; // taken and given back as callers pass it; DbInit never touches it
    core::Procedure p(program, "Module1-DbInit", core::Tail::Short);
    p.step([&] { program.startUp.Ws = dao::Workspace{}; });
    p.step([&] { db = program.startUp.Ws.openDatabase(program.path(db::kDatabaseFileName)); });
}

std::string FieldType(int position, std::int16_t code) {
    (void)position;
    // A lookup that cannot fail: no handler is needed around it.
    switch (code) {
    case 1:
        return "dbBoolean";
    case 2:
        return "dbByte";
    case 3:
        return "dbInteger";
    case 4:
        return "dbLong";
    case 5:
        return "dbCurrency";
    case 6:
        return "dbSingle";
    case 7:
        return "dbDouble";
    case 8:
        return "dbDate";
    case 10:
        return "dbText";
    case 11:
        return "dbLongBinary";
    case 12:
        return "dbMemo";
    case 15:
        return "dbGUID";
    default:
        return "";
    }
}

} // namespace app
