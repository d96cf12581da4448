// Set_Tab_Stops and Set_Tab_Order: see tab_order.h. Each tab's order is a table of steps run
// in their order, so that a failing step is answered by the failure convention and the next
// step still runs.
#include "caseform/tab_order.h"

#include "core/case_form_layout.h"
#include "core/control_refs.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "platform/runtime/text.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace caseform {

namespace {

using namespace refs;

enum class Act {
    Stop,          // becomes a tab stop
    Unstop,        // becomes no tab stop
    Place,         // takes a place in the tab sequence
    StopThenPlace, // becomes a tab stop, then takes its place
};

struct Step {
    Act act;
    Ref control;
    int place = -1;
};

struct TabOrder {
    std::string_view caption; // upper-cased
    std::span<const Step> steps;
};

constexpr Step stop(Ref r) {
    return {Act::Stop, r};
}
constexpr Step place(Ref r, int n) {
    return {Act::Place, r, n};
}
constexpr Step stopAt(Ref r, int n) {
    return {Act::StopThenPlace, r, n};
}

constexpr auto kMain = std::to_array<Step>({
    place(T(0), 0),   place(T(1), 1),   place(X(0), 2),   place(X(1), 3),   place(X(2), 4),
    place(X(3), 5),   place(X(4), 6),   place(X(5), 7),   place(T(2), 8),   place(T(3), 9),
    place(LB(1), 10), place(LB(0), 11), place(T(4), 12),  place(T(5), 13),  place(T(6), 14),
    place(T(7), 15),  place(T(8), 16),  place(C(14), 17), place(T(10), 18), stop(C(14)),
    stop(T(0)),       stop(T(1)),       stop(T(2)),       stop(T(3)),       stop(T(4)),
    stop(T(5)),       stop(T(6)),       stop(T(7)),       stop(T(8)),       stop(T(10)),
    stop(LB(0)),      stop(LB(1)),      stop(X(0)),       stop(X(1)),       stop(X(2)),
    stop(X(3)),       stop(X(4)),       stop(X(5)),
});

constexpr auto kVehicle = std::to_array<Step>({
    stop(C(1)),
    stop(C(2)),
    stop(C(3)),
    stop(C(4)),
    stop(C(5)),
    stop(T(11)),
    stop(T(16)),
    stop(T(18)),
    stop(T(19)),
    place(T(11), 0),
    place(C(1), 1),
    place(C(2), 2),
    place(C(3), 3),
    place(C(4), 4),
    place(T(16), 5),
    place(C(5), 6),
    place(T(18), 7),
    place(T(19), 8),
});

constexpr auto kSuspect = std::to_array<Step>({
    stopAt(T(20), 0), stopAt(T(21), 1), stopAt(T(22), 2), stopAt(T(23), 3), stopAt(T(24), 4),
    stop(T(26)),      stop(T(30)),      stop(C(6)),       stop(C(7)),       stop(C(8)),
    stop(C(9)),       place(C(6), 5),   place(T(26), 6),  stopAt(X(6), 7),  stopAt(X(7), 8),
    stopAt(X(8), 9),  stopAt(X(9), 10), stopAt(C(7), 11), stopAt(C(8), 12), stopAt(C(9), 13),
    place(T(30), 14),
});

constexpr auto kConditions = std::to_array<Step>({
    stopAt(LB(2), 0),
    stopAt(LB(3), 1),
    stopAt(LB(4), 2),
    stopAt(LB(5), 3),
    stopAt(LB(6), 4),
    stopAt(LB(7), 5),
    stopAt(LB(8), 6),
});

// The unit-of-measure combo is never shown, so Tab goes from the quantity to the location.
constexpr auto kDrugs = std::to_array<Step>({
    stop(T(32)),
    stop(T(35)),
    stop(C(10)),
    stop(C(11)),
    place(C(10), 0),
    place(T(32), 1),
    place(C(11), 2),
    place(T(35), 3),
});

// The narrative box is reached by a click or from the program only.
constexpr auto kNarrative = std::to_array<Step>({
    {Act::Unstop, T(47)},
    place(T(47), 0),
});

constexpr auto kMissingPerson = std::to_array<Step>({
    stop(T(48)),      stop(T(49)),      stop(T(50)),      stop(T(51)),     stop(T(52)),
    stop(T(53)),      stop(T(54)),      stop(T(57)),      stop(T(58)),     stop(T(59)),
    stop(C(16)),      stop(C(17)),      stop(X(10)),      stop(X(11)),     place(T(48), 0),
    place(T(49), 1),  place(T(50), 2),  place(T(51), 3),  place(X(10), 4), place(X(11), 5),
    place(T(52), 6),  place(T(53), 7),  place(T(54), 8),  place(C(16), 9), place(C(17), 10),
    place(T(57), 11), place(T(58), 12), place(T(59), 13),
});

// The combo takes place 0 last: whatever held place 0 moves behind it, and is no tab stop.
constexpr auto kParaphernalia = std::to_array<Step>({
    stop(T(37)),
    stop(T(39)),
    place(T(37), 1),
    place(T(39), 2),
    place(C(12), 0),
    stop(C(12)),
});

constexpr auto kCurrency = std::to_array<Step>({
    stop(T(41)),
    stop(T(42)),
    stop(T(43)),
    place(T(41), 1),
    place(T(42), 2),
    place(T(43), 3),
    place(C(13), 0),
    stop(C(13)),
});

constexpr auto kConfiscation = std::to_array<Step>({
    stopAt(T(44), 0),
    stopAt(T(45), 1),
    stopAt(T(46), 2),
});

// Compared in this order; the first equal caption decides.
constexpr auto kTabOrders = std::to_array<TabOrder>({
    {"MAIN", kMain},
    {"VEHICLE", kVehicle},
    {"SUSPECT", kSuspect},
    {"CONDITIONS", kConditions},
    {"DRUGS", kDrugs},
    {"PARAPHERNALIA", kParaphernalia},
    {"CURRENCY", kCurrency},
    {"NARRATIVE", kNarrative},
    {"CONFISCATION", kConfiscation},
    {"MISSING PERSON", kMissingPerson},
});

void run(app::FrmMain& form, const Step& s) {
    controls::Control& c = form.control(s.control);
    switch (s.act) {
    case Act::Stop:
        c.setTabStop(true);
        return;
    case Act::Unstop:
        c.setTabStop(false);
        return;
    case Act::Place:
        c.setTabIndex(s.place);
        return;
    case Act::StopThenPlace:
        c.setTabStop(true);
        c.setTabIndex(s.place);
        return;
    }
}

} // namespace

