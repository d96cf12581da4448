// How long the control model takes to build a window the size of the case form (about 250
// controls on a ten-tab control: 60 text boxes with their 60 labels, 12 check boxes, 18 combos,
// 9 check-box lists in 7 frames and 2 free, 9 record buttons, a few lines) and to tab through
// every page of it. The target is well under 10 ms for the whole.
#include "platform/controls/controls.h"
#include "platform/controls/scripted_host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace controls;

// A window the size of the case form. Its members are all built, in declaration order, before this
// body runs, so the body only places, fills and hides controls that already exist.
struct CaseForm : Form {
    explicit CaseForm(Screen& s) : Form(s, "FrmMain") {
        // Ten tabs are made before the captions loop, which names tabs 0 to 9 by index.
        tabs.setTabs(10);
        tabs.move(120, 120, 11000, 6500);
        const char* captions[] = {"Main",     "Vehicle",     "Suspect",        "Conditions",
                                  "Drugs",    "Narrative",   "Missing Person", "Paraphernalia",
                                  "Currency", "Confiscation"};
        for (int t = 0; t < 10; ++t)
            tabs.setTabCaption(t, captions[t]);
        // Spread the inputs over the tabs as the case form does: six boxes per tab, then the
        // checks, combos and lists where they belong.
        for (int k = 0; k < 60; ++k) {
            // k / 6 puts six boxes on each tab, and k % 6 steps each one 400 lower. For example, k
            // = 13 goes on tab 2 at top 400 + 1 * 400 = 800.
            const int tab = k / 6;
            const float top = 400.0f + static_cast<float>(k % 6) * 400.0f;
            Text1(k).setContainer(&tabs, tab);
            Text1(k).move(2400, top, 3000, 315);
            Text1(k).setMaxLength(50);
            // Each label shares its box's index, tab and top, and sits to the box's left.
            Label1(k).setContainer(&tabs, tab);
            Label1(k).move(200, top, 2100, 255);
            Label1(k).setCaption("Field " + std::to_string(k));
        }
        for (int k = 0; k < 12; ++k)
            Check1(k).setContainer(&tabs, k < 6 ? 0 : (k < 10 ? 2 : 6));
        for (int k = 0; k < 18; ++k) {
            // 1 + k % 9 places two combos on each of tabs 1 to 9. For example, combos 0 and 9 both
            // go on tab 1.
            Combo1(k).setContainer(&tabs, 1 + k % 9);
            for (int i = 0; i < 20; ++i)
                Combo1(k).addItem("Entry " + std::to_string(i));
        }
        for (int k = 0; k < 7; ++k) {
            Frame2(k).setContainer(&tabs, 3);
            // Lists 2 to 8 each sit inside frame k, so the frames hold them one to one on tab 3.
            List1(k + 2).setContainer(&Frame2(k));
        }
        List1(0).setContainer(&tabs, 0);
        List1(1).setContainer(&tabs, 0);
        for (int k = 0; k < 9; ++k) {
            // Every list, framed or free, becomes a check-box list and gets ten items.
            List1(k).setStyle(vbListBoxCheckbox);
            for (int i = 0; i < 10; ++i)
                List1(k).addItem("Item " + std::to_string(i));
        }
        for (int k = 0; k < 3; ++k)
            Line1(k).setContainer(&tabs, 0);
        // Label1 was declared for indices 0 to 59, so indices 200 to 202 are used only after this
        // call.
        Label1.addRange(200, 202);
        for (int k = 200; k <= 202; ++k)
            Label1(k).setContainer(&tabs, 0);
        // These three controls and the Label2 labels sit inside Frame1, which is hidden.
        for (Control* c : std::initializer_list<Control*>{&Combo2, &TxtPassword, &Command1})
            c->setContainer(&Frame1);
        Frame1.setVisible(false);
        for (int k = 0; k < 3; ++k)
            Label2(k).setContainer(&Frame1);
        for (int k = 0; k < 6; ++k) {
            menus.push_back(std::make_unique<Menu>(*this, "MnuTop" + std::to_string(k)));
            // `top` still refers to a live menu after later push_backs, because the vector holds
            // pointers and not the menus themselves.
            Menu& top = *menus.back();
            for (int i = 0; i < 7; ++i)
                menus.push_back(
                    std::make_unique<Menu>(*this, top, "MnuItem" + std::to_string(k * 7 + i)));
        }
    }

