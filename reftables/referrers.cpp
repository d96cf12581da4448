// The referrers of each reference table: see referrers.h. Built once from the case sections, the
// window's lookup pairs and the schema's indexes.
#include "reftables/referrers.h"

#include "caseform/case_sections.h"
#include "db/schema.h"
#include "platform/runtime/text.h"

#include <map>
#include <string>

namespace reftables {

namespace {

// Window table names are matched against the schema ignoring case, and the first match wins. A
// name missing from the schema yields null, and so no index and no column name.
const dao::TableDef* tableDef(std::string_view name) {
    for (const dao::TableDef& t : db::trelmorSchema())
        if (runtime::equalsNoCase(t.name, name))
            return &t;
    return nullptr;
}

// The index of `table` over exactly `column`; empty when there is none.
std::string_view indexOver(std::string_view table, std::string_view column) {
    const dao::TableDef* t = tableDef(table);
    if (t == nullptr)
        return {};
    for (const dao::IndexDef& i : t->indexes)
        if (i.columns.size() == 1 && i.columns[0] == column)
            return i.name;
    return {};
}

// The lookup pair's box number is used as the column's position in the schema, so box 3 names the
// fourth column.
std::string_view columnName(std::string_view table, int position) {
    const dao::TableDef* t = tableDef(table);
    if (t == nullptr || position < 0 || position >= static_cast<int>(t->columns.size()))
        return {};
    return t->columns[static_cast<std::size_t>(position)].name;
}

// Any referral not listed, and any value the switch does not match, is treated as a plain
// case-column reference.
Role roleOf(Referral r) {
    switch (r) {
    case Referral::AgencyOfOfficer:
        return Role::AgencyOfOfficer;
    case Referral::Handler:
        return Role::Handler;
    case Referral::Assistant:
        return Role::Assistant;
    case Referral::ThirdOfficer:
        return Role::ThirdOfficer;
    }
    return Role::CaseRow;
}

// Case columns come first, in section order, then lookup columns, in table order. For the officer
// table every case column is marked as an arresting officer, which selects the update guard's
// generic message.
std::vector<Referrer> build(std::string_view master) {
    std::vector<Referrer> found;
    for (const caseform::SectionDef& s : caseform::kSections)
        for (const caseform::CaseColumn& c : s.columns)
            if (c.reference == master)
                found.push_back({s.openName, c.name, indexOver(s.openName, c.name),
                                 master == kOfficerTable ? Role::ArrestingOfficer : Role::CaseRow});
    for (const TableRules& owner : allTables())
        for (const LookupPair& l : owner.lookups)
            if (l.table == master) {
                const std::string_view column = columnName(owner.name, l.box);
                found.push_back(
                    {owner.name, column, indexOver(owner.name, column), roleOf(l.referral)});
            }
    return found;
}

} // namespace

std::span<const Referrer> referrersOf(std::string_view master) {
    // Each master name is built once, on its first request, and kept for the program's life. The
    // returned span stays valid because a map's entries never move and the vectors are never
    // changed afterwards.
    static std::map<std::string, std::vector<Referrer>, std::less<>> built;
    auto it = built.find(master);
    if (it == built.end())
        it = built.emplace(std::string(master), build(master)).first;
    return it->second;
}

// Agency-of-officer and third-officer referrers are skipped by the update guard.
bool guardsUpdate(Role role) {
    return role == Role::CaseRow || role == Role::ArrestingOfficer || role == Role::Handler ||
           role == Role::Assistant;
}

} // namespace reftables
