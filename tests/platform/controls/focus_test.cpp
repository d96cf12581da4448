// The focus: one focused control for the whole program; LostFocus of the old control runs to
// its end before GotFocus of the new one; transfers asked for inside them are new, nested
// transfers; error 5 when a control cannot take the focus; the focus dropped silently when
// its control is hidden, disabled or switched away; message boxes raise no focus events.
#include "fixture.h"

namespace controls::testing {
namespace {

// The sample form holds three text boxes, a frame, a tab control with one text box on each of its
// first two pages, and a label. Only the six text boxes get logging handlers, so the frame, tab
// control and label never appear in an expected log.
class FocusTest : public ControlsTest {
protected:
    Form form{screen, "Sample"};
    TextBox a{form, "A"};
    TextBox b{form, "B"};
    TextBox c{form, "C"};
    Frame frame{form, "Frame1"};
    TextBox inFrame{form, "InFrame"};
    TabControl tabs{form, "SSTab1"};
    TextBox onTab0{form, "OnTab0"};
    TextBox onTab1{form, "OnTab1"};
    Label caption{form, "Label1"};

    // The containers are attached before form.show(), so the assertion on A runs against the final
    // layout. takeLog then discards A.GotFocus, so every test starts with an empty log and A
    // focused.
    void SetUp() override {
        for (Control* x : std::vector<Control*>{&a, &b, &c, &inFrame, &onTab0, &onTab1})
            logEvents(*x);
        inFrame.setContainer(&frame);
        // The second argument picks the tab page. Page 0 is current after show, which is why
        // onTab1 fails with no arrangement in the error-5 cases and why the restore steps below
        // call setTab(0).
        onTab0.setContainer(&tabs, 0);
        onTab1.setContainer(&tabs, 1);
        form.show();
        ASSERT_TRUE(a.hasFocus());
        takeLog();
    }
};

TEST_F(FocusTest, LostFocusRunsToItsEndBeforeGotFocus) {
    // msgBox is called with no title, so the host's expectation is written with the program title
    // set here; TearDown's verify fails if the scripted message is never shown.
    screen.setProgramTitle("Trelmor");
    host.expectMessage("checked", "Trelmor", vbOKOnly);
    a.on().lostFocus = [&](int) {
        log.push_back("A.LostFocus begins");
        screen.msgBox("checked");
        log.push_back("A.LostFocus ends");
    };
    b.setFocus();
    EXPECT_EQ(takeLog(), (Log{"A.LostFocus begins", "A.LostFocus ends", "B.GotFocus"}));
    EXPECT_EQ(screen.activeControl(), &b);
}

// Asking for the focus that A already holds is not a transfer: no LostFocus and no GotFocus.
TEST_F(FocusTest, SetFocusOnTheFocusedControlRaisesNothing) {
    a.setFocus();
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(FocusTest, ATransferInsideLostFocusTakesOverTheOuterOne) {
    // The old control keeps the focus for itself (a leave check that refuses): the control
    // the outer transfer aimed at never gets GotFocus, nor a LostFocus it never had.
    a.on().lostFocus = [&](int) {
        log.push_back("A.LostFocus");
        // Unlike SetFocusOnTheFocusedControlRaisesNothing, this call logs A.GotFocus, because
        // inside its own LostFocus A no longer counts as holding the focus.
        a.setFocus();
    };
    b.setFocus();
    EXPECT_EQ(takeLog(), (Log{"A.LostFocus", "A.GotFocus"}));
    EXPECT_TRUE(a.hasFocus());
}

TEST_F(FocusTest, ATransferInsideLostFocusToAThirdControl) {
    a.on().lostFocus = [&](int) {
        log.push_back("A.LostFocus");
        // The nested transfer replaces the outer one: C gets GotFocus, and B, the outer target,
        // gets neither event.
        c.setFocus();
    };
    b.setFocus();
    EXPECT_EQ(takeLog(), (Log{"A.LostFocus", "C.GotFocus"}));
    EXPECT_TRUE(c.hasFocus());
}

TEST_F(FocusTest, ATransferInsideGotFocusIsANewNestedTransfer) {
    b.on().gotFocus = [&](int) {
        log.push_back("B.GotFocus");
        // This runs a whole transfer inside B's handler: B.LostFocus and C.GotFocus are logged
        // before the rest of B.GotFocus.
        c.setFocus();
        log.push_back("B.GotFocus ends");
    };
    b.setFocus();
    EXPECT_EQ(takeLog(),
              (Log{"A.LostFocus", "B.GotFocus", "B.LostFocus", "C.GotFocus", "B.GotFocus ends"}));
    EXPECT_TRUE(c.hasFocus());
}

TEST_F(FocusTest, ControlsThatCannotTakeTheFocusRaiseError5) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Control* target;
    };
    const std::vector<Case> cases = {
        {"disabled", [&] { b.setEnabled(false); }, &b},
        {"hidden", [&] { b.setVisible(false); }, &b},
        {"in a hidden frame", [&] { frame.setVisible(false); }, &inFrame},
        {"in a disabled frame", [&] { frame.setEnabled(false); }, &inFrame},
        {"on a tab that is not current", [] {}, &onTab1},
        {"on a hidden tab control", [&] { tabs.setVisible(false); }, &onTab0},
        {"a label", [] {}, &caption},
        {"a frame", [] {}, &frame},
        {"form disabled", [&] { form.setEnabled(false); }, &b},
        {"form hidden", [&] { form.hide(); }, &b},
    };
    // All cases share one fixture, so each iteration must undo every arrangement before the next
    // one. takeLog at 192 drops any events the arrangement raised, so the check at 199 only sees
    // what the failing setFocus raised.
    for (const Case& x : cases) {
        x.arrange();
        takeLog();
        try {
            x.target->setFocus();
            ADD_FAILURE() << x.name << ": no error";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), 5) << x.name;
        }
        EXPECT_TRUE(takeLog().empty()) << x.name;
        // Restore the sample.
        b.setEnabled(true);
        b.setVisible(true);
        frame.setVisible(true);
        frame.setEnabled(true);
        tabs.setVisible(true);
        form.setEnabled(true);
        // The form is shown again only after the "form hidden" case, since showing the visible
        // form is not needed.
        if (!form.visible())
            form.show();
        // Puts the focus back on A so the next case starts as SetUp left it.
        a.setFocus();
    }
}

