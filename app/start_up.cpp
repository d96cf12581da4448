// The start-up procedure: see start_up.h. Its fourteen steps run in their order under one
// handler ("Start_Up"); the fills and the bindings it runs are tables of their own
// (list_fills.cpp, captions_lengths.cpp).
#include "app/start_up.h"

#include "app/captions_lengths.h"
#include "app/database_connection.h"
#include "app/list_fills.h"
#include "caseform/case_form_state.h"
#include "caseform/case_sections.h"
#include "caseform/tab_order.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"

#include <array>

namespace app {

namespace {

// Menus that wait for a log-on, a case or a search entry.
constexpr auto kMenusDisabledAtStart = std::to_array<controls::Menu core::FrmMain::*>({
    &core::FrmMain::MnuUpdateCase,
    &core::FrmMain::MnuSearch,
    &core::FrmMain::MnuSearchNow,
});

constexpr const char* kTabFontName = "Ms Sans Serif";
constexpr float kTabFontSize = 10.0f;

// The log-on frame sits this much above the vertical centre of the main window.
constexpr float kLogOnFrameRaise = 720.0f;

constexpr int kLogOnInputs = 3;

controls::Control& logOnInput(core::FrmMain& main, int place) {
    switch (place) {
    case 0:
        return main.Combo2;
    case 1:
        return main.Combo1(core::kCanineList);
    default:
        return main.TxtPassword;
    }
}

// Required fields are marked yellow, for each index the box before the combo. A lookup field is
// required through both its ID box and the combo laid over it; the two required lists are
// yellow from design.
void markRequiredFields(core::Procedure& p, core::FrmMain& main) {
    for (int i = 0; i < core::kText1Count; ++i) {
        const caseform::ColumnAt box = caseform::columnOfText1(i);
        if (box && box.column->required())
            p.step([&] { main.Text1(i).setBackColor(controls::kYellow); });
        const caseform::ColumnAt combo = caseform::columnOfCombo1(i);
        if (combo && combo.column->required())
            p.step([&] { main.Combo1(i).setBackColor(controls::kYellow); });
    }
}

void placeLogOnFrame(core::Procedure& p, core::FrmMain& main) {
    p.step([&] { main.zOrder(0); });
    p.step([&] { main.Frame1.zOrder(0); });
    p.step([&] { main.Frame1.setLeft((main.width() - main.Frame1.width()) / 2.0f); });
    p.step([&] {
        main.Frame1.setTop((main.height() - main.Frame1.height() - kLogOnFrameRaise) / 2.0f);
    });
    // Officer, canine, password: one after another in the tab order, at its start.
    for (int place = 0; place < kLogOnInputs; ++place) {
        p.step([&] { logOnInput(main, place).setTabStop(true); });
        p.step([&] { logOnInput(main, place).setTabIndex(place); });
    }
}

} // namespace

void Start_Up(core::Program& program, core::FrmMain& main) {
    core::Procedure p(program, "Start_Up", core::Tail::Standard);
    core::StartUpState& s = program.startUp;
    // Until its end the file is not known to be whole: an end of the program on the way (a
    // table, column or page it cannot read) leaves it to the exit uncompacted and uncopied.
    s.StartUpUnfinished = true;

    p.step([&] { DbInit(program, s.Db, s.Rs); });
    p.step([&] { caseform::state(program).ComboGuardArmed = true; });
    for (controls::Menu core::FrmMain::*menu : kMenusDisabledAtStart)
        p.step([&] { (main.*menu).setEnabled(false); });
    p.step([&] { caseform::state(program).SearchEntryMode = false; });
    p.step([&] { caseform::state(program).SearchPending = false; });

    p.step([&] { main.SSTab1.setTab(0); });
    p.step([&] { main.SSTab1.setFontName(kTabFontName); });
    p.step([&] { main.SSTab1.setFontSize(kTabFontSize); });
    markRequiredFields(p, main);
    p.step([&] { caseform::Set_Tab_Stops(main); });
    p.step([&] { main.Text2.setVisible(false); });
    p.step([&] { main.CmdRecords(core::kCancelCloseButton).setVisible(false); });
    p.step([&] { main.CmdRecords(core::kSearchListButton).setVisible(false); });
    placeLogOnFrame(p, main);

    fillLookupLists(p, main);
    bindCaptionsAndLengths(p, main);
    layLookupCombos(p, main);

    p.step([&] { caseform::Set_Tab_Order(main); });
    p.step([&] { main.SSTab1.setTab(0); });
    s.StartUpUnfinished = false;
}

} // namespace app
