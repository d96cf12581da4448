// The case form's inputs named by the case columns entered in them, and what each tab of the
// case form is for. The tab walk, the first focus, the blanking, the record command bar and the
// long-text boxes all read these instead of keeping control numbers of their own: the case
// store's table of sections says which control a column comes from, and on which tab it lies.
#pragma once

#include "caseform/case_sections.h"
#include "core/case_form_layout.h"
#include "core/control_refs.h"

#include <string_view>

namespace caseform {

// The input a column of the case is entered in: its box, check box or list, or the lookup combo
// laid over its ID box.
consteval core::Ref input(Section s, std::string_view column) {
    const Field f = caseform::column(s, column).field;
    if (f.combo >= 0)
        return core::refs::C(f.combo);
    switch (f.array) {
    case Array::Text1:
        return core::refs::T(f.index);
    case Array::Check1:
        return core::refs::X(f.index);
    case Array::List1:
        return core::refs::LB(f.index);
    case Array::None:
        break;
    }
    throw "the column is entered in no control";
}

// The statute code's and the violation's combos, which list the same rows.
inline constexpr int kStatuteCodeCombo = input(Section::SuspectInfo, "Statute Code").index;
inline constexpr int kViolationCombo = input(Section::SuspectInfo, "Violation").index;

// The check-box list a list-shaped section comes from.
consteval core::Ref listOf(Section s) {
    return core::refs::LB(sectionDef(s).list());
}

// What a tab of the case form holds, which decides how the record command bar, the blanking and
// the tab change treat it.
enum class TabRole {
    None,       // a caption of no tab
    Main,       // the case's own row, its lists and its location
    RowSection, // one section of any number of rows, shown one at a time with the counter
    Conditions, // the seven condition lists
};

struct TabUse {
    TabRole role = TabRole::None;
    // The section whose record set the tab's buttons count: the case's own row on the main
    // tab, the tab's section on a row-section tab; nullptr otherwise.
    const SectionDef* section = nullptr;
};

// The use of the tab with this caption, compared without regard to letter case.
TabUse tabUse(std::string_view caption);

} // namespace caseform
