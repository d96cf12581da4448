// The search part's wiring: see attach.h.
#include "search/attach.h"

namespace search {

void attach(app::Program& program) {
    // No handler of this part is on a window yet.
    (void)program;
}

} // namespace search
