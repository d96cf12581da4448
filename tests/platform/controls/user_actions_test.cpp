// The user-action API: a click first moves the focus, then raises Click (even when the old
// control's LostFocus showed a message or kept the focus); a click on a disabled control does
// nothing; menus move no focus and need every menu above them enabled; check boxes toggle;
// buttons click on Enter and Space; a tab header click focuses the tab control, switches the
// tab and raises Click(previous); calendar and grid picks.
#include "fixture.h"

namespace controls::testing {
namespace {

class UserActionsTest : public ControlsTest {
protected:
    // Each control given a third constructor argument shows it in parentheses in logged event
    // names, as in "Text1(3)"; controls without one, such as Label1, log their bare name.
    Form form{screen, "FrmMain"};
    TextBox box{form, "Text1", 3};
    CommandButton button{form, "CmdRecords", 0};
    CheckBox check{form, "Check1", 1};
    Frame frame{form, "Frame1"};
    CommandButton framed{form, "Framed"};
    Label label{form, "Label1"};
    Menu file{form, "MnuFile"};
    // The menu backup is built under file, so the menu test can refuse backup by disabling file
    // alone.
    Menu backup{form, file, "MnuBackup"};
    TabControl tabs{form, "SSTab1"};
    // SetUp places this box on tab 2, while tab 0 is current at the start, so it cannot be clicked
    // until a test switches tabs.
    TextBox onTab2{form, "OnTab2"};
    Calendar calendar{form, "Calendar1"};
    Grid grid{form, "MSFlexGrid1"};

