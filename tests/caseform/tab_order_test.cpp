// The Tab key on the case form: after Set_Tab_Order each tab walks exactly its own inputs in
// their fixed order, then the record command bar, and wraps; Set_Tab_Stops leaves the log-on
// frame's walk working; a failure is reported under the procedure's routine name.
#include "frm_main_fixture.h"

#include "caseform/tab_order.h"
#include "core/handle_error.h"
#include "core/program_end.h"

#include <vector>

namespace caseform::testing {
namespace {

using controls::Control;

class TabOrderTest : public FrmMainTest {
protected:
    // The window as a handler sees it after logging on: the case form and the whole record
    // command bar shown and usable, the log-on frame hidden.
    void SetUp() override {
        form.show();
        form.Frame1.setVisible(false);
        form.SSTab1.setVisible(true);
        for (int i = 0; i <= 8; ++i) {
            form.CmdRecords(i).setVisible(true);
            form.CmdRecords(i).setEnabled(true);
        }
    }

    std::vector<Control*> bar() {
        std::vector<Control*> r;
        for (int i : {0, 1, 2, 7, 3, 4, 5, 6, 8})
            r.push_back(&form.CmdRecords(i));
        return r;
    }

    // Names of the controls the focus reaches by pressing Tab (or Shift+Tab) n times.
    std::vector<std::string> walk(std::size_t n, bool backwards = false) {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < n; ++i) {
            backwards ? user.pressShiftTab() : user.pressTab();
            Control* c = program.screen().activeControl();
            r.push_back(c ? label(*c) : "-");
        }
        return r;
    }
    static std::vector<std::string> names(const std::vector<Control*>& controls) {
        std::vector<std::string> r;
        for (const Control* c : controls)
            r.push_back(label(*c));
        return r;
    }

    // Every input of the case form: the boxes, the lookup combos, the lists, the check boxes.
    std::vector<Control*> caseFormInputs() {
        std::vector<Control*> r;
        for (int i = 0; i <= 59; ++i)
            r.push_back(&form.Text1(i));
        for (int i = 1; i <= 17; ++i)
            r.push_back(&form.Combo1(i));
        for (int i = 0; i <= 8; ++i)
            r.push_back(&form.List1(i));
        for (int i = 0; i <= 11; ++i)
            r.push_back(&form.Check1(i));
        return r;
    }