TEST_F(FocusTest, AControlOnAWindowThatIsNotActiveCannotTakeTheFocus) {
    Form other{screen, "Other"};
    TextBox there{other, "There"};
    other.show();
    // Showing the second form makes it the active window, so B, on the inactive form, is refused;
    // only the error type is checked here, not its number.
    ASSERT_EQ(screen.activeForm(), &other);
    EXPECT_THROW(b.setFocus(), runtime::Error);
}

TEST_F(FocusTest, LosingTheAbilityToHoldTheFocusDropsItWithoutLostFocus) {
    struct Case {
        const char* name;
        Control* focused;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"hidden", &b, [&] { b.setVisible(false); }},
        {"disabled", &b, [&] { b.setEnabled(false); }},
        {"frame hidden", &inFrame, [&] { frame.setVisible(false); }},
        {"frame disabled", &inFrame, [&] { frame.setEnabled(false); }},
        {"tab switched away", &onTab0, [&] { tabs.setTab(1); }},
        {"tab control hidden", &onTab0, [&] { tabs.setVisible(false); }},
    };
    for (const Case& x : cases) {
        // Any LostFocus or GotFocus from moving to the case's control is cleared by the takeLog
        // that follows, so the check at 240 sees only what the act raised.
        x.focused->setFocus();
        takeLog();
        x.act();
        EXPECT_EQ(screen.activeControl(), nullptr) << x.name;
        EXPECT_TRUE(takeLog().empty()) << x.name;
        // The next transfer raises no LostFocus for the dropped control.
        c.setFocus();
        // The log holds only C.GotFocus, with no LostFocus from the control that was dropped.
        EXPECT_EQ(takeLog(), Log{"C.GotFocus"}) << x.name;
        b.setVisible(true);
        b.setEnabled(true);
        frame.setVisible(true);
        frame.setEnabled(true);
        tabs.setVisible(true);
        // setTab(0) comes last among the restore steps, so onTab0 can take the focus again in the
        // next case.
        tabs.setTab(0);
    }
}

TEST_F(FocusTest, MessageBoxesRaiseNoFocusOrActivationEvents) {
    int activations = 0;
    form.on().activate = [&] { ++activations; };
    // The arguments are the message, the title, the buttons and the reply the host returns, which
    // is why msgBox yields vbNo.
    host.expectMessage("Are you sure?", "QUESTION", vbYesNo + vbQuestion, vbNo);
    EXPECT_EQ(screen.msgBox("Are you sure?", vbYesNo + vbQuestion, "QUESTION"), vbNo);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(a.hasFocus());
}

// The form's active control follows the screen's, and hiding B clears it to nullptr as well.
TEST_F(FocusTest, ActiveControlOfTheScreenAndTheForm) {
    b.setFocus();
    EXPECT_EQ(screen.activeControl(), &b);
    EXPECT_EQ(form.activeControl(), &b);
    b.setVisible(false);
    EXPECT_EQ(form.activeControl(), nullptr);
}

} // namespace
} // namespace controls::testing
