// Set_Focus: see first_focus.h. The first input of each tab is a table; after a Yes to the
// suspect carry-over the suspect's identity stays, so the focus goes to the first field that
// was emptied, the arresting officer.
#include "caseform/first_focus.h"

#include "caseform/case_form_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

#include <array>
#include <string>

namespace caseform {

namespace {

struct FirstInput {
    std::string_view caption; // upper-cased
    core::Ref control;
};

constexpr auto kFirstInputs = std::to_array<FirstInput>({
    {kMainTab.caption, input(Section::GeneralInfo, "CAD Number")},
    {kVehicleTab.caption, input(Section::VehicleInfo, "Vehicle Year")},
    {kSuspectTab.caption, input(Section::SuspectInfo, "Last Name")},
    {kDrugsTab.caption, input(Section::DrugInfo, "Name")},
    {kParaphernaliaTab.caption, input(Section::ParaphernaliaInfo, "Paraphernalia Type")},
    {kCurrencyTab.caption, input(Section::CurrencyInfo, "Currency Type")},
    {kNarrativeTab.caption, input(Section::NarrativeInfo, "Narrative")},
    {kConfiscationTab.caption, input(Section::ConfiscatedInfo, "Item Confiscated")},
    {kConditionsTab.caption, listOf(Section::AreaTypeInfo)},
    {kMissingPersonTab.caption, input(Section::MissingPersonInfo, "Last Name")},
});

constexpr core::Ref kCarriedOverSuspectFirst = input(Section::SuspectInfo, "Arresting Officer");

} // namespace

core::Ref firstInput(std::string_view caption, int suspectRepeatAnswer) {
    if (caption == kSuspectTab.caption && suspectRepeatAnswer == kAnswerYes)
        return kCarriedOverSuspectFirst;
    for (const FirstInput& f : kFirstInputs)
        if (f.caption == caption)
            return f.control;
    return {};
}

void Set_Focus(core::FrmMain& main) {
    core::Procedure p(main.program(), "Set_Focus", core::Tail::Standard);
    if (!p.test([&] { return main.SSTab1.visible(); }))
        return;
    const std::string tab =
        p.value([&] { return runtime::ucase(main.SSTab1.caption()); }, std::string());
    const core::Ref first = firstInput(tab, state(main.program()).SuspectRepeatAnswer);
    if (!first.name.empty())
        p.step([&] { main.control(first).setFocus(); });
}

} // namespace caseform