    TabControl tabs{*this, "SSTab1"};
    ControlArray<TextBox> Text1{*this, "Text1", 0, 59};
    ControlArray<Label> Label1{*this, "Label1", 0, 59};
    ControlArray<CheckBox> Check1{*this, "Check1", 0, 11};
    ControlArray<ComboBox> Combo1{*this, "Combo1", 0, 17};
    ControlArray<Frame> Frame2{*this, "Frame2", 0, 6};
    ControlArray<ListBox> List1{*this, "List1", 0, 8};
    ControlArray<Line> Line1{*this, "Line1", 0, 2};
    ControlArray<CommandButton> CmdRecords{*this, "CmdRecords", 0, 8};
    TextBox Text2{*this, "Text2"};
    Frame Frame1{*this, "Frame1"};
    ComboBox Combo2{*this, "Combo2"};
    TextBox TxtPassword{*this, "TxtPassword"};
    CommandButton Command1{*this, "Command1"};
    ControlArray<Label> Label2{*this, "Label2", 0, 2};
    ControlArray<CommandButton> Command2{*this, "Command2", 0, 1};
    ListBox List2{*this, "List2"};
    ListBox List3{*this, "List3"};
    Calendar Calendar1{*this, "Calendar1"};
    CommonDialog CMDialog1{*this, "CMDialog1"};
    std::vector<std::unique_ptr<Menu>> menus;
};

// Visits every tab and tabs once round each page's sequence; returns the number of moves.
int tabThroughAll(CaseForm& form, User& user) {
    int moves = 0;
    // Each page's loop is capped at the whole form's tab-order length, so it ends even if focus
    // never comes back to its start.
    const int stops = static_cast<int>(form.tabOrder().size());
    for (int t = 0; t < form.tabs.tabs(); ++t) {
        user.clickTab(form.tabs, t);
        // The page's loop ends on the Tab press that brings focus back to this control, and that
        // press is counted too.
        Control* start = form.screen().activeControl();
        for (int i = 0; i < stops; ++i) {
            user.pressTab();
            ++moves;
            if (form.screen().activeControl() == start)
                break;
        }
    }
    return moves;
}

void BM_BuildCaseForm(benchmark::State& state) {
    ScriptedHost host;
    Screen screen{host};
    for (auto _ : state) {
        // The form lives only inside the loop body, so each iteration times both building and
        // destroying it.
        CaseForm form{screen};
        benchmark::DoNotOptimize(form.controls().size());
    }
    // The probe is built after the timed loop, only to report how many controls a form has.
    CaseForm probe{screen};
    state.counters["controls"] = static_cast<double>(probe.controls().size());
}
BENCHMARK(BM_BuildCaseForm)->Unit(benchmark::kMicrosecond);

void BM_BuildShowAndTabThroughAll(benchmark::State& state) {
    ScriptedHost host;
    Screen screen{host};
    User user{screen};
    int moves = 0;
    for (auto _ : state) {
        CaseForm form{screen};
        int gotFocus = 0;
        // The handler makes every focus arrival on a Text1 box run user code during tabbing.
        form.Text1.on().gotFocus = [&](int) { ++gotFocus; };
        form.show();
        moves = tabThroughAll(form, user);
        benchmark::DoNotOptimize(gotFocus);
    }
    // Only the last iteration's count is reported.
    state.counters["tab_moves"] = moves;
}
BENCHMARK(BM_BuildShowAndTabThroughAll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