void Set_Tab_Stops(app::FrmMain& form) {
    app::Procedure p(form.program(), "Set_Tab_Stops", app::Tail::Standard);
    for (int i = 0; i <= 59; ++i)
        p.step([&] { form.Text1(i).setTabStop(false); });
    for (int i = 1; i <= 17; ++i)
        p.step([&] { form.Combo1(i).setTabStop(false); });
    for (int i = 0; i <= 8; ++i)
        p.step([&] { form.List1(i).setTabStop(false); });
    for (int i = 0; i <= 11; ++i)
        p.step([&] { form.Check1(i).setTabStop(false); });
    p.step([&] { form.Combo2.setTabStop(true); });
    p.step([&] { form.TxtPassword.setTabStop(true); });
}

void Set_Tab_Order(app::FrmMain& form) {
    app::Procedure p(form.program(), "Set_Tab_Order", app::Tail::Standard);
    p.step([&] { Set_Tab_Stops(form); });
    const std::string tab =
        p.value([&] { return runtime::ucase(form.SSTab1.caption()); }, std::string());
    for (const TabOrder& order : kTabOrders) {
        if (order.caption != tab)
            continue;
        for (const Step& s : order.steps)
            p.step([&] { run(form, s); });
        return;
    }
}

} // namespace caseform
