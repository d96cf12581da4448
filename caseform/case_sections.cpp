// The table of case sections: see case_sections.h. Here are its look-ups by name and by tab, and
// the checks of its own shape that the compiler makes: the sections in their closing order with
// the model's columns of their own section, each kind with the control it needs, and the
// sections of a tab standing together.
#include "caseform/case_sections.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace caseform {

namespace {

// The section's columns are the model's columns of the same section, position for position.
constexpr bool columnsOfTheModel(const SectionDef& s) {
    const std::span<const db::CaseColumn> model = db::caseSection(s.section).columns;
    if (s.columns.size() != model.size())
        return false;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const CaseColumn& c = s.columns[i];
        if (c.position != static_cast<int>(i) || c.name != model[i].name || c.kind != model[i].kind)
            return false;
    }
    return true;
}

constexpr bool controlFitsKind(const CaseColumn& c) {
    const Field& f = c.field;
    switch (c.kind) {
    case Kind::Key:
    case Kind::ReportId:
        return f == kNoControl && c.reference.empty();
    case Kind::CanineId:
        return f == kNoControl && !c.reference.empty();
    case Kind::Flag:
        return f.array == Array::Check1 && c.reference.empty();
    case Kind::ListId:
        return f.array == Array::List1 && !c.reference.empty();
    case Kind::LookupId:
        return f.array == Array::Text1 && f.combo >= 0 && !c.reference.empty();
    case Kind::Text:
    case Kind::LongText:
    case Kind::Date:
    case Kind::Time:
    case Kind::Year:
    case Kind::Number:
    case Kind::Money:
        // Only the hidden unit-of-measure box lies under a combo without being a lookup.
        return f.array == Array::Text1 && c.reference.empty() &&
               (f.combo >= 0) == c.has(HiddenUnderEmptyCombo);
    }
    return false;
}

constexpr bool everyColumnFits() {
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const SectionDef& s = kSections[i];
        if (indexOf(s.section) != i || !columnsOfTheModel(s))
            return false;
        for (const CaseColumn& c : s.columns)
            if (!controlFitsKind(c))
                return false;
        if ((s.list() >= 0) != (s.rows == Rows::PerTickedEntry))
            return false;
    }
    return true;
}
static_assert(everyColumnFits());

// The sections of one tab follow one another, so that a tab's sections are one span.
constexpr bool tabsStandTogether() {
    for (std::size_t i = 0; i < kSections.size(); ++i)
        for (std::size_t j = i + 2; j < kSections.size(); ++j)
            if (kSections[i].tab.number == kSections[j].tab.number &&
                kSections[j - 1].tab.number != kSections[i].tab.number)
                return false;
    return true;
}
static_assert(tabsStandTogether());

} // namespace

const SectionDef* findSection(std::string_view table) {
    const db::CaseSection* found = db::findCaseSection(table);
    return found == nullptr ? nullptr : &sectionDef(found->section);
}

std::span<const SectionDef> sectionsOfTab(std::string_view caption) {
    const auto onTab = [caption](const SectionDef& s) {
        return runtime::equalsNoCase(s.tab.caption, caption);
    };
    const auto first = std::find_if(kSections.begin(), kSections.end(), onTab);
    const auto last = std::find_if_not(first, kSections.end(), onTab);
    return {first, last};
}

} // namespace caseform
