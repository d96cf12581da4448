// The wiring point: see attach_parts.h.
#include "wiring/attach_parts.h"

#include "app/frm_main_start_up.h"
#include "caseform/attach.h"
#include "casestore/attach.h"
#include "logon/attach.h"
#include "logon/log_on_state.h"
#include "reftables/attach.h"
#include "reftables/table_menus.h"
#include "reports/attach.h"
#include "search/attach.h"

#include <string_view>

namespace wiring {

namespace {

// The parts that sit side by side call each other only through these hooks.
void connectSideBySideParts(core::Program& program) {
    logon::state(program).OpenReferenceTable = [](core::Program& p, std::string_view table) {
        reftables::openTableWindow(p, table);
    };
}

} // namespace

void attachParts(core::Program& program) {
    casestore::attach(program);
    caseform::attach(program);
    logon::attach(program);
    reftables::attach(program);
    search::attach(program);
    reports::attach(program);
    connectSideBySideParts(program);
    app::attach(program);
}

} // namespace wiring
