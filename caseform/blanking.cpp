// Reset_Form: see blanking.h. What a tab blanks is what its sections' columns are entered in,
// read from the case store's table of sections: a text box (the ID boxes among them) gets an
// empty text, a combo an empty text, a check box is unticked, a check-box list has every item
// unticked. Within a tab the boxes go first, then the combos, then the check boxes, each in
// ascending index. The main tab instead walks the whole form by index, so it empties every tab,
// the log-on canine combo and the case picker's list too.
#include "caseform/blanking.h"

#include "caseform/case_form_state.h"
#include "caseform/case_inputs.h"
#include "caseform/command_bar.h"
#include "caseform/date_picking.h"
#include "caseform/first_focus.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace caseform {

namespace {

// After a Yes to the carry-over question the suspect tab keeps every field before this one.
constexpr int kFirstSuspectFieldNotCarried =
    column(Section::SuspectInfo, "Arresting Officer").position;

// The controls a tab's sections' columns are entered in, each kind in ascending index.
struct Blanked {
    std::vector<int> boxes, combos, checkBoxes, lists;
};

Blanked blankedOnTab(std::string_view caption, bool keepSuspectIdentity) {
    Blanked b;
    for (const SectionDef& s : sectionsOfTab(caption))
        for (const CaseColumn& c : s.columns) {
            if (keepSuspectIdentity && s.section == Section::SuspectInfo &&
                c.position < kFirstSuspectFieldNotCarried)
                continue;
            switch (c.field.array) {
            case Array::Text1:
                b.boxes.push_back(c.field.index);
                if (c.field.combo >= 0)
                    b.combos.push_back(c.field.combo);
                break;
            case Array::Check1:
                b.checkBoxes.push_back(c.field.index);
                break;
            case Array::List1:
                b.lists.push_back(c.field.index);
                break;
            case Array::None:
                break;
            }
        }
    for (std::vector<int>* v : {&b.boxes, &b.combos, &b.checkBoxes, &b.lists})
        std::sort(v->begin(), v->end());
    return b;
}

void untickAll(core::Procedure& p, controls::ListBox& list) {
    const int n = p.value([&] { return list.listCount(); }, 0);
    for (int i = 0; i < n; ++i)
        p.step([&] { list.setSelected(i, false); });
}

void blankWholeForm(core::Procedure& p, core::FrmMain& main) {
    p.step([&] { casestore::state(main.program()).CaseLoaded = false; });
    for (int i = 0; i < core::kText1Count; ++i) {
        if (i < core::kCheck1Count)
            p.step([&] { main.Check1(i).setValue(controls::vbUnchecked); });
        if (i < core::kList1Count) {
            controls::ListBox* list =
                p.value<controls::ListBox*>([&] { return &main.List1(i); }, nullptr);
            if (list != nullptr) {
                untickAll(p, *list);
                p.step([&] { list->setListIndex(0); });
            }
        }
        if (i < core::kCombo1Count)
            p.step([&] { main.Combo1(i).setText(""); });
        p.step([&] { main.Text1(i).setText(""); });
    }
    p.step([&] { main.Text2.setText(""); });
}

void blankTab(core::Procedure& p, core::FrmMain& main, const std::string& caption) {
    core::Program& program = main.program();
    const bool keepIdentity =
        caption == kSuspectTab.caption && state(program).SuspectRepeatAnswer == kAnswerYes;
    if (caption == kSuspectTab.caption && !keepIdentity &&
        p.test([&] { return state(program).SearchEntryMode; }))
        p.step([&] { main.CmdRecords(core::kSearchListButton).setEnabled(true); });
    const Blanked b = blankedOnTab(caption, keepIdentity);
    for (int i : b.boxes)
        p.step([&] { main.Text1(i).setText(""); });
    for (int i : b.combos)
        p.step([&] { main.Combo1(i).setText(""); });
    for (int i : b.checkBoxes)
        p.step([&] { main.Check1(i).setValue(controls::vbUnchecked); });
    for (int i : b.lists) {
        controls::ListBox* list =
            p.value<controls::ListBox*>([&] { return &main.List1(i); }, nullptr);
        if (list != nullptr)
            untickAll(p, *list);
    }
}

// "&Tables" cannot be chosen with a case loaded or by a viewer; otherwise it can, unless a
// record is being added or search criteria are taken, when it stays as it was.
void applyTablesRule(core::Procedure& p, core::FrmMain& main) {
    core::Program& program = main.program();
    if (p.test([&] { return casestore::state(program).CaseLoaded; })) {
        p.step([&] { main.MnuTables.setEnabled(false); });
        return;
    }
    if (p.test([&] { return !program.session.OfficerLoggedOn; })) {
        p.step([&] { main.MnuTables.setEnabled(false); });
        return;
    }
    if (p.test([&] {
            return main.CmdRecords(core::kAddSaveButton).caption() != kSaveCaption &&
                   !state(program).SearchEntryMode;
        }))
        p.step([&] { main.MnuTables.setEnabled(true); });
}

} // namespace

void Reset_Form(core::FrmMain& main) {
    core::Procedure p(main.program(), "Reset_Form", core::Tail::Standard);
    Hide_Calendar(p, main);
    const std::string tab =
        p.value([&] { return runtime::ucase(main.SSTab1.caption()); }, std::string());
    if (tabUse(tab).role == TabRole::Main) {
        state(main.program()).CalendarTargetField = kNoCalendarTarget;
        blankWholeForm(p, main);
    } else {
        blankTab(p, main, tab);
    }
    p.step([&] { Set_Focus(main); });
    applyTablesRule(p, main);
}

} // namespace caseform
