// The tab sequence: Tab and Shift+Tab over the tab stops that can take the focus, in TabIndex
// order, wrapping; TabIndex assignment shifting the others; keystrokes sent by the program
// (a Tab sent with wait completes before the sender goes on; a Ctrl+Enter is queued and
// delivered after the current event).
#include "fixture.h"

namespace controls::testing {
namespace {

// Each test gets a shown form whose declaration order puts the label between T0 and T1, so
// TabIndex starts at 0 for T0, 1 for the label and 2 to 5 for T1 to T4, as the first case of the
// TabIndex assignment test shows.
class TabOrderTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    TextBox t0{form, "T0"};
    Label lbl{form, "Lbl"};
    TextBox t1{form, "T1"};
    TextBox t2{form, "T2"};
    TextBox t3{form, "T3"};
    TextBox t4{form, "T4"};

    // Leaves out the label, so the loops that reset tab stop, enabled and visible touch only the
    // text boxes.
    std::vector<Control*> inputs() { return {&t0, &t1, &t2, &t3, &t4}; }
    // Each name is followed by a space, so the expected strings end with a space too.
    std::string names(const std::vector<Control*>& order) {
        std::string r;
        for (Control* c : order)
            r += c->name() + " ";
        return r;
    }
    // The controls focused by pressing a key n times.
    std::string walk(int n, bool backwards) {
        std::string r;
        for (int i = 0; i < n; ++i) {
            backwards ? user.pressShiftTab() : user.pressTab();
            // A dash marks a press after which nothing has the focus, so a walk that loses the
            // focus still yields one entry per press.
            r += screen.activeControl() ? screen.activeControl()->name() + " " : "- ";
        }
        return r;
    }

    void SetUp() override {
        form.show();
        // Every test starts with T0 focused, which this assertion checks right after show.
        ASSERT_TRUE(t0.hasFocus());
    }
};

// Six presses over at most five stops show at least one wrap, and the label at index 1 is passed
// over in every case: design order from T0 goes T1 T2 T3 T4 T0 T1.
TEST_F(TabOrderTest, TabFollowsTabIndexOverUsableTabStopsAndWraps) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool backwards;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"design order", [] {}, false, "T1 T2 T3 T4 T0 T1 "},
        {"shift+tab", [] {}, true, "T4 T3 T2 T1 T0 T4 "},
        {"no tab stop", [&] { t2.setTabStop(false); }, false, "T1 T3 T4 T0 T1 T3 "},
        {"disabled", [&] { t3.setEnabled(false); }, false, "T1 T2 T4 T0 T1 T2 "},
        {"hidden", [&] { t1.setVisible(false); }, false, "T2 T3 T4 T0 T2 T3 "},
        {"locked boxes are tab stops", [&] { t1.setLocked(true); }, false, "T1 T2 T3 T4 T0 T1 "},
        {"TabIndex moved", [&] { t4.setTabIndex(1); }, false, "T4 T1 T2 T3 T0 T4 "},
    };
    for (const Case& c : cases) {
        for (Control* x : inputs()) {
            x->setTabStop(true);
            x->setEnabled(true);
            x->setVisible(true);
        }
        // The loop above resets tab stop, enabled and visible but not Locked, so the locked case
        // would leak into later cases without this.
        t1.setLocked(false);
        // Assigning the indexes in rising order rebuilds the design order whatever the last case
        // left, since each assignment moves one control and shifts the rest.
        t0.setTabIndex(0);
        lbl.setTabIndex(1);
        t1.setTabIndex(2);
        t2.setTabIndex(3);
        t3.setTabIndex(4);
        t4.setTabIndex(5);
        // For instance "TabIndex moved" sets T4 to 1, giving T0 T4 Lbl T1 T2 T3, so the walk from
        // T0 reads T4 T1 T2 T3 T0 T4.
        c.arrange();
        // The previous walk left the focus elsewhere, so each walk starts again from T0.
        t0.setFocus();
        EXPECT_EQ(walk(6, c.backwards), c.expected) << c.name;
    }
}

TEST_F(TabOrderTest, WithNoControlFocusedTabEntersTheSequence) {
    // Hiding the focused T0 leaves nothing focused; Tab then enters at the first usable stop, T1,
    // and Shift+Tab with T1 hidden in turn enters at the last, T4.
    t0.setVisible(false);
    ASSERT_EQ(screen.activeControl(), nullptr);
    user.pressTab();
    EXPECT_TRUE(t1.hasFocus());
    t1.setVisible(false);
    user.pressShiftTab();
    EXPECT_TRUE(t4.hasFocus());
}

