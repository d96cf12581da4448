// The reference-table part's wiring: see attach.h.
#include "reftables/attach.h"

namespace reftables {

void attach(app::Program& program) {
    // No handler of this part is on a window yet.
    (void)program;
}

} // namespace reftables
