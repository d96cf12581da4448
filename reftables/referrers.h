// Which rows refer to a reference row, read from the program's own declarations instead of a
// list of its own: the case columns that store a reference row's ID (the case sections), and the
// ID boxes of the reference-table window's lookup pairs (an officer's agency, a canine's
// officers). Each referrer names its table, its column and the index over that column (found in
// the schema; empty where the column has none, and the check is a query then). The update guard
// and the delete both check a master's referrers in this order: the case columns in the order of
// the case sections, then the lookup columns.
#pragma once

#include "reftables/table_rules.h"

#include <span>
#include <string_view>
#include <vector>

namespace reftables {

// What kind of reference a referrer is, which picks the messages of a refusal.
enum class Role {
    CaseRow,          // a case column
    ArrestingOfficer, // a suspect's arresting officer
    AgencyOfOfficer,  // an officer's agency
    Handler,          // a canine's primary handler
    Assistant,        // a canine's assistant
    ThirdOfficer,     // a canine's further officer
};

struct Referrer {
    std::string_view table;  // as the program opens it
    std::string_view column; // as the schema names it
    std::string_view index;  // the index over the column; empty: none
    Role role;
};

// The referrers of the reference table opened under `master`, in checking order.
std::span<const Referrer> referrersOf(std::string_view master);

// Whether the update guard of a non-administrator checks this referrer: the case columns and a
// canine's handler and assistant. An officer's agency and a canine's further officer are only
// checked by a delete.
bool guardsUpdate(Role role);

} // namespace reftables
