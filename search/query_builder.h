// The search's query builder, UserQry, as plain functions over data: a section's table (its
// name and its columns with their types), the criteria read off the case form and the current
// canine go in; the section's query comes out: the texts that run over the rows matching the
// criteria, with every value bound beside them, never written into them. The columns pair with the
// case form's controls through the case's section table, so a box, a check box or a list gives the
// criterion of the column it shows everywhere else; the table's name, in any letter case, finds
// its section, whose search role in the case model says how its criteria are walked.
#pragma once

#include "db/case_model.h"
#include "platform/dao/recordset.h"
#include "platform/dao/schema_def.h"
#include "platform/dao/value.h"
#include "search/criteria.h"

#include <cstddef>
#include <cstdint>
#include <span>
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

// How a column's criterion compares, by the column's type (and, for money, by what the column
// holds): texts as texts, numbers as numbers, money to the cent, Yes/No as Yes/No.
enum class TypeClass { Text, Number, Money, YesNo };
TypeClass typeClass(dao::FieldType type, bool money);

// One section's query, built once by UserQry and run as built. Its conditions are
// "WHERE (...)" with a ? for each of their values; the texts that run read only what the search
// collects from the rows that meet them:
// - general information: the record ID and the CAD number of each matching case (the canine's
//   condition is among the conditions);
// - any other section: the ID of the case each matching row belongs to, of the canine's cases
//   only, the canine's ID bound after the conditions' values.
// The any-row text reads the case IDs of the matching rows of every case, bound to the
// conditions' values alone: whether a section that found none of the canine's cases matches
// nothing at all or only other canines' cases.
class SectionQuery {
public:
    // Nothing entered for the section: no query.
    SectionQuery() = default;

    bool empty() const { return where_.empty(); }
    // Whether the canine's condition is the only one (always false outside general information).
    bool canineOnly() const { return canineOnly_; }

    const std::string& where() const { return where_; }
    std::span<const dao::Value> whereValues() const {
        return std::span<const dao::Value>(values_).first(whereValueCount_);
    }
    const std::string& text() const { return text_; }
    std::span<const dao::Value> values() const { return values_; }
    const std::string& anyRowText() const { return anyRowText_; }

private:
    friend SectionQuery UserQry(const TemplateTable& table, const Criteria& criteria,
                                std::int32_t canine);
    SectionQuery(const TemplateTable& table, db::SearchRole role, std::string where,
                 std::vector<dao::Value> values, bool canineOnly, std::int32_t canine);

    std::string where_;
    std::vector<dao::Value> values_;
    std::size_t whereValueCount_ = 0;
    bool canineOnly_ = false;
    std::string text_;
    std::string anyRowText_;
};

// Builds one section's query. General information always carries the condition that the case
// belongs to `canine`; a section of any other kind with nothing entered gives an empty query.
// Within a section the conditions are joined by AND, the ticked entries of a list by OR.
SectionQuery UserQry(const TemplateTable& table, const Criteria& criteria, std::int32_t canine);

// The section's query as a person reads it: every column of the table, qualified, and the
// conditions with their values written in (texts quoted, numbers in plain decimal form). For the
// message of a section that found nothing; it never runs.
std::string displayText(const TemplateTable& table, const SectionQuery& query);

} // namespace search
