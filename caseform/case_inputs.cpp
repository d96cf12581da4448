// What each tab of the case form holds: see case_inputs.h. The tab's sections in the case
// store's table tell it: the case's own row makes the main tab, a section of any number of rows
// a row-section tab, and a tab of nothing but list-shaped sections the conditions.
#include "caseform/case_inputs.h"

namespace caseform {

TabUse tabUse(std::string_view caption) {
    const auto sections = sectionsOfTab(caption);
    if (sections.empty())
        return {};
    for (const SectionDef& s : sections) {
        if (s.rows == Rows::TheCase)
            return {TabRole::Main, &s};
        if (s.rows == Rows::Any)
            return {TabRole::RowSection, &s};
    }
    return {TabRole::Conditions, nullptr};
}

} // namespace caseform
