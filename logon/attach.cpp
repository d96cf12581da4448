// The log-on part's wiring: see attach.h.
#include "logon/attach.h"

namespace logon {

void attach(app::Program& program) {
    // No handler of this part is on a window yet.
    (void)program;
}

} // namespace logon
