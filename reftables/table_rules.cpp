// The per-table rules of the reference-table window: see table_rules.h.
#include "reftables/table_rules.h"

#include "core/frm_main.h"
#include "db/schema.h"
#include "platform/runtime/text.h"

#include <array>

namespace reftables {

namespace {

using core::FrmMain;

// These lists give the rows marked required. Row 0, the key box, appears in none of them.
constexpr int kBox1[] = {1};
constexpr int kActivityRequired[] = {2};
constexpr int kTwoFields[] = {1, 2};
constexpr int kThreeFields[] = {1, 2, 3};
constexpr int kOfficerRequired[] = {1, 4};
constexpr int kCanineRequired[] = {1, 2, 4, 5, 8, 9};

// The officer's row 1 holds its agency's ID, under combo 0, which lists column 1 of TblAgency.
constexpr LookupPair kOfficerLookups[] = {
    {1, 0, "TblAgency", 1, Referral::AgencyOfOfficer},
};
// The canine rows 8, 9 and 12 lie under combos 0 to 2, and all three list the officer table's name
// column. Combo numbers are per table, so combo 0 here is not the officer table's agency combo.
constexpr LookupPair kCanineLookups[] = {
    {8, 0, kOfficerTable, db::kOfficerNameColumn, Referral::Handler},
    {9, 1, kOfficerTable, db::kOfficerNameColumn, Referral::Assistant},
    {12, 2, kOfficerTable, db::kOfficerNameColumn, Referral::ThirdOfficer},
};

// A table whose only rule is its one required text in row 1.
constexpr TableRules oneField(std::string_view name, std::string_view routine,
                              controls::Menu FrmMain::*menu) {
    // Designated initializers must follow the member order. Every member left out keeps its
    // default: -1 for the boxes, empty spans and texts, browseOnly false, and focus FirstField.
    return {.name = name, .routine = routine, .menu = menu, .required = kBox1};
}

// to_array deduces the size from the entries: twenty menu tables plus the security row, twenty-one
// in all. The order is the menus' order.
constexpr auto kTables = std::to_array<TableRules>({
    {.name = "TblActivity",
     .routine = "MnuActivity",
     .menu = &FrmMain::MnuActivity,
     .required = kActivityRequired,
     .properCaseExempt = 1},
    {.name = "TblAgency",
     .routine = "MnuAgency",
     .menu = &FrmMain::MnuAgency,
     .required = kTwoFields,
     .systemMarkBox = 2,
     .properCaseExempt = 2},
    oneField("TblAreaType", "MnuAreaType", &FrmMain::MnuAreaType),
    oneField("TblBodyStyle", "MnuBodyStyle", &FrmMain::MnuBodyStyle),
    {.name = kCanineTable,
     .routine = "MnuCanine",
     .menu = &FrmMain::MnuCanine,
     .required = kCanineRequired,
     .lookups = kCanineLookups,
     .properCaseExempt = 7,
     .deleteRefusal = "You can't delete a canine. Only the Administrator can do this.",
     .focus = Focus::None},
    oneField("TblColors", "MnuColors", &FrmMain::MnuColors),
    oneField("TblCurrencyType", "MnuCurrencyType", &FrmMain::MnuCurrencyType),
    oneField("TblDirections", "MnuDirections", &FrmMain::MnuDirections),
    {.name = "TblDrugs",
     .routine = "MnuDrugs",
     .menu = &FrmMain::MnuDrugs,
     .required = kThreeFields},
    oneField("TblGeneralConditions", "MnuGeneralConditions", &FrmMain::MnuGeneralConditions),
    oneField("TblLightingConditions", "MnuLightingConditions", &FrmMain::MnuLightingConditions),
    oneField("TblMake", "MnuMake", &FrmMain::MnuMake),
    oneField("TblModel", "MnuModel", &FrmMain::MnuModel),
    {.name = kOfficerTable,
     .routine = "MnuOfficer",
     .menu = &FrmMain::MnuOfficer,
     .required = kOfficerRequired,
     .lookups = kOfficerLookups,
     .systemMarkBox = 4,
     .properCaseExempt = 3,
     .passwordBox = db::kOfficerPasswordColumn,
     .maskedWhenTyped = db::kOfficerPasswordColumn,
     .deleteRefusal = "You can't delete an officer. Only the Administrator can do this."},
    {.name = "TblParaphernalia",
     .routine = "MnuParaphernalia",
     .menu = &FrmMain::MnuParaphernalia,
     .required = kThreeFields},
    {.name = "TblState",
     .routine = "MnuStates",
     .menu = &FrmMain::MnuStates,
     .required = kBox1,
     .properCaseExempt = 1},
    oneField("TblTemperature", "MnuTemperature", &FrmMain::MnuTemperature),
    oneField("TblTerrain", "MnuTerrain", &FrmMain::MnuTerrain),
    {.name = "TblViolations",
     .routine = "MnuViolations",
     .menu = &FrmMain::MnuViolations,
     .required = kTwoFields,
     .systemMarkBox = 1,
     .properCaseExempt = 1},
    oneField("TblWindType", "MnuWindType", &FrmMain::MnuWindType),
    // The security row: its flag takes "0" and "1" only, its viewer password (column 2 of the
    // file) is masked once typed into.
    {.name = kSecurityTable,
     .routine = "MnuSecurity",
     .menu = &FrmMain::MnuSecurity,
     .maskedWhenTyped = 2,
     .flagBox = 1,
     .browseOnly = true},
});

// kPlain is returned by reference for unknown names, so it needs static storage. Its name, routine
// and menu are all empty or null.
constexpr TableRules kPlain{};

} // namespace

// A plain table, and the security row, have an empty list, so no box is required for them.
bool TableRules::isRequired(int box) const {
    for (int r : required)
        if (r == box)
            return true;
    return false;
}

const LookupPair* TableRules::lookupOfBox(int box) const {
    // The first pair for the box wins. A table without lookups always gets nullptr.
    for (const LookupPair& l : lookups)
        if (l.box == box)
            return &l;
    return nullptr;
}

const LookupPair* TableRules::lookupOfCombo(int combo) const {
    for (const LookupPair& l : lookups)
        if (l.combo == combo)
            return &l;
    return nullptr;
}

// The span views the static array, so it stays valid for the whole run.
std::span<const TableRules> allTables() {
    return kTables;
}

const TableRules& rulesFor(std::string_view table) {
    // The comparison is exact and case-sensitive: "tblState" gets the plain rules and not the
    // State table's.
    for (const TableRules& t : kTables)
        if (t.name == table)
            return t;
    return kPlain;
}

bool isDateCaption(std::string_view caption) {
    // The uppercased copy is kept in u so that the view s does not outlive its text. For example,
    // "Birth Date" becomes "BIRTH DATE", which ends with "DATE".
    const std::string u = runtime::ucase(caption);
    const std::string_view s = u;
    return s.starts_with("DATE") || s.ends_with("DATE") || s == "DOB" || s == "CHECKED OUT WHEN";
}

} // namespace reftables
