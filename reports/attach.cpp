// The reports part's wiring: see attach.h.
#include "reports/attach.h"

namespace reports {

void attach(app::Program& program) {
    // No handler of this part is on a window yet.
    (void)program;
}

} // namespace reports
