// The lookup combos' handlers: see lookup_combos.h. Which combo lies over which ID box is the
// case store's fact: the column whose box has the combo over it. The add-mode guards apply to
// those combos only, never to the canine list or the case picker's list. The drug's and the
// paraphernalia's combos recompute their row's value after each change and each choice.
#include "caseform/lookup_combos.h"

#include "caseform/case_form_state.h"
#include "caseform/case_inputs.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "caseform/text_checks.h"
#include "caseform/type_ahead.h"
#include "caseform/value_recalculation.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/keys.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <cstdint>
#include <string>
#include <variant>

namespace caseform {

namespace {

// The state combo of the main tab: its choices pass the click guard silently.
constexpr int kMainStateCombo = input(Section::LocationInfo, "State").index;

bool liesOverIdBox(int combo) {
    return idBoxOf(combo) >= 0;
}

// The tab offers "&Add" while nothing is being added and no row can be updated, outside search
// entry. The click guard also asks that "&Add" can be pressed.
bool addModeGuardHolds(core::FrmMain& main, bool addMustBeEnabled) {
    return main.CmdRecords(core::kAddSaveButton).caption() == kAddCaption &&
           (!addMustBeEnabled || main.CmdRecords(core::kAddSaveButton).enabled()) &&
           !main.CmdRecords(core::kUpdateButton).enabled() &&
           !state(main.program()).SearchEntryMode;
}

// Selects in `partner` the entry whose item data equals the number in `box` (the statute code
// and the violation list the same rows). The scan runs to the end of the list.
void selectPartner(core::Procedure& p, core::FrmMain& main, int box, int partner) {
    controls::ComboBox& other = main.Combo1(partner);
    const int n = p.value([&] { return other.listCount(); }, 0);
    for (int j = 0; j < n; ++j)
        p.step([&] {
            if (runtime::leadingNumber(main.Text1(box).text()) == other.itemData(j))
                other.setListIndex(j);
        });
}

// The drug's and the paraphernalia's combos recompute their row's value through the leave
// handler of its quantity box, whether or not an entry was found.
void recomputeValue(core::Procedure& p, core::FrmMain& main, int combo) {
    const int quantityBox = quantityBoxRecomputedBy(combo);
    if (quantityBox >= 0)
        p.step([&] { Text1_LostFocus(main, quantityBox); });
}

} // namespace

int idBoxOf(int combo) {
    const ColumnAt at = columnOfCombo1(combo);
    return at ? at.column->field.index : -1;
}

void FrmMain_Combo1_Change(core::FrmMain& main, int Index) {
    core::Procedure p(main.program(), "FrmMain_Combo1_Change", core::Tail::Standard);
    controls::ComboBox* combo =
        p.value<controls::ComboBox*>([&] { return &main.Combo1(Index); }, nullptr);
    if (combo != nullptr)
        typeAhead(p, *combo, state(main.program()).Combo1TypedLength);
    recomputeValue(p, main, Index);
}

void Combo1_Click(core::FrmMain& main, int Index) {
    core::Program& program = main.program();
    core::Procedure p(program, "Combo1_Click", core::Tail::RequiredField);
    controls::ComboBox& combo = main.Combo1(Index);
    if (p.test([&] { return combo.listIndex() == -1; })) {
        p.step([&] { combo.setText(""); });
        return;
    }
    if (liesOverIdBox(Index) && state(program).ComboGuardArmed &&
        p.test([&] { return addModeGuardHolds(main, true); })) {
        if (Index != kMainStateCombo) {
            p.step([&] {
                main.screen().msgBox(kSelectAddModeText, controls::vbInformation,
                                     kSelectAddModeTitle);
            });
            p.step([&] { combo.setListIndex(-1); });
            return;
        }
    }
    p.step([&] { state(program).ComboGuardArmed = true; });
    const int box = idBoxOf(Index);
    if (box < 0)
        return;
    p.step([&] { main.Text1(box).setText(std::to_string(combo.itemData(combo.listIndex()))); });
    if (Index == kStatuteCodeCombo)
        selectPartner(p, main, box, kViolationCombo);
    else if (Index == kViolationCombo)
        selectPartner(p, main, box, kStatuteCodeCombo);
    recomputeValue(p, main, Index);
}

void FrmMain_Combo1_Keypress(core::FrmMain& main, int Index, int& KeyAscii) {
    core::Procedure p(main.program(), "FrmMain_Combo1_Keypress", core::Tail::Standard);
    if (Index == core::kCaseList && KeyAscii == controls::kAsciiEnter) {
        p.step([&] { main.Command2(0).setFocus(); });
        KeyAscii = 0;
        return;
    }
    if (liesOverIdBox(Index) && p.test([&] { return addModeGuardHolds(main, false); })) {
        // A paste is refused character by character, and said once.
        if (main.Combo1(Index).pasteIndex() <= 0)
            p.step([&] {
                main.screen().msgBox(kClickAddText, controls::vbInformation, kClickAddTitle);
            });
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == controls::kAsciiEnter) {
        p.step([&] { main.screen().sendKeys("{TAb}", true); });
        KeyAscii = 0;
        return;
    }
    const int box = idBoxOf(Index);
    if (box >= 0)
        p.step([&] { main.Text1(box).setText(""); });
}

void FrmMain_Combo1_LostFocus(core::FrmMain& main, int Index) {
    core::Program& program = main.program();
    core::Procedure p(program, "FrmMain_Combo1_LostFocus", core::Tail::Standard);
    controls::ComboBox& combo = main.Combo1(Index);
    const bool exact = selectExactEntry(p, combo);
    if (Index == core::kCanineList) {
        if (exact)
            p.step([&] { program.session.CurrentCanineID = combo.itemData(combo.listIndex()); });
        else if (p.test([&] { return main.SSTab1.visible(); })) {
            p.step(
                [&] { main.screen().msgBox(kNoCanineText, controls::vbCritical, kNoCanineTitle); });
            p.step([&] { combo.setFocus(); });
            return;
        }
    }
    p.step([&] { Combo1_Click(main, Index); });
    const int box = idBoxOf(Index);
    if (box >= 0 && p.test([&] { return combo.text().empty(); }))
        p.step([&] { main.Text1(box).setText(""); });
}

void Show_Lookup_Id(core::FrmMain& main, int Index, const dao::Value& stored) {
    controls::ComboBox& combo = main.Combo1(Index);
    combo.setListIndex(-1);
    const std::int32_t* id = std::get_if<std::int32_t>(&stored);
    if (id != nullptr)
        for (int i = 0; i < combo.listCount(); ++i)
            if (combo.itemData(i) == *id) {
                combo.setListIndex(i);
                break;
            }
    const int box = idBoxOf(Index);
    if (box >= 0)
        main.Text1(box).setText(id != nullptr ? std::to_string(*id) : std::string());
}

} // namespace caseform
