// The case model: see case_sections.h. Here are the look-up by table name and the checks of the
// model's own shape that the compiler makes: the sections in their closing order, every table
// beginning with its key (and a section's with the case's key), and each kind with the stored
// type, size and reference table it needs.
#include "db/case_sections.h"

#include "platform/runtime/text.h"

namespace db {

namespace {

constexpr bool keysFirst(const CaseSection& s) {
    const std::size_t firstData = s.rows == Rows::TheCase ? 1 : 2;
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        const CaseColumn& c = s.columns[i];
        if ((c.kind == Kind::Key) != (i == 0))
            return false;
        if ((c.kind == Kind::ReportId) != (firstData == 2 && i == 1))
            return false;
    }
    return s.columns.size() > firstData;
}

constexpr bool storedAsKindNeeds(const CaseColumn& c) {
    using dao::FieldType;
    const bool plainText = c.type == FieldType::Text && c.reference.empty();
    switch (c.kind) {
    case Kind::Key:
    case Kind::ReportId:
        return c.type == FieldType::Long && c.reference.empty();
    case Kind::CanineId:
    case Kind::LookupId:
    case Kind::ListId:
        return c.type == FieldType::Long && !c.reference.empty();
    case Kind::Text:
        return plainText && c.size > 0;
    case Kind::Date:
        return plainText && c.size == kDateTextSize;
    case Kind::Time:
        return plainText && c.size == kTimeTextSize;
    case Kind::Year:
        return plainText && c.size == kYearTextSize;
    case Kind::Flag:
        return plainText && c.size == 1;
    case Kind::LongText:
        return c.type == FieldType::Memo && c.reference.empty();
    case Kind::Number:
        return (c.type == FieldType::Long || c.type == FieldType::Double) && c.reference.empty();
    case Kind::Money:
        return c.type == FieldType::Double && c.reference.empty();
    }
    return false;
}

constexpr bool everyColumnFits() {
    for (std::size_t i = 0; i < kCaseSections.size(); ++i) {
        const CaseSection& s = kCaseSections[i];
        if (indexOf(s.section) != i || !keysFirst(s))
            return false;
        bool ticked = false;
        for (const CaseColumn& c : s.columns) {
            if (!storedAsKindNeeds(c))
                return false;
            ticked = ticked || c.kind == Kind::ListId;
        }
        if (ticked != (s.rows == Rows::PerTickedEntry))
            return false;
    }
    return true;
}
static_assert(everyColumnFits());

} // namespace

const CaseSection* findCaseSection(std::string_view table) {
    for (const CaseSection& s : kCaseSections)
        if (runtime::equalsNoCase(s.table, table) || runtime::equalsNoCase(s.openName, table))
            return &s;
    return nullptr;
}

} // namespace db
