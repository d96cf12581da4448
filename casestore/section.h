// The nineteen sections of a case, as the case model in db/ declares them: the case's own row and
// the eighteen tables that point to it, in the order in which the case's record sets are closed.
#pragma once

#include "db/case_model.h"

namespace casestore {

using db::indexOf;
using db::kSectionCount;
using db::Section;

} // namespace casestore
