// Close_Recordsets: see close_recordsets.h.
#include "app/close_recordsets.h"

#include "app/procedure.h"
#include "app/program.h"

namespace app {

void Close_Recordsets(Program& program) {
    Procedure p(program, "Close_Recordsets", Tail::StandardWithout3022);
    CaseStoreState& store = program.store;
    // The flag is read, never changed: "&Close" clears it itself before calling.
    if (store.CaseRecordsetsOpen) {
        for (dao::Recordset* rs : store.sectionRecordsets())
            p.step([rs] { rs->close(); });
    }
    p.step([&] { program.startUp.Rs = dao::Recordset{}; });
    p.step([&] { program.startUp.LookupRs = dao::Recordset{}; });
    for (dao::Recordset* rs : store.sectionRecordsets())
        p.step([rs] { *rs = dao::Recordset{}; });
}

} // namespace app