TEST_F(TabOrderTest, TheOnlyTabStopKeepsTheFocusWithoutEvents) {
    for (Control* x : inputs())
        if (x != &t0)
            x->setTabStop(false);
    logEvents(t0);
    user.pressTab();
    EXPECT_TRUE(t0.hasFocus());
    // Tab from the only stop lands on T0 again and raises neither LostFocus nor GotFocus.
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(TabOrderTest, AssigningTabIndexMovesTheControlAndShiftsTheOthers) {
    struct Case {
        Control* control;
        int index;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {&t4, 0, "T4 T0 Lbl T1 T2 T3 "},  {&t0, 5, "T4 Lbl T1 T2 T3 T0 "},
        {&t1, 99, "T4 Lbl T2 T3 T0 T1 "}, // beyond the end: last
        {&t3, 3, "T4 Lbl T2 T3 T0 T1 "},  // its own place: no change
        {&lbl, 4, "T4 T2 T3 T0 Lbl T1 "},
    };
    // The cases build on each other from the design order. Trace of the last: from T4 Lbl T2 T3 T0
    // T1 the label is taken out and put at 4, giving T4 T2 T3 T0 Lbl T1.
    for (const Case& c : cases) {
        c.control->setTabIndex(c.index);
        EXPECT_EQ(names(form.tabOrder()), c.expected) << c.control->name() << " := " << c.index;
        // After each assignment the indexes stay dense: each control's TabIndex equals its
        // position.
        for (std::size_t i = 0; i < form.tabOrder().size(); ++i)
            EXPECT_EQ(form.tabOrder()[i]->tabIndex(), static_cast<int>(i));
    }
}

TEST_F(TabOrderTest, ATabSentWithWaitCompletesBeforeTheSenderGoesOn) {
    logEvents(t1);
    t0.on().lostFocus = [&](int) { log.push_back("T0.LostFocus"); };
    t0.on().keyPress = [&](int, int& k) {
        if (k != kAsciiEnter)
            return;
        screen.sendKeys("{TAb}", true);
        log.push_back("after send, focus " + screen.activeControl()->name());
        k = 0;
    };
    // Enter in T0 sends Tab with wait, so the focus reaches T1 before sendKeys returns; the Enter
    // is cancelled and its KeyUp, 13, goes to T1, which has the focus by then.
    user.pressEnter();
    EXPECT_EQ(takeLog(),
              (Log{"T0.LostFocus", "T1.GotFocus", "after send, focus T1", "T1.KeyUp 13"}));
}

TEST_F(TabOrderTest, ACtrlEnterSentWithoutWaitIsDeliveredAfterTheCurrentEvent) {
    t0.setMultiLine(true);
    t0.setText("ab");
    t0.setSelStart(1);
    std::vector<int> seen;
    t0.on().keyPress = [&](int, int& k) {
        seen.push_back(k);
        if (k == kAsciiEnter) {
            screen.sendKeys("^~", false);
            EXPECT_TRUE(screen.hasQueuedKeys());
            EXPECT_EQ(t0.text(), "ab") << "not delivered inside the handler";
            k = 0;
        }
    };
    // The cancelled Enter's handler queues Ctrl+Enter, delivered once the handler returns as
    // KeyPress 10; the multi-line box breaks the line at caret 1, giving "a", CR LF, "b".
    user.pressEnter();
    EXPECT_EQ(seen, (std::vector<int>{13, 10}));
    EXPECT_EQ(t0.text(), "a\r\nb");
    EXPECT_FALSE(screen.hasQueuedKeys());
}

TEST_F(TabOrderTest, AQueuedKeyGoesToWhateverHasTheFocusThen) {
    std::vector<std::string> got;
    t1.on().keyPress = [&](int, int& k) { got.push_back("T1 " + std::to_string(k)); };
    t0.on().keyPress = [&](int, int& k) {
        got.push_back("T0 " + std::to_string(k));
        if (k == kAsciiEnter) {
            screen.sendKeys("x", false);
            t1.setFocus();
            k = 0;
        }
    };
    user.pressEnter();
    // The "x" queued in T0's handler is delivered after the focus moved, so T1 gets KeyPress 120
    // and the text while T0 sees only its Enter.
    EXPECT_EQ(got, (std::vector<std::string>{"T0 13", "T1 120"}));
    EXPECT_EQ(t1.text(), "x");
}

TEST_F(TabOrderTest, DoEventsDeliversQueuedKeysInsideAHandler) {
    std::string textAfterDoEvents;
    t0.on().click = [&](int) {
        screen.sendKeys("ab", false);
        // doEvents delivers the queued keys at once, so the handler reads "ab" before it returns.
        screen.doEvents();
        textAfterDoEvents = t0.text();
    };
    user.click(t0);
    EXPECT_EQ(textAfterDoEvents, "ab");
}

TEST_F(TabOrderTest, SendKeysNotation) {
    struct Case {
        const char* keys;
        std::string start;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"abc", "", "abc"}, {"{BS}", "ab", "a"},      {"{}}x", "", "}x"},
        {"+a", "", "A"},    {"{HOME}z", "ab", "zab"},
    };
    for (const Case& c : cases) {
        t0.setText(c.start);
        // Each case starts with the caret at the end of its start text, so {BS} rubs out the last
        // character; "{}}" gives a literal brace and "+" adds Shift.
        t0.setSelStart(static_cast<int>(c.start.size()));
        screen.sendKeys(c.keys, true);
        EXPECT_EQ(t0.text(), c.expected) << c.keys;
    }
    // An unknown key name and an unclosed brace both throw runtime::Error.
    EXPECT_THROW(screen.sendKeys("{NOSUCHKEY}", true), runtime::Error);
    EXPECT_THROW(screen.sendKeys("{TAB", true), runtime::Error);
}

} // namespace
} // namespace controls::testing
