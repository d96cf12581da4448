// The in-use checks of reference rows and the update guard: see click.h. A referrer's table is
// opened into the scratch record set; with an index over the column the key is sought there, else
// the rows naming the key are selected with the key bound beside the text.
#include "core/program.h"
#include "reftables/click.h"
#include "reftables/messages.h"
#include "reftables/window_state.h"

#include <string>

namespace reftables {

namespace {

const char* updateMessage(Role role) {
    switch (role) {
    case Role::Handler:
        return kUpdateHandlerText;
    case Role::Assistant:
        return kUpdateAssistantText;
    default:
        return kUpdateInUseText;
    }
}

void release(Click& c) {
    dao::Recordset& rs = c.w.program().startUp.LookupRs;
    c.p.step([&] { rs.close(); });
    rs = dao::Recordset{};
}

} // namespace

bool referred(Click& c, const Referrer& r, std::int32_t key) {
    core::StartUpState& s = c.w.program().startUp;
    bool found = false;
    if (!r.index.empty()) {
        c.p.step([&] { s.LookupRs = s.Db.openRecordset(r.table, dao::dbOpenTable); });
        c.p.step([&] { s.LookupRs.setIndex(r.index); });
        c.p.step([&] { s.LookupRs.seek("=", key); });
        found = c.p.value([&] { return !s.LookupRs.noMatch(); }, false);
    } else {
        const std::string sql = "SELECT [" + std::string(r.column) + "] FROM [" +
                                std::string(r.table) + "] WHERE [" + std::string(r.column) +
                                "] = ?";
        c.p.step([&] { s.LookupRs = s.Db.openRecordset(sql, dao::dbOpenDynaset, {key}); });
        found = c.p.value([&] { return !(s.LookupRs.bof() && s.LookupRs.eof()); }, false);
    }
    release(c);
    return found;
}

bool Check_Master_Update(Click& c, std::int32_t key) {
    for (const Referrer& r : referrersOf(openTable(c.w))) {
        if (!guardsUpdate(r.role))
            continue;
        if (c.p.left())
            return false;
        if (referred(c, r, key)) {
            c.p.step([&] {
                c.w.screen().msgBox(updateMessage(r.role), controls::vbCritical, kInUseTitle);
            });
            return false;
        }
    }
    return !c.p.left();
}

} // namespace reftables
