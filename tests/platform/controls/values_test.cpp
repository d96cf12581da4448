// Value assignments by code: a handler runs synchronously, nested inside the assignment, and
// only when the value changes; nested runs are real re-entrancy.
#include "fixture.h"

namespace controls::testing {
namespace {

class ValuesTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    ComboBox combo{form, "Combo1", 3};
    CheckBox check{form, "Check1", 4};
    TabControl tabs{form, "SSTab1"};
    ListBox list{form, "List1"};
    TextBox text{form, "Text1"};

    void SetUp() override {
        for (Control* c : std::vector<Control*>{&combo, &check, &list, &text})
            logEvents(*c);
        tabs.on().tabClick = [this](int, int previous) {
            log.push_back("SSTab1.Click " + std::to_string(previous) + "->" +
                          std::to_string(tabs.tab()));
        };
        // The first case of the first test expects only its own Click, so these additions and
        // setTabs log nothing.
        combo.addItem("Alpha");
        combo.addItem("Beta");
        list.addItem("One");
        list.addItem("Two");
        tabs.setTabs(4);
    }
};

TEST_F(ValuesTest, AssignmentsRaiseTheirEventOnlyWhenTheValueChanges) {
    struct Case {
        const char* name;
        std::function<void()> assign;
        Log expected;
    };
    // The cases run in order on shared state: each "again" case repeats the previous assignment
    // and must log nothing, while 1 to 2 and 2 to 0 on the check box each log Click.
    const std::vector<Case> cases = {
        {"combo ListIndex", [&] { combo.setListIndex(1); }, {"Combo1(3).Click"}},
        {"combo ListIndex again", [&] { combo.setListIndex(1); }, {}},
        {"combo ListIndex -1", [&] { combo.setListIndex(-1); }, {"Combo1(3).Click"}},
        {"combo ListIndex -1 again", [&] { combo.setListIndex(-1); }, {}},
        {"combo Text", [&] { combo.setText("Gamma"); }, {"Combo1(3).Change"}},
        {"combo Text again", [&] { combo.setText("Gamma"); }, {}},
        {"check Value 1", [&] { check.setValue(1); }, {"Check1(4).Click"}},
        {"check Value 1 again", [&] { check.setValue(1); }, {}},
        {"check Value 2", [&] { check.setValue(2); }, {"Check1(4).Click"}},
        {"check Value 0", [&] { check.setValue(0); }, {"Check1(4).Click"}},
        {"tab", [&] { tabs.setTab(2); }, {"SSTab1.Click 0->2"}},
        {"tab again", [&] { tabs.setTab(2); }, {}},
        {"list ListIndex", [&] { list.setListIndex(1); }, {"List1.Click"}},
        {"list ListIndex again", [&] { list.setListIndex(1); }, {}},
        {"list Selected", [&] { list.setSelected(0, true); }, {}},
        {"text Text", [&] { text.setText("abc"); }, {"Text1.Change"}},
        {"text Text again", [&] { text.setText("abc"); }, {}},
    };
    for (const Case& c : cases) {
        c.assign();
        EXPECT_EQ(takeLog(), c.expected) << c.name;
    }
}

TEST_F(ValuesTest, TabClickRunsWithTheNewTabCurrentEvenWhileHidden) {
    // Hiding the tab control does not stop the handler; inside it tabs.tab() already reads 3.
    tabs.setVisible(false);
    int seen = -1;
    tabs.on().tabClick = [&](int, int) { seen = tabs.tab(); };
    tabs.setTab(3);
    EXPECT_EQ(seen, 3);
}

TEST_F(ValuesTest, CodeMaySelectATabTheUserCannotChoose) {
    tabs.setTabEnabled(1, false);
    // Code may select a disabled tab, which raises Click, whereas a user click on a disabled tab
    // header does nothing.
    tabs.setTab(1);
    EXPECT_EQ(takeLog(), Log{"SSTab1.Click 0->1"});
}

TEST_F(ValuesTest, ATabHandlerThatSelectsAnotherTabRunsNestedInsideItself) {
    // The refusal of a tab change: the handler sends the tab control back, which runs the
    // handler again inside the first run, before the first run goes on.
    tabs.setTab(0);
    // The log of the setup assignment is discarded so that only the nested runs are compared.
    takeLog();
    tabs.on().tabClick = [this](int, int previous) {
        log.push_back("enter " + std::to_string(previous) + "->" + std::to_string(tabs.tab()));
        // Only the outer run has previous 0; the inner run sees previous 2 and assigns nothing,
        // which ends the nesting, and the outer run then logs "leave 0->0" because the tab is
        // already back.
        if (previous == 0)
            tabs.setTab(0);
        log.push_back("leave " + std::to_string(previous) + "->" + std::to_string(tabs.tab()));
    };
    tabs.setTab(2);
    EXPECT_EQ(takeLog(), (Log{"enter 0->2", "enter 2->0", "leave 2->0", "leave 0->0"}));
    EXPECT_EQ(tabs.tab(), 0);
}

TEST_F(ValuesTest, ChangeHandlerThatAssignsTheTextAgainRunsOneNestedEcho) {
    // A change handler that rewrites the text runs once more, nested; the echo assigns the
    // same text and so raises nothing further.
    int depth = 0, runs = 0, deepest = 0;
    // Trace: setText("Gamma") runs the handler at depth 1, which sets "Ga" and runs it at depth 2;
    // that run sets "Ga" again, which is unchanged, so no third run happens.
    combo.on().change = [&](int) {
        ++runs;
        ++depth;
        deepest = std::max(deepest, depth);
        combo.setText(combo.text().substr(0, 2));
        --depth;
    };
    combo.setText("Gamma");
    EXPECT_EQ(combo.text(), "Ga");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(deepest, 2);
}

TEST_F(ValuesTest, InvalidValuesRaiseNumberedErrors) {
    struct Case {
        const char* name;
        std::function<void()> assign;
        int number;
    };
    // Out-of-range values: the combo and the list hold two entries each, so 2 and 5 are out; -1 is
    // allowed for ListIndex but -2 is not; four tabs make 4 one past the end.
    const std::vector<Case> cases = {
        {"check Value 3", [&] { check.setValue(3); }, 380},
        {"combo ListIndex 2", [&] { combo.setListIndex(2); }, 380},
        {"combo ListIndex -2", [&] { combo.setListIndex(-2); }, 380},
        {"list ListIndex 5", [&] { list.setListIndex(5); }, 380},
        {"tab 4", [&] { tabs.setTab(4); }, 380},
        {"tab caption 9", [&] { tabs.setTabCaption(9, "x"); }, 381},
        {"TabIndex -1", [&] { text.setTabIndex(-1); }, 380},
    };
    for (const Case& c : cases) {
        try {
            c.assign();
            // A case that returns normally is a failure; one that throws must carry the expected
            // number.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.name;
        }
    }
    // None of the refused assignments raised an event.
    EXPECT_TRUE(takeLog().empty());
}

} // namespace
} // namespace controls::testing
