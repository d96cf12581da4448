// The lookup combos as a person uses them: typing completes from the list and keeps the ID box
// equal to the entry shown, each nested event ending after one echo; leaving keeps only an exact
// entry; the statute code and the violation follow each other; Enter moves on; and while the
// tab offers "&Add" but nothing is being added, choices and keys are refused with their
// messages. IDs above 32767 pass through unchanged.
#include "case_form_fixture.h"

#include "caseform/case_form_state.h"
#include "caseform/lookup_combos.h"

#include <functional>

namespace caseform::testing {
namespace {

class LookupCombos : public CaseFormFixture {
protected:
    // Notes every run of the combos' handlers raised by the model, in order.
    void watchHandlers() {
        controls::Events& e = main().Combo1.on();
        auto wrap = [this](std::function<void(int)>& h, const char* name) {
            h = [this, inner = h, name](int i) {
                log.push_back(std::string(name) + "(" + std::to_string(i) + ")");
                inner(i);
            };
        };
        wrap(e.change, "Change");
        wrap(e.click, "Click");
        wrap(e.lostFocus, "LostFocus");
        e.keyPress = [this, inner = e.keyPress](int i, int& key) {
            log.push_back("KeyPress(" + std::to_string(i) + ")");
            inner(i, key);
        };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(LookupCombos, TypingCompletesAndTheIdBoxFollowsEachNestingEndingAfterOneEcho) {
    core::FrmMain& m = startAsHandler();
    watchHandlers();
    controls::ComboBox& state = m.Combo1(14);
    controls::TextBox& box = m.Text1(9);
    user.click(state);
    takeLog();

    struct Step {
        std::string keys;
        Log events;
        std::string text, box;
        int caret;
    };
    const std::vector<Step> steps{
        {"o", {"KeyPress(14)", "Change(14)", "Click(14)"}, "Ohio", std::to_string(ohio), 1},
        {"r", {"KeyPress(14)", "Change(14)", "Click(14)"}, "Oregon", std::to_string(oregon), 2},
        {"x", {"KeyPress(14)", "Change(14)", "Change(14)"}, "Orx", "", 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        user.type(s.keys);
        EXPECT_EQ(takeLog(), s.events);
        EXPECT_EQ(state.text(), s.text);
        EXPECT_EQ(box.text(), s.box);
        EXPECT_EQ(state.selStart(), s.caret);
        EXPECT_EQ(caseform::state(program()).Combo1TypedLength, 0);
    }
    // Leaving on a text that is no entry empties the combo and its box.
    user.pressTab();
    EXPECT_EQ(takeLog(), (Log{"LostFocus(14)", "Change(14)"}));
    EXPECT_EQ(state.text(), "");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(label(focused()), "Text1(10)");

    // Choosing from the list raises Click alone; Enter then moves on as Tab does, and leaving
    // on the exact entry keeps it.
    user.pick(state, "Texas");
    EXPECT_EQ(takeLog(), (Log{"Click(14)"}));
    EXPECT_EQ(box.text(), "40003");
    user.pressEnter();
    EXPECT_EQ(takeLog(), (Log{"KeyPress(14)", "LostFocus(14)"}));
    EXPECT_EQ(label(focused()), "Text1(10)");
    EXPECT_EQ(state.text(), "Texas");
    EXPECT_EQ(box.text(), "40003");
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(LookupCombos, TheStatuteCodeAndTheViolationFollowEachOther) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.clickTab(m.SSTab1, 2); // one suspect row: "Up&date" can be pressed, no guard
    watchHandlers();
    user.pick(m.Combo1(8), "2925.03");
    EXPECT_EQ(takeLog(), (Log{"Click(8)", "Click(9)"}));
    EXPECT_EQ(m.Combo1(9).text(), "Trafficking");
    EXPECT_EQ(m.Text1(28).text(), std::to_string(violations[1]));
    EXPECT_EQ(m.Text1(29).text(), std::to_string(violations[1]));

    user.pick(m.Combo1(9), "Possession");
    EXPECT_EQ(takeLog(), (Log{"LostFocus(8)", "Click(9)", "Click(8)"}));
    EXPECT_EQ(m.Combo1(8).text(), "2925.11");
    EXPECT_EQ(m.Text1(28).text(), std::to_string(violations[0]));
    EXPECT_EQ(m.Text1(29).text(), std::to_string(violations[0]));
    EXPECT_TRUE(fx.host.messages().empty());
}

// The add-mode guards, as a table of the bar's states: a choice is refused while "&Add" can be
// pressed, "Up&date" cannot, no search entry is on and the guard is armed (the first choice after
// a tab change passes), except in the main tab's state combo; a typed key is refused whenever
// "&Add" shows and "Up&date" cannot be pressed outside search entry, the state combo included.
TEST_F(LookupCombos, TheAddModeGuardsRefuseChoicesAndKeysWhileNothingIsBeingAdded) {
    struct Case {
        std::string name;
        int combo;
        std::string caption0;
        bool enabled0, enabled1, search, armed;
        bool choiceRefused, keyRefused;
    };
    const std::vector<Case> cases{
        {"Add offered, nothing added", 1, "&Add", true, false, false, true, true, true},
        {"first choice after a tab change", 1, "&Add", true, false, false, false, false, true},
        {"Add showing but disabled", 1, "&Add", false, false, false, true, false, true},
        {"a record being added", 1, "&Save", true, false, false, true, false, false},
        {"a row that can be updated", 1, "&Add", true, true, false, true, false, false},
        {"search entry", 1, "&Add", true, false, true, true, false, false},
        {"the main tab's state combo", 14, "&Add", true, false, false, true, false, true},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left empty, so that leaving them on the tab change asks nothing.
        for (int i : {1, 14})
            m.Combo1(i).setText("");
        user.clickTab(m.SSTab1, c.combo == 14 ? 0 : 1);
        controls::ComboBox& combo = m.Combo1(c.combo);
        controls::TextBox& box = m.Text1(idBoxOf(c.combo));
        box.setText("");
        m.CmdRecords(0).setCaption(c.caption0);
        m.CmdRecords(0).setEnabled(c.enabled0);
        m.CmdRecords(1).setEnabled(c.enabled1);
        caseform::state(program()).SearchEntryMode = c.search;

        caseform::state(program()).ComboGuardArmed = c.armed;
        if (c.choiceRefused)
            fx.host.expectMessage(kSelectAddModeText, kSelectAddModeTitle, controls::vbInformation);
        user.pick(combo, 0);
        EXPECT_EQ(combo.listIndex(), c.choiceRefused ? -1 : 0);
        EXPECT_EQ(combo.text(), c.choiceRefused ? "" : combo.list(0));
        EXPECT_EQ(box.text(), c.choiceRefused ? "" : std::to_string(combo.itemData(0)));
        EXPECT_EQ(caseform::state(program()).ComboGuardArmed, c.armed || !c.choiceRefused);
        fx.host.verify();

        const std::string before = combo.text();
        const std::string boxBefore = box.text();
        if (c.keyRefused)
            fx.host.expectMessage(kClickAddText, kClickAddTitle, controls::vbInformation);
        user.type("z");
        EXPECT_EQ(combo.text(), c.keyRefused ? before : "z");
        EXPECT_EQ(box.text(), c.keyRefused ? boxBefore : "");
        fx.host.verify();

        // A paste goes through the same refusal, with one message for the whole paste.
        if (c.keyRefused)
            fx.host.expectMessage(kClickAddText, kClickAddTitle, controls::vbInformation);
        user.paste("zz");
        EXPECT_EQ(combo.text(), c.keyRefused ? before : "zzz");
        EXPECT_EQ(box.text(), c.keyRefused ? boxBefore : "");
        fx.host.verify();
        caseform::state(program()).SearchEntryMode = false;
    }
}

TEST_F(LookupCombos, EnterInTheCasePickersListGoesToItsOkButton) {
    core::FrmMain& m = startAsHandler();
    m.FraCaseNo.setVisible(true);
    m.FraCaseNo.zOrder(0);
    user.click(m.Combo1(15));
    user.pressEnter();
    EXPECT_EQ(label(focused()), "Command2(0)");
    EXPECT_EQ(m.Combo1(15).text(), "");
}

TEST_F(LookupCombos, LeavingTheCanineListOnNoEntryWhileTheCaseFormShowsAsksForACanine) {
    core::FrmMain& m = start();
    m.SSTab1.setVisible(true);
    user.typeInto(m.Combo1(0), "Rexy");
    fx.host.expectMessage(kNoCanineText, kNoCanineTitle, controls::vbCritical);
    user.pressTab();
    EXPECT_EQ(label(focused()), "Combo1(0)");
    EXPECT_EQ(m.Combo1(0).text(), "Rexy");
    EXPECT_EQ(program().session.CurrentCanineID, 0);
}

// A stored ID shown in a lookup pair always writes the ID box from the stored value: an ID no
// entry carries stays in the box, an empty value empties it, nothing of an earlier row is kept.
TEST_F(LookupCombos, AStoredIdShownInALookupPairWritesTheBoxEveryTime) {
    core::FrmMain& m = startAsHandler();
    openCase();
    const auto show = [&m](int combo, const dao::Value& stored) {
        Show_Lookup_Id(m, combo, stored);
    };
    show(14, ohio);
    EXPECT_EQ(m.Combo1(14).text(), "Ohio");
    EXPECT_EQ(m.Text1(9).text(), "40001");
    show(14, std::int32_t{99999});
    EXPECT_EQ(m.Combo1(14).text(), "");
    EXPECT_EQ(m.Text1(9).text(), "99999");
    show(14, texas);
    EXPECT_EQ(m.Text1(9).text(), "40003");
    show(14, dao::Value{});
    EXPECT_EQ(m.Combo1(14).text(), "");
    EXPECT_EQ(m.Text1(9).text(), "");
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
