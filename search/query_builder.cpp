// The query builder: see query_builder.h. A condition is "(([T].[F])= ?)" with its value bound;
// a money column's is a range one cent wide around the typed amount; a list's ticked entries
// are "(((T.[F])=?))" joined by OR. Every name is written by search/sql_names.h.
#include "search/query_builder.h"

#include "caseform/case_sections.h"
#include "platform/dao/quoted.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/text.h"
#include "search/sql_names.h"

#include <cmath>
#include <limits>

namespace search {
namespace {

using caseform::Array;
using caseform::CaseColumn;
using caseform::Kind;

// Linear search of the section's form columns for the one at this stored position; nullptr when no
// control shows that column, and UserQry then skips the column.
const CaseColumn* columnAt(const caseform::SectionDef& section, int position) {
    for (const CaseColumn& c : section.columns)
        if (c.position == position)
            return &c;
    return nullptr;
}

// The number a box's text begins with, bound as a whole number when it is one.
dao::Value numberOf(const std::string& text) {
    const double v = runtime::leadingNumber(text);
    // Integral values within the int32 range are bound as a whole number; any other value is bound
    // as a double. Example: "12 kg" gives 12 and binds int32 12, "2.5" binds 2.5, and 3000000000
    // binds a double.
    if (std::floor(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(v);
    return v;
}

// Collects conditions joined by AND. Each condition's values are pushed right after its text is
// added, so the values stay in the same order as the ? marks.
class Conditions {
public:
    explicit Conditions(const std::string& table) : table_(table) {}

    void equals(const std::string& column, dao::Value value) {
        add("((" + qualified(table_, column) + ")= ?)");
        values_.push_back(std::move(value));
    }
    // The stored amount rounds to the same cent as the typed one.
    void sameCent(const std::string& column, double amount) {
        // Half-open range around the rounded cent. Example: 12.3 gives cents 1230, which binds
        // 12.295 and 12.305, so a stored 12.30 matches and 12.31 does not.
        const double cents = std::round(amount * 100.0);
        const std::string name = qualified(table_, column);
        add("(((" + name + ")>= ?) AND ((" + name + ")< ?))");
        values_.emplace_back((cents - 0.5) / 100.0);
        values_.emplace_back((cents + 0.5) / 100.0);
    }
    int count() const { return count_; }

    // "WHERE (...)" and the values bound to it; an empty text when there is no condition.
    std::string where() const { return count_ == 0 ? std::string() : "WHERE (" + text_ + ")"; }
    // Non-const so UserQry can move the vector into the SectionQuery.
    std::vector<dao::Value>& values() { return values_; }

private:
    void add(const std::string& condition) {
        // The post-increment puts " AND " before every condition except the first.
        if (count_++ > 0)
            text_ += " AND ";
        text_ += condition;
    }
    // Held by reference, so the name passed in must outlive this object. UserQry passes the
    // table's own name.
    const std::string& table_;
    std::string text_;
    std::vector<dao::Value> values_;
    int count_ = 0;
};

// The condition a filled control gives its column.
void addCriterion(Conditions& where, const TemplateColumn& column, const CaseColumn& shown,
                  const Criteria& criteria, bool asTyped) {
    // A numeric column that the form shows as money is compared to the cent, not exactly.
    const TypeClass cls = typeClass(column.type, shown.kind == Kind::Money);
    if (shown.field.array == Array::Text1) {
        const auto box = criteria.boxes.find(shown.field.index);
        // A box with no entry in the criteria gives no condition.
        if (box == criteria.boxes.end())
            return;
        const std::string& text = box->second;
        switch (cls) {
        // General information passes asTyped as true. Every other section compares the text
        // upper-cased.
        case TypeClass::Text:
            where.equals(column.name, asTyped ? text : runtime::ucase(text));
            return;
        case TypeClass::Number:
            where.equals(column.name, numberOf(text));
            return;
        case TypeClass::Money:
            where.sameCent(column.name, runtime::leadingNumber(text));
            return;
        case TypeClass::YesNo:
            where.equals(column.name, runtime::leadingNumber(text) != 0);
            return;
        }
        return;
    }
    // Only a ticked check box gives a condition. How "ticked" is stored depends on the column: a
    // text column holds "1", a numeric or money column holds 1, and a Yes/No column holds true.
    // Controls of any other array give nothing.
    if (shown.field.array == Array::Check1 && criteria.ticks.contains(shown.field.index)) {
        switch (cls) {
        case TypeClass::Text:
            where.equals(column.name, std::string("1"));
            return;
        case TypeClass::Number:
        case TypeClass::Money:
            where.equals(column.name, std::int32_t{1});
            return;
        case TypeClass::YesNo:
            where.equals(column.name, true);
            return;
        }
    }
}

// The ticked entries of the section's list, one condition each joined by OR; the table's name
// stands without brackets there. False when none is ticked.
bool listWalk(const TemplateTable& table, const caseform::SectionDef& section,
              const Criteria& criteria, std::string& where, std::vector<dao::Value>& values) {
    // The list's ticked entries are compared with the third stored column, so a table with fewer
    // than three columns, or a section without a list, gives no list query.
    if (section.list() < 0 || table.columns.size() < 3)
        return false;
    const auto ticked = criteria.lists.find(section.list());
    if (ticked == criteria.lists.end() || ticked->second.empty())
        return false;
    // Two ticks give "WHERE ((((T.[F])=?)) OR (((T.[F])=?)))", with one value bound per tick in
    // ticked order.
    const std::string item = "(((" + table.name + "." + bracketed(table.columns[2].name) + ")=?))";
    where = "WHERE (";
    for (std::size_t n = 0; n < ticked->second.size(); ++n) {
        where += (n == 0 ? "" : " OR ") + item;
        values.emplace_back(ticked->second[n]);
    }
    where += ")";
    return true;
}

// Writes a value the way displayText shows it: strings quoted, nulls as the word Null, and
// anything else in dao's text form.
std::string valueText(const dao::Value& v) {
    if (const auto* s = std::get_if<std::string>(&v))
        return dao::quoted(*s);
    if (dao::isNull(v))
        return "Null";
    return dao::valueText(v);
}

} // namespace

// Columns are kept in field order. SectionQuery selects columns 0 and 1, and UserQry reads
// criteria only from column 2 onward.
TemplateTable templateOf(const dao::Recordset& table) {
    TemplateTable t{table.name(), {}};
    for (int i = 0; i < table.fieldCount(); ++i) {
        const dao::Field f = table.fields(i);
        t.columns.push_back({f.name(), f.type()});
    }
    return t;
}

// Boolean is Yes/No, Currency is money, and a numeric type is money only when the form shows
// money. Every other type compares as text.
TypeClass typeClass(dao::FieldType type, bool money) {
    switch (type) {
    case dao::FieldType::Boolean:
        return TypeClass::YesNo;
    case dao::FieldType::Currency:
        return TypeClass::Money;
    case dao::FieldType::Byte:
    case dao::FieldType::Integer:
    case dao::FieldType::Long:
    case dao::FieldType::Single:
    case dao::FieldType::Double:
        return money ? TypeClass::Money : TypeClass::Number;
    default:
        return TypeClass::Text;
    }
}

// whereValueCount_ is initialised from values_ before the canine's ID is appended below, so
// whereValues() excludes that ID. The members are declared in that order, and this depends on it.
SectionQuery::SectionQuery(const TemplateTable& table, db::SearchRole role, std::string where,
                           std::vector<dao::Value> values, bool canineOnly, std::int32_t canine)
    : where_(std::move(where)), values_(std::move(values)), whereValueCount_(values_.size()),
      canineOnly_(canineOnly) {
    const std::string from = " From " + bracketed(table.name) + " ";
    const std::string caseId = qualified(table.name, table.columns.at(1).name);
    // Bound only to the conditions' values. The search uses it to ask whether any case at all
    // matches.
    anyRowText_ = "SELECT " + caseId + from + where_;
    // General information selects columns 0 and 1. Its canine condition is already inside where_.
    if (role == db::SearchRole::GeneralInformation) {
        text_ = "SELECT " + qualified(table.name, table.columns.at(0).name) + ", " + caseId + from +
                where_;
        return;
    }
    // The canine subquery is appended after where_ with " AND ", so where_ must be non-empty.
    // UserQry never builds a query from an empty one. Its ? is the last mark, so the canine's ID
    // is bound last.
    text_ = anyRowText_ + " AND " + caseId + " In (SELECT " +
            qualified(kCaseTable, kRecordIdColumn) + " From " + bracketed(kCaseTable) + " WHERE " +
            qualified(kCaseTable, kCanineIdColumn) + " = ?)";
    values_.emplace_back(canine);
}

SectionQuery UserQry(const TemplateTable& table, const Criteria& criteria, std::int32_t canine) {
    const caseform::SectionDef* section = caseform::findSection(table.name);
    // A table whose name finds no section gives an empty query.
    if (section == nullptr)
        return {};
    const db::SearchRole role = db::caseSection(section->section).search;
    if (role == db::SearchRole::NotSearched)
        return {};
    // List sections are walked by their ticks only. canineOnly stays false for them.
    if (role == db::SearchRole::ActivityOrAgency || role == db::SearchRole::Condition) {
        std::string where;
        std::vector<dao::Value> values;
        if (!listWalk(table, *section, criteria, where, values))
            return {};
        return SectionQuery(table, role, std::move(where), std::move(values), false, canine);
    }

    const bool general = role == db::SearchRole::GeneralInformation;
    Conditions where(table.name);
    const CaseColumn* canineColumn = nullptr;
    int caninePosition = -1;
    // Columns 0 and 1 are never criteria.
    for (int i = 2; i < static_cast<int>(table.columns.size()); ++i) {
        const CaseColumn* shown = columnAt(*section, i);
        if (shown == nullptr)
            continue;
        // The canine column is held back until after the loop. That way the count still tells
        // whether anything else was entered.
        if (shown->kind == Kind::CanineId) {
            canineColumn = shown;
            caninePosition = i;
            continue;
        }
        addCriterion(where, table.columns[static_cast<std::size_t>(i)], *shown, criteria, general);
    }
    bool canineOnly = false;
    // Only general information gets the canine condition. If nothing else was entered, the query
    // is marked canineOnly.
    if (general && canineColumn != nullptr) {
        canineOnly = where.count() == 0;
        where.equals(table.columns[static_cast<std::size_t>(caninePosition)].name, canine);
    }
    // No condition at all means nothing was entered for this section.
    if (where.count() == 0)
        return {};
    return SectionQuery(table, role, where.where(), std::move(where.values()), canineOnly, canine);
}

std::string displayText(const TemplateTable& table, const SectionQuery& query) {
    std::string text = "SELECT ";
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        text += (i == 0 ? "" : ", ") + qualified(table.name, table.columns[i].name);
    text += " From " + bracketed(table.name) + " " + query.where();
    // Only the conditions' values are written in. The canine's ID, bound last, has no ? mark in
    // this text.
    const std::span<const dao::Value> values = query.whereValues();
    std::string shown;
    std::size_t next = 0;
    for (char c : text) {
        // Each ? takes the next value in order. Any ? beyond the values is kept as it stands.
        if (c == '?' && next < values.size())
            shown += valueText(values[next++]);
        else
            shown += c;
    }
    return shown;
}

} // namespace search
