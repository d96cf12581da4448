// The required-field checks the record command bar makes before a save or an update: each tab's
// range runs from its first box to its last yellow one; the first empty yellow box refuses with
// "MISSING REQUIRED FIELDS", switches off the print, search and security menus and leaves the
// focus where it was; a text of blanks counts as filled, except the CAD number, which is trimmed
// first; the main tab's lists pass with any ticked entry.
#include "input_rules_fixture.h"

#include "caseform/required_fields.h"

#include <set>

namespace caseform::testing {
namespace {

class RequiredFields : public InputRulesFixture {
protected:
    void expectRefusal() {
        fx.host.expectMessage(kMissingRequiredText, kMissingRequiredTitle, controls::vbCritical);
    }
    void menusOn() {
        for (controls::Menu* menu :
             {&main().MnuFieldReport, &main().MnuSearch, &main().MnuSecurity})
            menu->setEnabled(true);
    }
    // A value that every box takes and passes its leave check with.
    static std::string filled(int box) {
        switch (box) {
        case 0:
            return kCaseNumber;
        case 1:
            return "01/02/2020";
        case 2:
        case 3:
            return "0600";
        case 11:
        case 18:
            return "1999";
        default:
            return "1";
        }
    }
    bool menusOff() {
        return !main().MnuFieldReport.enabled() && !main().MnuSearch.enabled() &&
               !main().MnuSecurity.enabled();
    }
};

TEST_F(RequiredFields, EachTabChecksFromItsFirstBoxToItsLastYellowOne) {
    const std::vector<std::pair<std::string, std::optional<BoxRange>>> ranges{
        {"Main", BoxRange{0, 9}},
        {"Vehicle", BoxRange{11, 17}},
        {"Suspect", BoxRange{20, 29}},
        {"Conditions", std::nullopt},
        {"Drugs", BoxRange{31, 31}},
        {"Narrative", std::nullopt},
        {"Missing Person", BoxRange{48, 56}},
        {"Paraphernalia", BoxRange{36, 36}},
        {"Currency", BoxRange{40, 40}},
        {"Confiscation", BoxRange{44, 44}},
        {"MISSING PERSON", BoxRange{48, 56}},
        {"Nothing", std::nullopt},
    };
    for (const auto& [caption, range] : ranges)
        EXPECT_EQ(requiredRange(caption), range) << caption;
}

// For every tab: with every yellow box of its range filled the check passes; emptying any one
// of them refuses it with the message, the menus off and the focus unmoved. The yellow boxes
// are the ones start-up painted.
TEST_F(RequiredFields, AnyEmptyYellowBoxOfTheRangeRefuses) {
    core::FrmMain& m = startAsHandler();
    openCase();
    std::set<int> yellowSeen;
    for (int tab = 0; tab < 10; ++tab) {
        const std::optional<BoxRange> range = requiredRange(m.SSTab1.tabCaption(tab));
        if (!range)
            continue;
        SCOPED_TRACE(m.SSTab1.tabCaption(tab));
        onTab(tab);
        controls::Control* focus = focused();
        for (int i = range->first; i <= range->last; ++i)
            m.Text1(i).setText(filled(i));
        menusOn();
        EXPECT_TRUE(Check_Required_Fields(m, range->first, range->last));
        EXPECT_FALSE(menusOff());
        for (int i = range->first; i <= range->last; ++i) {
            if (m.Text1(i).backColor() != controls::kYellow) {
                m.Text1(i).setText("");
                EXPECT_TRUE(Check_Required_Fields(m, range->first, range->last)) << i;
                m.Text1(i).setText(filled(i));
                continue;
            }
            yellowSeen.insert(i);
            m.Text1(i).setText("");
            expectRefusal();
            EXPECT_FALSE(Check_Required_Fields(m, range->first, range->last)) << i;
            fx.host.verify();
            EXPECT_TRUE(menusOff());
            EXPECT_EQ(focused(), focus) << "the focus is not moved";
            menusOn();
            m.Text1(i).setText(filled(i));
        }
    }
    EXPECT_EQ(yellowSeen, (std::set<int>{0,  1,  2,  3,  4,  9,  12, 13, 14, 15, 17, 20, 21,
                                         25, 27, 28, 29, 31, 36, 40, 44, 48, 49, 55, 56}));
}

// Only the first empty box is reported, once; the menus stay off until something enables them.
TEST_F(RequiredFields, OnlyTheFirstMissingBoxIsReported) {
    core::FrmMain& m = startAsHandler();
    openCase();
    for (int i = 0; i <= 9; ++i)
        m.Text1(i).setText("");
    expectRefusal();
    EXPECT_FALSE(Check_Required_Fields(m, 0, 9));
    fx.host.verify();
    EXPECT_EQ(fx.host.messages().size(), 1u);
    EXPECT_TRUE(menusOff());
    m.Text1(0).setText(kCaseNumber);
    for (int i = 1; i <= 9; ++i)
        m.Text1(i).setText("1");
    EXPECT_TRUE(Check_Required_Fields(m, 0, 9));
    EXPECT_TRUE(menusOff()) << "a passing check enables nothing";
    EXPECT_TRUE(Check_Required_Fields(m, 5, 4)) << "an empty range passes";
}

// Blanks fill a yellow box, except the CAD number: it is trimmed before the check (and so
// before it is stored), and one of blanks only is missing.
TEST_F(RequiredFields, BlanksCountAsFilledExceptInTheCadNumber) {
    core::FrmMain& m = startAsHandler();
    for (int i = 1; i <= 9; ++i)
        m.Text1(i).setText("   ");
    struct Case {
        std::string cad;
        bool passes;
        std::string after;
    };
    const std::vector<Case> cases{
        {"   ", false, ""},   {"", false, ""},      {"  C-9 ", true, "C-9"},
        {"C 9", true, "C 9"}, {"C-9", true, "C-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.cad + "\"");
        user.click(m.Text1(0));
        m.Text1(0).setText("");
        user.type(c.cad);
        if (!c.passes)
            expectRefusal();
        EXPECT_EQ(Check_Required_Fields(m, 0, 9), c.passes);
        fx.host.verify();
        EXPECT_EQ(m.Text1(0).text(), c.after);
    }
}

// A required lookup is filled only once an entry of its combo is chosen: its ID box is checked.
TEST_F(RequiredFields, ARequiredLookupWithoutAChosenEntryIsMissing) {
    core::FrmMain& m = startAsHandler();
    m.Text1(0).setText(kCaseNumber);
    for (int i = 1; i <= 8; ++i)
        m.Text1(i).setText("1");
    user.click(m.Combo1(14));
    user.type("Oh");
    EXPECT_EQ(m.Text1(9).text(), std::to_string(ohio));
    EXPECT_TRUE(Check_Required_Fields(m, 0, 9));
    user.type("x"); // no entry any more
    EXPECT_EQ(m.Text1(9).text(), "");
    expectRefusal();
    EXPECT_FALSE(Check_Required_Fields(m, 0, 9));
}

TEST_F(RequiredFields, AListPassesWithAnyTickedEntry) {
    core::FrmMain& m = startAsHandler();
    controls::ListBox& agencies = m.List1(0);
    ASSERT_GE(agencies.listCount(), 1);
    EXPECT_FALSE(Check_ListBox(m, 0));
    user.tick(agencies, agencies.listCount() - 1, true);
    EXPECT_TRUE(Check_ListBox(m, 0)) << "the last entry alone";
    EXPECT_EQ(agencies.selCount(), 1) << "the check changes nothing";
    user.tick(agencies, agencies.listCount() - 1, false);
    EXPECT_FALSE(Check_ListBox(m, 0));
    m.List1(1).clear();
    EXPECT_FALSE(Check_ListBox(m, 1)) << "a list without entries";
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