    struct TabCase {
        int tab;
        std::vector<Control*> order; // the places given, in order
    };
    std::vector<TabCase> tabCases() {
        auto T = [&](int i) -> Control* { return &form.Text1(i); };
        auto C = [&](int i) -> Control* { return &form.Combo1(i); };
        auto X = [&](int i) -> Control* { return &form.Check1(i); };
        auto L = [&](int i) -> Control* { return &form.List1(i); };
        return {
            {0,
             {T(0), T(1), X(0), X(1), X(2), X(3), X(4), X(5), T(2), T(3), L(1), L(0), T(4), T(5),
              T(6), T(7), T(8), C(14), T(10)}},
            {1, {T(11), C(1), C(2), C(3), C(4), T(16), C(5), T(18), T(19)}},
            {2,
             {T(20), T(21), T(22), T(23), T(24), C(6), T(26), X(6), X(7), X(8), X(9), C(7), C(8),
              C(9), T(30)}},
            {3, {L(2), L(3), L(4), L(5), L(6), L(7), L(8)}},
            {4, {C(10), T(32), C(11), T(35)}},
            {5, {T(47)}},
            {6,
             {T(48), T(49), T(50), T(51), X(10), X(11), T(52), T(53), T(54), C(16), C(17), T(57),
              T(58), T(59)}},
            {7, {C(12), T(37), T(39)}},
            {8, {C(13), T(41), T(42), T(43)}},
            {9, {T(44), T(45), T(46)}},
        };
    }
};

TEST_F(TabOrderTest, TabWalksTheInputsOfTheCurrentTabThenTheRecordBarAndWraps) {
    const std::vector<TabCase> cases = tabCases();
    // Vehicle again after Suspect, and Paraphernalia twice in a row.
    for (int tab : {0, 1, 2, 1, 3, 4, 5, 6, 7, 7, 8, 9}) {
        const TabCase& c = cases[static_cast<std::size_t>(tab)];
        form.SSTab1.setTab(c.tab);
        Set_Tab_Order(form);

        // What Tab reaches: the inputs that are shown (the hidden unit-of-measure combo is
        // skipped), but never the narrative box, which gets no tab stop.
        std::vector<Control*> inputs;
        for (Control* x : c.order)
            if (x->visible() && x != &form.Text1(47))
                inputs.push_back(x);
        std::vector<Control*> expected = inputs;
        for (Control* b : bar())
            expected.push_back(b);
        const std::vector<std::string> cycle = names(expected);

        Control& first = *expected.front();
        first.setFocus();
        std::vector<std::string> wanted(cycle.begin() + 1, cycle.end());
        wanted.push_back(cycle.front());
        EXPECT_EQ(walk(cycle.size()), wanted) << form.SSTab1.caption();
    }
}

TEST_F(TabOrderTest, ShiftTabWalksBackAcrossTheWrap) {
    form.SSTab1.setTab(8);
    Set_Tab_Order(form);
    form.Combo1(13).setFocus();
    EXPECT_EQ(walk(3, true),
              (std::vector<std::string>{"CmdRecords(8)", "CmdRecords(6)", "CmdRecords(5)"}));
    form.Text1(42).setFocus();
    EXPECT_EQ(walk(2, true), (std::vector<std::string>{"Text1(41)", "Combo1(13)"}));
}

TEST_F(TabOrderTest, OnlyTheCurrentTabsInputsAreTabStops) {
    for (const TabCase& c : tabCases()) {
        form.SSTab1.setTab(c.tab);
        Set_Tab_Order(form);
        for (Control* x : caseFormInputs()) {
            const bool listed = std::find(c.order.begin(), c.order.end(), x) != c.order.end();
            EXPECT_EQ(x->tabStop(), listed && x != &form.Text1(47))
                << label(*x) << " on " << form.SSTab1.caption();
        }
        // The tab's inputs come first in the window's sequence, in order. On Paraphernalia
        // and Currency the combo takes place 0 last, so the control that held it before moves
        // in behind the combo; it is no tab stop.
        const auto& sequence = form.tabOrder();
        EXPECT_EQ(sequence.front(), c.order.front()) << form.SSTab1.caption();
        for (std::size_t n = 1; n < c.order.size(); ++n)
            EXPECT_GT(c.order[n]->tabIndex(), c.order[n - 1]->tabIndex())
                << label(*c.order[n]) << " on " << form.SSTab1.caption();
        for (int at = 0; at < c.order.back()->tabIndex(); ++at) {
            Control* x = sequence[static_cast<std::size_t>(at)];
            if (std::find(c.order.begin(), c.order.end(), x) == c.order.end()) {
                EXPECT_FALSE(x->tabStop()) << label(*x) << " on " << form.SSTab1.caption();
                EXPECT_TRUE(c.tab == 7 || c.tab == 8) << label(*x) << " at " << at;
            }
        }
        EXPECT_TRUE(form.Combo2.tabStop());
        EXPECT_TRUE(form.TxtPassword.tabStop());
    }
}

TEST_F(TabOrderTest, ACaptionOfNoKnownTabLeavesEveryInputWithoutATabStop) {
    form.SSTab1.setTab(1);
    Set_Tab_Order(form);
    form.SSTab1.setTabCaption(1, "Vehicles");
    Set_Tab_Order(form);
    for (Control* x : caseFormInputs())
        EXPECT_FALSE(x->tabStop()) << label(*x);
    EXPECT_TRUE(form.Combo2.tabStop());
    EXPECT_TRUE(form.TxtPassword.tabStop());

    form.SSTab1.setTabCaption(1, "vEHICLE");
    Set_Tab_Order(form);
    EXPECT_TRUE(form.Text1(11).tabStop()) << "the caption is compared upper-cased";
}

TEST_F(TabOrderTest, SetTabStopsKeepsTheLogOnFramesWalk) {
    // The window as start-up leaves it: the log-on frame shown, the case form and the bar
    // hidden, the log-on inputs in the first places.
    form.SSTab1.setVisible(false);
    for (int i = 0; i <= 8; ++i)
        form.CmdRecords(i).setVisible(false);
    form.Frame1.setVisible(true);
    form.Combo2.setTabStop(false);
    form.TxtPassword.setTabStop(false);
    Set_Tab_Stops(form);
    form.Combo2.setTabIndex(0);
    form.Combo1(0).setTabIndex(1);
    form.TxtPassword.setTabIndex(2);
    Set_Tab_Order(form);

    for (Control* x : caseFormInputs()) {
        if (x->tabStop()) {
            EXPECT_EQ(x->containerTab(), 0) << label(*x) << " is an input of the main tab";
        }
    }
    EXPECT_TRUE(form.Combo1(0).tabStop()) << "keeps its tab stop from design";
    EXPECT_TRUE(form.Command1.tabStop());
    form.Combo2.setFocus();
    EXPECT_EQ(walk(4),
              (std::vector<std::string>{"Combo1(0)", "TxtPassword", "Command1", "Combo2"}));
}

TEST_F(TabOrderTest, AFailureIsReportedUnderTheProcedureName) {
    // A member the program unloaded: the step that addresses it fails with error 340.
    form.Check1.remove(11);
    std::string description;
    try {
        form.Check1(11);
    } catch (const runtime::Error& e) {
        description = e.description();
    }
    host.expectMessage(
        core::criticalMessage(controls::kControlArrayElementMissing, description, "Set_Tab_Stops"),
        core::kCriticalTitle, controls::vbCritical);
    EXPECT_THROW(Set_Tab_Stops(form), core::ProgramEnd);
}

} // namespace
} // namespace caseform::testing
