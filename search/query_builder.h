// The search's query builder, UserQry, as plain functions over data: a section's table (its
// name and its columns with their types), the criteria read off the case form and the current
// canine go in; the query text that selects the section's rows matching the criteria comes out,
// with every value bound beside the text, never written into it. The columns pair with the case
// form's controls through the case's section table, so a box, a check box or a list gives the
// criterion of the column it shows everywhere else.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/dao/schema_def.h"
#include "platform/dao/value.h"
#include "search/criteria.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// A section table as the builder reads it: the name it was opened under and its columns in
// stored order.
struct TemplateColumn {
    std::string name;
    dao::FieldType type = dao::FieldType::Text;
};
struct TemplateTable {
    std::string name;
    std::vector<TemplateColumn> columns;
};
// The name and columns of a table opened whole.
TemplateTable templateOf(const dao::Recordset& table);

// How a section's criteria are walked, chosen by its table's name in any letter case.
enum class SectionKind { GeneralInformation, Plain, MissingPerson, Suspect, List };
SectionKind sectionKind(std::string_view tableName);

// How a column's criterion compares, by the column's type (and, for money, by what the column
// holds): texts as texts, numbers as numbers, money to the cent, Yes/No as Yes/No.
enum class TypeClass { Text, Number, Money, YesNo };
TypeClass typeClass(dao::FieldType type, bool money);

struct SectionQuery {
    // Every column of the table, qualified and bracketed, then "From [T] ".
    std::string select;
    // "WHERE (...)" with a ? for each value; empty when nothing was entered for the section.
    std::string where;
    std::vector<dao::Value> values;
    // Whether the canine's condition is the only one (always false outside general information).
    bool canineOnly = false;

    bool empty() const { return where.empty(); }
    std::string text() const { return select + where; }
};

// Builds one section's query. General information always carries the condition that the case
// belongs to `canine`; a section of any other kind with nothing entered gives an empty query.
// Within a section the conditions are joined by AND, the ticked entries of a list by OR.
SectionQuery UserQry(const TemplateTable& table, const Criteria& criteria, std::int32_t canine);

// The query with its values written in, as a person reads it: texts quoted, numbers in plain
// decimal form. For messages only; it is never run.
std::string displayText(const SectionQuery& query);

} // namespace search
