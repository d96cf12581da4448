// The required-field checks: see required_fields.h. The ranges come from the sections of each
// tab in the case store's table; which box is required is its colour at the moment of the check.
#include "caseform/required_fields.h"

#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace caseform {

// first is the lowest Text1 index among all the tab's columns, required or not. last is the
// highest index among the required ones. For example, columns at boxes 20, 21 (required) and 23
// give {20, 21}. With no required Text1 column the result is nullopt.
std::optional<BoxRange> requiredRange(std::string_view caption) {
    int first = -1;
    int last = -1;
    for (const SectionDef& s : sectionsOfTab(caption))
        for (const CaseColumn& c : s.columns) {
            if (c.field.array != Array::Text1)
                continue;
            if (first < 0 || c.field.index < first)
                first = c.field.index;
            if (c.required())
                last = std::max(last, c.field.index);
        }
    if (last < 0)
        return std::nullopt;
    return BoxRange{first, last};
}

bool Check_ListBox(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "Check_ListBox", core::Tail::Standard);
    const int n = p.value([&] { return main.List1(Index).listCount(); }, 0);
    // Returns at the first selected entry. An empty list, or one with nothing selected, gives
    // false.
    for (int i = 0; i < n; ++i)
        if (p.test([&] { return main.List1(Index).selected(i); }))
            return !p.left();
    return false;
}

bool Check_Required_Fields(core::FrmMain& main, int First, int Last) {
    core::Procedure p(main.program(), "Check_Required_Fields", core::Tail::Standard);
    // Columns marked Trimmed are trimmed before the test, so a box holding only blanks counts as
    // empty. A box is missing when its back colour is yellow and its text is empty. The first
    // missing box shows the message, switches three menus off and returns false.
    for (int i = First; i <= Last; ++i) {
        const ColumnAt at = columnOfText1(i);
        if (at && at.column->has(Trimmed))
            p.step([&] { main.Text1(i).setText(runtime::trim(main.Text1(i).text())); });
        if (!p.test([&] {
                const controls::TextBox& box = main.Text1(i);
                return box.backColor() == controls::kYellow && box.text().empty();
            }))
            continue;
        p.step([&] {
            main.screen().msgBox(kMissingRequiredText, controls::vbCritical, kMissingRequiredTitle);
        });
        p.step([&] { main.MnuFieldReport.setEnabled(false); });
        p.step([&] { main.MnuSearch.setEnabled(false); });
        p.step([&] { main.MnuSecurity.setEnabled(false); });
        return false;
    }
    return !p.left();
}

} // namespace caseform
