// The long-text boxes' hold on the Tab key: see long_text_focus.h. Each box holds its section's
// visible inputs (the boxes, the lookup combo, the ID box under it; not the box hidden under the
// combo that is never shown) and the record buttons up to the last one it names.
#include "caseform/long_text_focus.h"

#include "caseform/case_form_state.h"
#include "caseform/case_inputs.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"

#include <array>
#include <vector>

namespace caseform {

namespace {

struct LongTextBox {
    core::Ref box;
    Section section; // whose inputs lose their tab stops
    int lastButton;  // CmdRecords 0 .. lastButton lose theirs
};

constexpr auto kLongTextBoxes = std::to_array<LongTextBox>({
    {input(Section::DrugInfo, "Location Found"), Section::DrugInfo, 7},
    {input(Section::ParaphernaliaInfo, "Location Found"), Section::ParaphernaliaInfo, 7},
    {input(Section::CurrencyInfo, "Location Found"), Section::CurrencyInfo, 7},
    {input(Section::NarrativeInfo, "Narrative"), Section::NarrativeInfo, 8},
});

const LongTextBox* longTextBox(int index) {
    for (const LongTextBox& b : kLongTextBoxes)
        if (b.box.index == index)
            return &b;
    return nullptr;
}

std::vector<core::Ref> heldBy(const LongTextBox& b) {
    std::vector<core::Ref> r;
    for (int i = 0; i <= b.lastButton; ++i)
        r.push_back(core::refs::CR(i));
    for (const CaseColumn& c : sectionDef(b.section).columns) {
        if (c.field.array != Array::Text1)
            continue;
        if (c.has(HiddenUnderEmptyCombo))
            continue;
        r.push_back(core::refs::T(c.field.index));
        if (c.field.combo >= 0)
            r.push_back(core::refs::C(c.field.combo));
    }
    return r;
}

} // namespace

void giveBackTakenTabStops(core::FrmMain& main) {
    std::vector<std::pair<core::Ref, bool>>& taken = state(main.program()).TabStopsTaken;
    const std::vector<std::pair<core::Ref, bool>> back = std::move(taken);
    taken.clear();
    for (const auto& [control, tabStop] : back)
        main.control(control).setTabStop(tabStop);
}

void Text1_GotFocus(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "FrmMainText1_GotFocus", core::Tail::Standard);
    const LongTextBox* b = longTextBox(Index);
    if (b == nullptr)
        return;
    p.step([&] { giveBackTakenTabStops(main); });
    std::vector<std::pair<core::Ref, bool>>& taken = state(main.program()).TabStopsTaken;
    for (const core::Ref& r : heldBy(*b))
        p.step([&] {
            controls::Control& c = main.control(r);
            taken.emplace_back(r, c.tabStop());
            c.setTabStop(false);
        });
}

void giveBackOnLeaving(core::Procedure& p, core::FrmMain& main, int Index) {
    if (longTextBox(Index) != nullptr)
        p.step([&] { giveBackTakenTabStops(main); });
}

} // namespace caseform
