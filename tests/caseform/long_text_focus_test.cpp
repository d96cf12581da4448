// The long-text boxes' hold on the Tab key: while the drugs location box (or the narrative) has
// the focus, the record buttons and the tab's other inputs are no tab stops; leaving the box
// gives back exactly what entering took, so the ID box under the drug combo never becomes a tab
// stop, and a tab change made while the box had the focus gives them back too.
#include "case_form_fixture.h"

#include <map>

namespace caseform::testing {
namespace {

class LongTextFocus : public CaseFormFixture {
protected:
    std::map<std::string, bool> tabStops() {
        std::map<std::string, bool> r;
        core::FrmMain& m = main();
        for (int i = 0; i <= 59; ++i)
            r[label(&m.Text1(i))] = m.Text1(i).tabStop();
        for (int i = 0; i <= 17; ++i)
            r[label(&m.Combo1(i))] = m.Combo1(i).tabStop();
        for (int i = 0; i <= 8; ++i)
            r[label(&m.CmdRecords(i))] = m.CmdRecords(i).tabStop();
        return r;
    }
    std::vector<std::string> walk(int n) {
        std::vector<std::string> r;
        for (int i = 0; i < n; ++i) {
            user.pressTab();
            r.push_back(label(focused()));
        }
        return r;
    }
};

TEST_F(LongTextFocus, LeavingTheBoxGivesBackExactlyWhatEnteringTook) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.clickTab(m.SSTab1, 4);
    const auto before = tabStops();
    ASSERT_FALSE(before.at("Text1(31)"));

    user.click(m.Text1(35));
    auto held = tabStops();
    for (const char* c : {"CmdRecords(0)", "CmdRecords(1)", "CmdRecords(7)", "Text1(32)",
                          "Text1(34)", "Text1(35)", "Combo1(10)"})
        EXPECT_FALSE(held.at(c)) << c;
    EXPECT_EQ(held.at("CmdRecords(8)"), before.at("CmdRecords(8)"));
    EXPECT_EQ(walk(1), (std::vector<std::string>{"Text1(35)"}));

    user.click(m.Combo1(10));
    EXPECT_EQ(tabStops(), before);
    // Tab walks the drug, the quantity and the location, where the hold begins again.
    EXPECT_EQ(walk(3), (std::vector<std::string>{"Text1(32)", "Text1(35)", "Text1(35)"}));
    user.click(m.Text1(32));
    EXPECT_EQ(tabStops(), before);
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(LongTextFocus, TheNarrativeHoldsTheWholeBarAndAChangeOfTabGivesItBack) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.clickTab(m.SSTab1, 1);
    const auto before = tabStops();
    // The narrative takes the first focus of its tab, and with it the hold.
    user.clickTab(m.SSTab1, 5);
    EXPECT_EQ(label(focused()), "Text1(47)");
    for (int i = 0; i <= 8; ++i)
        EXPECT_FALSE(m.CmdRecords(i).tabStop()) << i;
    EXPECT_FALSE(m.Text1(47).tabStop());

    // The program changes the tab while the narrative has the focus: the box is not left, yet
    // the record buttons are tab stops again.
    m.SSTab1.setTab(1);
    EXPECT_EQ(label(focused()), "Text1(11)");
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(m.CmdRecords(i).tabStop(), before.at(label(&m.CmdRecords(i)))) << i;
    EXPECT_TRUE(fx.host.messages().empty());
}

// For each long-text box: entering takes the tab stops of the record buttons up to its last
// and of its tab's other visible inputs; leaving it by the mouse gives back exactly what entering
// took, with the values they had, so that no box under a lookup combo and no locked value box
// becomes a tab stop, and the box's own tab stop is what it was before.
TEST_F(LongTextFocus, EveryLongTextBoxGivesBackExactlyWhatItTook) {
    struct Case {
        int tab, box, lastButton;
        std::vector<int> boxes;
        int combo;
    };
    const std::vector<Case> cases{
        {4, 35, 7, {32, 34, 35}, 10},
        {7, 39, 7, {37, 38, 39}, 12},
        {8, 43, 7, {41, 42, 43}, 13},
        {5, 47, 8, {47}, -1},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        user.clickTab(m.SSTab1, c.tab);
        // The first input has the focus; the narrative's hold starts at once.
        if (c.box != 47) {
            const auto before = tabStops();
            user.click(m.Text1(c.box));
            const auto held = tabStops();
            for (int i = 0; i <= 8; ++i)
                EXPECT_EQ(held.at(label(&m.CmdRecords(i))),
                          i <= c.lastButton ? false : before.at(label(&m.CmdRecords(i))))
                    << i;
            for (int b : c.boxes)
                EXPECT_FALSE(held.at(label(&m.Text1(b)))) << b;
            EXPECT_FALSE(held.at(label(&m.Combo1(c.combo))));
            user.click(m.Combo1(c.combo));
            EXPECT_EQ(tabStops(), before);
        } else {
            EXPECT_EQ(label(focused()), "Text1(47)");
            for (int i = 0; i <= 8; ++i)
                EXPECT_FALSE(m.CmdRecords(i).tabStop()) << i;
            EXPECT_FALSE(m.Text1(47).tabStop());
        }
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
