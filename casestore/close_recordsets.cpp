// Close_Recordsets: see close_recordsets.h.
#include "casestore/close_recordsets.h"

#include "casestore/case_store_state.h"
#include "core/procedure.h"
#include "core/program.h"

namespace casestore {

void Close_Recordsets(core::Program& program) {
    core::Procedure p(program, "Close_Recordsets", core::Tail::StandardWithout3022);
    CaseStoreState& store = state(program);
    // The flag is read, never changed: "&Close" clears it itself before calling.
    if (store.CaseRecordsetsOpen) {
        for (dao::Recordset& rs : store.Rs)
            p.step([&rs] { rs.close(); });
    }
    p.step([&] { program.startUp.Rs = dao::Recordset{}; });
    p.step([&] { program.startUp.LookupRs = dao::Recordset{}; });
    for (dao::Recordset& rs : store.Rs)
        p.step([&rs] { rs = dao::Recordset{}; });
}

} // namespace casestore
