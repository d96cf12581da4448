// The case form part's wiring: see attach.h.
#include "caseform/attach.h"

namespace caseform {

void attach(app::Program& program) {
    // No handler of this part is on a window yet.
    (void)program;
}

} // namespace caseform