    void SetUp() override {
        // The frame and the tab control are left out of logEvents; tabs gets its own handlers
        // below.
        for (Control* c : std::vector<Control*>{&box, &button, &check, &framed, &label, &file,
                                                &backup, &calendar, &grid, &onTab2})
            logEvents(*c);
        framed.setContainer(&frame);
        onTab2.setContainer(&tabs, 2);
        tabs.setTabStop(false);
        tabs.on().gotFocus = [this](int) { log.push_back("SSTab1.GotFocus"); };
        // The handler reads tabs.tab() while it runs, so the logged "previous now current" proves
        // the switch happened before Click.
        tabs.on().tabClick = [this](int, int previous) {
            log.push_back("SSTab1.Click " + std::to_string(previous) + " now " +
                          std::to_string(tabs.tab()));
        };
        // Every test starts with Text1(3) holding the focus; takeLog discards the events that
        // showing the form and setting the focus raised.
        form.show();
        box.setFocus();
        takeLog();
    }
};

TEST_F(UserActionsTest, AClickMovesTheFocusThenRaisesClick) {
    // This announces to the host the message box that the LostFocus handler below shows; the log
    // then proves GotFocus and Click still follow it.
    host.expectMessage("INVALID", "CHECK", vbCritical);
    box.on().lostFocus = [&](int) {
        log.push_back("Text1(3).LostFocus");
        screen.msgBox("INVALID", vbCritical, "CHECK");
    };
    user.click(button);
    EXPECT_EQ(takeLog(),
              (Log{"Text1(3).LostFocus", "CmdRecords(0).GotFocus", "CmdRecords(0).Click"}));
}

TEST_F(UserActionsTest, TheClickStillRunsWhenLostFocusKeepsTheFocus) {
    box.on().lostFocus = [&](int) {
        log.push_back("Text1(3).LostFocus");
        // Taking the focus back during LostFocus means no CmdRecords GotFocus is logged, yet Click
        // is still raised and box keeps the focus.
        box.setFocus();
    };
    user.click(button);
    EXPECT_EQ(takeLog(), (Log{"Text1(3).LostFocus", "Text1(3).GotFocus", "CmdRecords(0).Click"}));
    EXPECT_TRUE(box.hasFocus());
}

TEST_F(UserActionsTest, ClicksOnControlsThatCannotBeUsedDoNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Control* target;
    };
    // Each case changes exactly one thing; the loop body restores all four properties and the
    // focus afterwards, so no case leaks into the next.
    const std::vector<Case> cases = {
        {"disabled button", [&] { button.setEnabled(false); }, &button},
        {"hidden button", [&] { button.setVisible(false); }, &button},
        {"button in a disabled frame", [&] { frame.setEnabled(false); }, &framed},
        {"box on a tab not current", [] {}, &onTab2},
        {"disabled form", [&] { form.setEnabled(false); }, &button},
    };
    for (const Case& c : cases) {
        c.arrange();
        user.click(*c.target);
        user.dblClick(*c.target);
        // Neither click nor dblClick may log anything or make the target the active control.
        EXPECT_TRUE(takeLog().empty()) << c.name;
        EXPECT_NE(screen.activeControl(), c.target) << c.name;
        button.setEnabled(true);
        button.setVisible(true);
        frame.setEnabled(true);
        form.setEnabled(true);
        box.setFocus();
    }
}

// No LostFocus or GotFocus is logged: a label takes no focus, so box keeps it.
TEST_F(UserActionsTest, ALabelClickRaisesClickWithoutMovingTheFocus) {
    user.click(label);
    EXPECT_EQ(takeLog(), Log{"Label1.Click"});
    EXPECT_TRUE(box.hasFocus());
}

TEST_F(UserActionsTest, ADoubleClickMovesTheFocusThenRaisesDblClick) {
    user.dblClick(calendar);
    user.dblClick(box);
    // The second double click shows the reverse move: Calendar1 loses the focus before Text1(3)
    // gains it and gets DblClick.
    EXPECT_EQ(takeLog(), (Log{"Text1(3).LostFocus", "Calendar1.GotFocus", "Calendar1.DblClick",
                              "Calendar1.LostFocus", "Text1(3).GotFocus", "Text1(3).DblClick"}));
}

TEST_F(UserActionsTest, MenusMoveNoFocusAndNeedEveryMenuAboveThemEnabled) {
    struct Case {
        const char* name;
        bool fileEnabled, backupEnabled, backupVisible;
        Log expected;
    };
    // Only the all-enabled case logs, with the parent's Click before the item's; in every case,
    // refused or not, box keeps the focus.
    const std::vector<Case> cases = {
        {"all enabled", true, true, true, {"MnuFile.Click", "MnuBackup.Click"}},
        {"item disabled", true, false, true, {}},
        {"parent disabled", false, true, true, {}},
        {"item hidden", true, true, false, {}},
    };
    // No reset between cases is needed, because each case sets all three properties itself.
    for (const Case& c : cases) {
        file.setEnabled(c.fileEnabled);
        backup.setEnabled(c.backupEnabled);
        backup.setVisible(c.backupVisible);
        user.chooseMenu(backup);
        EXPECT_EQ(takeLog(), c.expected) << c.name;
        EXPECT_TRUE(box.hasFocus()) << c.name;
    }
}

TEST_F(UserActionsTest, CheckBoxesToggleOnClickAndSpace) {
    // Pairs of value before and after a click; a value of 2 goes to 1, not to 0.
    const std::vector<std::pair<int, int>> toggles = {{0, 1}, {1, 0}, {2, 1}};
    for (const auto& [from, to] : toggles) {
        check.setValue(from);
        // This discards any Click raised by setValue, so the count below sees only the user's
        // Click.
        takeLog();
        user.click(check);
        EXPECT_EQ(check.value(), to) << "from " << from;
        const Log l = takeLog();
        EXPECT_EQ(std::count(l.begin(), l.end(), "Check1(1).Click"), 1);
    }
    // After the loop the check box holds 1 and has the focus, so Space turns it to 0, raising
    // Click between KeyPress and KeyUp; 32 is the key code of Space.
    user.press(vbKeySpace);
    EXPECT_EQ(check.value(), 0);
    EXPECT_EQ(takeLog(), (Log{"Check1(1).KeyDown 32", "Check1(1).KeyPress 32", "Check1(1).Click",
                              "Check1(1).KeyUp 32"}));
}

TEST_F(UserActionsTest, ButtonsClickOnEnterAndSpace) {
    button.setFocus();
    takeLog();
    user.pressEnter();
    user.press(vbKeySpace);
    const Log l = takeLog();
    // Enter and Space each give exactly one Click, two in all.
    EXPECT_EQ(std::count(l.begin(), l.end(), "CmdRecords(0).Click"), 2);
}

TEST_F(UserActionsTest, ClickingATabHeaderFocusesTheTabControlThenSwitchesThenClick) {
    // The focus moves to the tab control first, then the tab switches from 0 to 2, then Click runs
    // with the new tab already current.
    user.clickTab(tabs, 2);
    EXPECT_EQ(takeLog(), (Log{"Text1(3).LostFocus", "SSTab1.GotFocus", "SSTab1.Click 0 now 2"}));
    EXPECT_TRUE(tabs.hasFocus());
    user.clickTab(tabs, 2);
    EXPECT_TRUE(takeLog().empty()) << "the current tab again raises nothing";
    // With tab 1 disabled and tab 0 hidden, neither click changes the tab or raises an event.
    tabs.setTabEnabled(1, false);
    tabs.setTabVisible(0, false);
    user.clickTab(tabs, 1);
    user.clickTab(tabs, 0);
    EXPECT_TRUE(takeLog().empty()) << "unavailable tabs do nothing";
    EXPECT_EQ(tabs.tab(), 2);
    // onTab2 sits on tab 2, now current, so unlike the refused click on it earlier, this click
    // reaches it.
    user.click(onTab2);
    EXPECT_TRUE(onTab2.hasFocus()) << "the controls of the current tab are reachable";
}

TEST_F(UserActionsTest, TypingGoesToTheFocusedControlOnly) {
    box.setText("");
    user.typeInto(box, "ab");
    // After this click the button holds the focus, so the text typed next does not reach box.
    user.click(button);
    user.type("cd"); // a button takes no text
    EXPECT_EQ(box.text(), "ab");
}

TEST_F(UserActionsTest, PickingACalendarDate) {
    // A leap day is accepted as a date; the log shows the pick raises Click and then DblClick
    // after the focus moves.
    user.pickDate(calendar, {2024, 2, 29});
    EXPECT_EQ(calendar.value(), (runtime::Date{2024, 2, 29}));
    EXPECT_EQ(takeLog(), (Log{"Text1(3).LostFocus", "Calendar1.GotFocus", "Calendar1.Click",
                              "Calendar1.DblClick"}));
}

TEST_F(UserActionsTest, PickingAGridCell) {
    grid.setRows(4);
    grid.setCols(3);
    grid.setTextMatrix(2, 0, "17");
    // With the last argument true, the log ends in DblClick as well as Click; the row becomes 2,
    // and setting column 0 makes text() read the cell (2, 0) written above.
    user.pickCell(grid, 2, 1, true);
    EXPECT_EQ(grid.row(), 2);
    grid.setCol(0);
    EXPECT_EQ(grid.text(), "17");
    EXPECT_EQ(takeLog(), (Log{"Text1(3).LostFocus", "MSFlexGrid1.GotFocus", "MSFlexGrid1.Click",
                              "MSFlexGrid1.DblClick"}));
}

TEST_F(UserActionsTest, ListDoubleClickChoosesTheEntryThenDblClick) {
    // This list is made after SetUp, so none of its events are logged; only the handler below
    // records anything.
    ListBox list{form, "List3"};
    list.addItem("A-1");
    list.addItem("B-2");
    std::string chosen;
    // The handler reads list.text(), so getting "B-2" proves the entry was chosen before DblClick
    // ran.
    list.on().dblClick = [&](int) { chosen = list.text(); };
    user.dblClickItem(list, 1);
    EXPECT_EQ(chosen, "B-2");
    EXPECT_TRUE(list.hasFocus());
}

TEST_F(UserActionsTest, PickingAComboEntryByText) {
    ComboBox combo{form, "Combo1", 5};
    combo.addItem("Ohio");
    combo.addItem("Utah");
    user.pick(combo, "Utah");
    EXPECT_EQ(combo.listIndex(), 1);
    // pick matches an entry's text exactly: "utah" differs from "Utah" only in letter case and is
    // still refused.
    EXPECT_THROW(user.pick(combo, "utah"), std::invalid_argument);
}

} // namespace
} // namespace controls::testing
