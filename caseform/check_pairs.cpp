// The check-box pairs and Enter in lists: see check_pairs.h. The pairs are named by the
// columns their boxes show; ticking works in every state of the form, with no add-mode test.
#include "caseform/check_pairs.h"

#include "caseform/case_inputs.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/keys.h"

#include <array>

namespace caseform {

namespace {

struct CheckPair {
    core::Ref first, second;
};

constexpr auto kPairs = std::to_array<CheckPair>({
    {input(Section::GeneralInfo, "Scheduled Search"),
     input(Section::GeneralInfo, "Called Out Search")},
    {input(Section::GeneralInfo, "Positive Indication"),
     input(Section::GeneralInfo, "Negative Indication")},
    {input(Section::GeneralInfo, "Positive Search"),
     input(Section::GeneralInfo, "Negative Search")},
    {input(Section::SuspectInfo, "Male"), input(Section::SuspectInfo, "Female")},
    {input(Section::SuspectInfo, "Arrested / Yes"), input(Section::SuspectInfo, "Arrested / No")},
    {input(Section::MissingPersonInfo, "Sex / Male"),
     input(Section::MissingPersonInfo, "Sex / Female")},
});

// Ticking "not arrested" sets the arrest's fields, in this order, before its partner is
// unticked.
constexpr core::Ref kNotArrested = input(Section::SuspectInfo, "Arrested / No");
constexpr auto kNotApplicableCombos = std::to_array<core::Ref>({
    input(Section::SuspectInfo, "Arresting Officer"),
    input(Section::SuspectInfo, "Statute Code"),
});
constexpr core::Ref kCitationNumber = input(Section::SuspectInfo, "Citation Number");

// Selects every entry that reads "N / A" exactly; with several, the last stays selected.
void chooseNotApplicable(core::Procedure& p, controls::ComboBox& combo) {
    const int n = p.value([&] { return combo.listCount(); }, 0);
    for (int j = 0; j < n; ++j)
        p.step([&] {
            if (combo.list(j) == kNotApplicable)
                combo.setListIndex(j);
        });
}

// Enter moves on as Tab does, and has no other effect.
void enterMovesOn(core::FrmMain& main, int& KeyAscii) {
    if (KeyAscii != controls::kAsciiEnter)
        return;
    main.screen().sendKeys("{Tab}", true);
    KeyAscii = 0;
}

} // namespace

int partnerOf(int index) {
    for (const CheckPair& pair : kPairs) {
        if (pair.first.index == index)
            return pair.second.index;
        if (pair.second.index == index)
            return pair.first.index;
    }
    return -1;
}

void Check1_Click(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "Check1_Click", core::Tail::Standard);
    if (!p.test([&] { return main.Check1(Index).value() == controls::vbChecked; }))
        return;
    if (Index == kNotArrested.index) {
        for (const core::Ref& combo : kNotApplicableCombos)
            chooseNotApplicable(p, main.Combo1(combo.index));
        p.step([&] { main.Text1(kCitationNumber.index).setText(""); });
    }
    const int partner = partnerOf(Index);
    if (partner >= 0)
        p.step([&] { main.Check1(partner).setValue(controls::vbUnchecked); });
}

void Check1_KeyPress(core::FrmMain& main, int, int& KeyAscii) {
    enterMovesOn(main, KeyAscii);
}

void List1_KeyPress(core::FrmMain& main, int, int& KeyAscii) {
    enterMovesOn(main, KeyAscii);
}

} // namespace caseform
