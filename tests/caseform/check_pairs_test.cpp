// The check-box pairs and Enter in check boxes and lists, as a person clicks and types: ticking
// one box of a pair unticks the other, unticking never ticks the partner; "not arrested" chooses
// "N / A" as arresting officer and statute code (the violation following), empties the citation
// number and unticks "arrested"; Enter moves on as Tab does and does nothing else.
#include "input_rules_fixture.h"

#include "caseform/check_pairs.h"

namespace caseform::testing {
namespace {

class CheckPairs : public InputRulesFixture {};

TEST_F(CheckPairs, TickingOneBoxOfAPairUnticksTheOther) {
    const std::vector<std::pair<int, int>> pairs{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
    core::FrmMain& m = startAsHandler();
    openCase();
    m.Text1(30).setText("C-1");
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(std::to_string(first) + "/" + std::to_string(second));
        const int tab = caseform::columnOfCheck1(first).section->tab.number;
        onTab(tab);
        controls::CheckBox& a = m.Check1(first);
        controls::CheckBox& b = m.Check1(second);
        a.setValue(controls::vbUnchecked);
        b.setValue(controls::vbUnchecked);
        EXPECT_EQ(partnerOf(first), second);
        EXPECT_EQ(partnerOf(second), first);

        user.click(a);
        EXPECT_EQ(std::make_pair(a.value(), b.value()), std::make_pair(1, 0));
        user.click(b);
        EXPECT_EQ(std::make_pair(a.value(), b.value()), std::make_pair(0, 1));
        user.click(a);
        EXPECT_EQ(std::make_pair(a.value(), b.value()), std::make_pair(1, 0));
        // Unticking leaves both unticked.
        user.click(a);
        EXPECT_EQ(std::make_pair(a.value(), b.value()), std::make_pair(0, 0));
        // The program's own assignment works the same way.
        b.setValue(controls::vbChecked);
        a.setValue(controls::vbChecked);
        EXPECT_EQ(std::make_pair(a.value(), b.value()), std::make_pair(1, 0));
        // No other check box moved.
        for (int i = 0; i <= 11; ++i) {
            if (i != first && i != second) {
                EXPECT_EQ(m.Check1(i).value(), 0) << i;
            }
        }
        a.setValue(controls::vbUnchecked);
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(CheckPairs, NotArrestedChoosesNotApplicableAndEmptiesTheCitation) {
    core::FrmMain& m = startAsHandler();
    openCase();
    core::FrmMain& s = onTab(2); // one suspect row: "Up&date" can be pressed
    ASSERT_TRUE(s.CmdRecords(1).enabled());
    user.pick(m.Combo1(7), "Baker");
    user.pick(m.Combo1(8), "2925.03");
    user.click(m.Text1(30));
    user.type("CIT-77");
    user.click(m.Check1(8));
    ASSERT_EQ(m.Check1(8).value(), 1);

    // "arrested" touches nothing else.
    EXPECT_EQ(m.Combo1(7).text(), "Baker");
    EXPECT_EQ(m.Text1(30).text(), "CIT-77");

    user.click(m.Check1(9));
    EXPECT_EQ(m.Check1(9).value(), 1);
    EXPECT_EQ(m.Check1(8).value(), 0);
    EXPECT_EQ(m.Combo1(7).text(), kNotApplicable);
    EXPECT_EQ(m.Text1(27).text(), "1") << "the system officer's ID";
    EXPECT_EQ(m.Combo1(8).text(), kNotApplicable);
    EXPECT_EQ(m.Combo1(9).text(), kNotApplicable) << "the violation follows the statute code";
    EXPECT_EQ(m.Text1(28).text(), "1");
    EXPECT_EQ(m.Text1(29).text(), "1");
    EXPECT_EQ(m.Text1(30).text(), "");
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(CheckPairs, WithoutANotApplicableEntryTheCombosKeepTheirChoice) {
    sql("DELETE FROM TblOfficer WHERE [Officer Name] = 'N / A'");
    addOfficer("Carter", std::string("cart")); // two officers still, so no wizard speaks
    sql("DELETE FROM TblViolations WHERE [Statute Code] = 'N / A'");
    core::FrmMain& m = startAsHandler();
    openCase();
    onTab(2);
    user.pick(m.Combo1(7), "Baker");
    user.pick(m.Combo1(8), "2925.03");
    m.Text1(30).setText("CIT-77");
    m.Check1(8).setValue(controls::vbChecked);
    user.click(m.Check1(9));
    EXPECT_EQ(m.Combo1(7).text(), "Baker");
    EXPECT_EQ(m.Combo1(8).text(), "2925.03");
    EXPECT_EQ(m.Text1(30).text(), "");
    EXPECT_EQ(m.Check1(8).value(), 0);
    EXPECT_TRUE(fx.host.messages().empty());
}

// Enter in a check box or a list moves on exactly as Tab does, and leaves the tick as it was.
TEST_F(CheckPairs, EnterInACheckBoxOrAListMovesOnAsTab) {
    core::FrmMain& m = startAsHandler();
    openCase();
    const std::vector<std::pair<int, controls::Control*>> cases{
        {0, &m.Check1(0)}, {0, &m.Check1(5)}, {0, &m.List1(1)},  {0, &m.List1(0)},
        {3, &m.List1(2)},  {3, &m.List1(8)},  {2, &m.Check1(9)}, {6, &m.Check1(10)},
    };
    m.Text1(2).setText("0600");
    m.Text1(3).setText("0700");
    for (const auto& [tab, control] : cases) {
        SCOPED_TRACE(label(control));
        onTab(tab);
        user.focus(*control);
        ASSERT_EQ(focused(), control);
        user.pressTab();
        controls::Control* next = focused();
        ASSERT_NE(next, control);
        user.focus(*control);
        const int value = control->kind() == controls::ControlKind::CheckBox
                              ? static_cast<controls::CheckBox*>(control)->value()
                              : -1;
        user.pressEnter();
        EXPECT_EQ(focused(), next);
        if (value >= 0) {
            EXPECT_EQ(static_cast<controls::CheckBox*>(control)->value(), value);
        }
    }
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(m.List1(i).selCount(), 0) << i;
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
