// The start-up procedure: see start_up.h. Its fourteen steps run in their order under one
// handler ("Start_Up"); the fills and the bindings it runs are tables of their own
// (list_fills.cpp, captions_lengths.cpp).
#include "app/start_up.h"

#include "app/captions_lengths.h"
#include "app/database_connection.h"
#include "app/list_fills.h"
#include "caseform/case_form_state.h"
#include "caseform/tab_order.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "search/search_state.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

// Menus that wait for a log-on, a case or a search entry.
constexpr auto kMenusDisabledAtStart = std::to_array<controls::Menu FrmMain::*>({
    &FrmMain::MnuUpdateCase,
    &FrmMain::MnuSearch,
    &FrmMain::MnuSearchNow,
});

// Required fields are marked yellow. The ID boxes among the text boxes are covered by their
// yellow lookup combos once these are laid over them.
constexpr auto kRequiredBoxes = std::to_array<int>(
    {0, 1, 2, 3, 4, 9, 12, 13, 14, 15, 17, 20, 21, 25, 27, 28, 29, 31, 36, 40, 44, 48, 49, 55, 56});
constexpr auto kRequiredCombos =
    std::to_array<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17});
constexpr int kLastRequiredIndex = 56;

constexpr const char* kTabFontName = "Ms Sans Serif";
constexpr float kTabFontSize = 10.0f;

// The log-on frame sits this much above the vertical centre of the main window.
constexpr float kLogOnFrameRaise = 720.0f;

constexpr int kLogOnInputs = 3;

controls::Control& logOnInput(FrmMain& main, int place) {
    switch (place) {
    case 0:
        return main.Combo2;
    case 1:
        return main.Combo1(0);
    default:
        return main.TxtPassword;
    }
}

template <std::size_t N> bool among(const std::array<int, N>& set, int i) {
    return std::find(set.begin(), set.end(), i) != set.end();
}

void markRequiredFields(Procedure& p, FrmMain& main) {
    for (int i = 0; i <= kLastRequiredIndex; ++i) {
        if (among(kRequiredBoxes, i))
            p.step([&] { main.Text1(i).setBackColor(controls::kYellow); });
        if (among(kRequiredCombos, i))
            p.step([&] { main.Combo1(i).setBackColor(controls::kYellow); });
    }
}

void placeLogOnFrame(Procedure& p, FrmMain& main) {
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

void Start_Up(Program& program, FrmMain& main) {
    Procedure p(program, "Start_Up", Tail::Standard);
    StartUpState& s = program.startUp;

    p.step([&] { DbInit(program, s.Db, s.Rs); });
    p.step([&] { caseform::state(program).ComboGuardArmed = true; });
    for (controls::Menu FrmMain::*menu : kMenusDisabledAtStart)
        p.step([&] { (main.*menu).setEnabled(false); });
    p.step([&] { search::state(program).SearchEntryMode = false; });
    p.step([&] { search::state(program).SearchPending = false; });

    p.step([&] { main.SSTab1.setTab(0); });
    p.step([&] { main.SSTab1.setFontName(kTabFontName); });
    p.step([&] { main.SSTab1.setFontSize(kTabFontSize); });
    markRequiredFields(p, main);
    p.step([&] { caseform::Set_Tab_Stops(main); });
    p.step([&] { main.Text2.setVisible(false); });
    p.step([&] { main.CmdRecords(7).setVisible(false); });
    p.step([&] { main.CmdRecords(8).setVisible(false); });
    placeLogOnFrame(p, main);

    fillLookupLists(p, main);
    bindCaptionsAndLengths(p, main);
    layLookupCombos(p, main);

    p.step([&] { caseform::Set_Tab_Order(main); });
    p.step([&] { main.SSTab1.setTab(0); });
}

} // namespace app
