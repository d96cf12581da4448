// The case tables and columns as the report program's query texts name them, taken from the case
// model (db/case_sections.h). A column is named in code by its section and its name and found
// when compiling, so that a name the model does not have does not compile; its table, its name,
// its position and the reference table it refers to all come from the model.
#pragma once

#include "db/case_sections.h"

#include <string>
#include <string_view>

namespace reportapp {

// A column of the case model with its position in its table.
struct CaseColumnRef {
    const db::CaseColumn* column;
    int position;

    constexpr std::string_view name() const { return column->name; }
    constexpr std::string_view reference() const { return column->reference; }
};

// A column of the section S, named in code: ColumnOf<db::Section::DrugInfo>("Quantity").
template <db::Section S> struct ColumnOf : CaseColumnRef {
    consteval ColumnOf(const char* name)
        : CaseColumnRef{&db::caseSection(S).columns[db::columnPosition(S, name)],
                        static_cast<int>(db::columnPosition(S, name))} {}
};

// A name in double quotes, as the query texts write names.
std::string quotedName(std::string_view name);
// The section's table as the file declares it, quoted.
std::string tableOf(db::Section s);
// A column qualified by the alias of its table: g."Date".
std::string qualified(std::string_view alias, const CaseColumnRef& c);
// "SELECT" every column of the section in the order of their positions "FROM" its table, so that
// a row's columns are read by their positions in the model.
std::string wholeRows(db::Section s);
// The whole rows of a section other than the case's own that belong to the case whose key is
// bound as ?1, in the order written.
std::string rowsOfCase(db::Section s);
// The column of a section of one ticked entry per row that holds the entry's reference-row ID.
constexpr CaseColumnRef tickedEntry(db::Section s) {
    return {&db::caseSection(s).columns[2], 2};
}

consteval bool tickedEntriesAtTwo() {
    for (const db::CaseSection& s : db::kCaseSections)
        if (s.rows == db::Rows::PerTickedEntry &&
            tickedEntry(s.section).column->kind != db::Kind::ListId)
            return false;
    return true;
}
static_assert(tickedEntriesAtTwo());

} // namespace reportapp
