// The case store part's wiring: see attach.h.
#include "casestore/attach.h"

namespace casestore {

void attach(core::Program& program) {
    // No handler of this part is on a window yet.
    (void)program;
}

} // namespace casestore
