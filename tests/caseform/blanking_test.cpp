// Blanking the case form: each tab empties exactly its own inputs (the main tab every tab, and
// the case is then no longer loaded), the suspect tab keeps the suspect's identity after a Yes
// to the carry-over question, the focus goes to the tab's first input, and the "&Tables" menu
// follows the mode.
#include "case_form_fixture.h"

#include "caseform/case_form_state.h"

#include <set>
#include <utility>

namespace caseform::testing {
namespace {

struct Emptied {
    std::set<int> boxes, combos, checkBoxes, lists;
};

std::set<int> range(int first, int last) {
    std::set<int> r;
    for (int i = first; i <= last; ++i)
        r.insert(i);
    return r;
}

class Blanking : public CaseFormFixture {
protected:
    // Every input of the case form holds something: a text, a chosen entry, a tick. The boxes
    // are written after the combos, whose choices recompute the drug and paraphernalia values,
    // and the check boxes are ticked without their click handler, which would untick each
    // box's partner.
    void fillEverything() {
        core::FrmMain& m = main();
        caseform::state(program()).SearchEntryMode = true; // no guard while filling
        // The unit-of-measure combo and the case picker's list have no entries here, and a text
        // assigned to a combo keeps only what an entry completes.
        for (int i = 0; i <= 17; ++i)
            if (m.Combo1(i).listCount() > 0)
                m.Combo1(i).setListIndex(m.Combo1(i).listCount() - 1);
        for (int i = 0; i <= 59; ++i)
            m.Text1(i).setText("t" + std::to_string(i));
        const auto click = std::exchange(m.Check1.on().click, nullptr);
        for (int i = 0; i <= 11; ++i)
            m.Check1(i).setValue(controls::vbChecked);
        m.Check1.on().click = click;
        for (int i = 0; i <= 8; ++i) {
            m.List1(i).setSelected(0, true);
            m.List1(i).setListIndex(m.List1(i).listCount() - 1);
        }
        m.Text2.setText("2 of 3");
        caseform::state(program()).SearchEntryMode = false;
    }

    void expectEmptied(const Emptied& e) {
        core::FrmMain& m = main();
        for (int i = 0; i <= 59; ++i)
            EXPECT_EQ(m.Text1(i).text().empty(), e.boxes.count(i) == 1) << "Text1(" << i << ")";
        for (int i = 0; i <= 17; ++i) {
            if (m.Combo1(i).listCount() > 0) {
                EXPECT_EQ(m.Combo1(i).text().empty(), e.combos.count(i) == 1)
                    << "Combo1(" << i << ")";
            }
        }
        for (int i = 0; i <= 11; ++i)
            EXPECT_EQ(m.Check1(i).value() == controls::vbUnchecked, e.checkBoxes.count(i) == 1)
                << "Check1(" << i << ")";
        for (int i = 0; i <= 8; ++i)
            EXPECT_EQ(!m.List1(i).selected(0), e.lists.count(i) == 1) << "List1(" << i << ")";
    }
};

TEST_F(Blanking, EachTabEmptiesExactlyItsOwnInputs) {
    struct Case {
        int tab;
        int suspectAnswer;
        Emptied emptied;
        std::string focus;
    };
    const std::vector<Case> cases{
        {1, 0, {range(11, 19), range(1, 5), {}, {}}, "Text1(11)"},
        {2, kAnswerNo, {range(20, 30), range(6, 9), range(6, 9), {}}, "Text1(20)"},
        {2, kAnswerYes, {range(27, 30), range(7, 9), {}, {}}, "Combo1(7)"},
        {3, 0, {{}, {}, {}, range(2, 8)}, "List1(2)"},
        {4, 0, {range(31, 35), {10, 11}, {}, {}}, "Combo1(10)"},
        {5, 0, {{47}, {}, {}, {}}, "Text1(47)"},
        {6, 0, {range(48, 59), {16, 17}, {10, 11}, {}}, "Text1(48)"},
        {7, 0, {range(36, 39), {12}, {}, {}}, "Combo1(12)"},
        {8, 0, {range(40, 43), {13}, {}, {}}, "Combo1(13)"},
        {9, 0, {range(44, 46), {}, {}, {}}, "Text1(44)"},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " answer " + std::to_string(c.suspectAnswer));
        user.clickTab(m.SSTab1, c.tab);
        ASSERT_EQ(m.SSTab1.tab(), c.tab);
        caseform::state(program()).SuspectRepeatAnswer = c.suspectAnswer;
        fillEverything();
        const int currentItem = m.List1(2).listIndex();
        Reset_Form(m);
        expectEmptied(c.emptied);
        EXPECT_EQ(label(focused()), c.focus);
        EXPECT_EQ(m.Text2.text(), "2 of 3");
        EXPECT_EQ(m.List1(2).listIndex(), currentItem); // the current item is not moved
        EXPECT_TRUE(casestore::state(program()).CaseLoaded);
        caseform::state(program()).SuspectRepeatAnswer = 0;
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(Blanking, TheMainTabEmptiesTheWholeFormAndEndsTheLoadedCase) {
    core::FrmMain& m = startAsHandler();
    openCase();
    fillEverything();
    Reset_Form(m);
    expectEmptied({range(0, 59), range(0, 17), range(0, 11), range(0, 8)});
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(m.List1(i).listIndex(), 0) << i;
    EXPECT_EQ(m.Text2.text(), "");
    EXPECT_FALSE(casestore::state(program()).CaseLoaded);
    EXPECT_EQ(label(focused()), "Text1(0)");
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(Blanking, TheSuspectTabInSearchEntryEnablesTheSearchListButton) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.clickTab(m.SSTab1, 2);
    for (bool search : {false, true}) {
        SCOPED_TRACE(search);
        m.CmdRecords(8).setEnabled(false);
        caseform::state(program()).SearchEntryMode = search;
        Reset_Form(m);
        EXPECT_EQ(m.CmdRecords(8).enabled(), search);
    }
}

// "&Tables": off with a case loaded or for a viewer; on for a handler without a case, unless a
// record is being added or search entry is on, when it stays as it was.
TEST_F(Blanking, TheTablesMenuFollowsTheMode) {
    struct Case {
        std::string name;
        bool loaded, handler;
        std::string caption0;
        bool search, before, after;
    };
    const std::vector<Case> cases{
        {"a case loaded", true, true, "&Add", false, true, false},
        {"a viewer", false, false, "&Add", false, true, false},
        {"a handler, no case", false, true, "&Add", false, false, true},
        {"adding, was off", false, true, "&Save", false, false, false},
        {"adding, was on", false, true, "&Save", false, true, true},
        {"search entry, was off", false, true, "&Add", true, false, false},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    user.clickTab(m.SSTab1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        casestore::state(program()).CaseLoaded = c.loaded;
        program().session.OfficerLoggedOn = c.handler;
        m.CmdRecords(0).setCaption(c.caption0);
        caseform::state(program()).SearchEntryMode = c.search;
        m.MnuTables.setEnabled(c.before);
        Reset_Form(m);
        EXPECT_EQ(m.MnuTables.enabled(), c.after);
    }
}

} // namespace
} // namespace caseform::testing
