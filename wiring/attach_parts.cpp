// The wiring point: see attach_parts.h.
#include "wiring/attach_parts.h"

#include "app/frm_main_start_up.h"
#include "caseform/attach.h"
#include "casestore/attach.h"
#include "logon/attach.h"
#include "reftables/attach.h"
#include "reports/attach.h"
#include "search/attach.h"

namespace wiring {

void attachParts(app::Program& program) {
    casestore::attach(program);
    caseform::attach(program);
    logon::attach(program);
    reftables::attach(program);
    search::attach(program);
    reports::attach(program);
    app::attach(program);
}

} // namespace wiring
