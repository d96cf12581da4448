// The main window as designed: the ten tabs, every control array member on its tab page, the
// design state of each field (required, hidden, locked, multi-line, sorted), captions and
// tooltips, the record command bar, the case picker and the log-on frame.
#include "frm_main_fixture.h"

#include <algorithm>
#include <set>
#include <vector>

namespace caseform::testing {
namespace {

using controls::Control;

// Builds the inclusive run first..last, so range(0, 2) gives {0, 1, 2} and range(0, 59) gives 60
// values; first greater than last gives an empty vector.
std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back(i);
    return r;
}

// Linear search, enough for the short index lists these tests use to mark boxes that are hidden,
// locked or multi-line.
bool contains(const std::vector<int>& v, int i) {
    return std::find(v.begin(), v.end(), i) != v.end();
}

// Adds nothing to FrmMainTest: every test reads the form as constructed, with no log-on and no
// database, so what it sees is the design state.
class FrmMainDesignTest : public FrmMainTest {};

// The count is asserted first so that the caption loop never asks for a tab the form lacks; the
// captions are then compared one tab at a time.
TEST_F(FrmMainDesignTest, TheCaseFormHasTenTabsInOrderWithTheMainTabCurrent) {
    const std::vector<std::string> expected = {
        "Main",      "Vehicle",        "Suspect",       "Conditions", "Drugs",
        "Narrative", "Missing Person", "Paraphernalia", "Currency",   "Confiscation"};
    ASSERT_EQ(form.SSTab1.tabs(), 10);
    for (int tab = 0; tab < 10; ++tab)
        EXPECT_EQ(form.SSTab1.tabCaption(tab), expected[static_cast<std::size_t>(tab)]) << tab;
    EXPECT_EQ(form.SSTab1.tab(), 0);
    EXPECT_FALSE(form.SSTab1.visible()) << "hidden until a viewer or handler logs on";
    EXPECT_FALSE(form.SSTab1.tabStop());
}

// indexes() is compared as a whole vector, so order and gaps both count: Label1 has 0 to 59 and
// then 200 to 202, 63 members, which the total in the placement test relies on.
TEST_F(FrmMainDesignTest, EveryArrayMemberExistsUnderItsIndexes) {
    EXPECT_EQ(form.Text1.indexes(), range(0, 59));
    std::vector<int> labels = range(0, 59);
    labels.insert(labels.end(), {200, 201, 202});
    EXPECT_EQ(form.Label1.indexes(), labels);
    EXPECT_EQ(form.Check1.indexes(), range(0, 11));
    EXPECT_EQ(form.Combo1.indexes(), range(0, 17));
    EXPECT_EQ(form.List1.indexes(), range(0, 8));
    EXPECT_EQ(form.Frame2.indexes(), range(0, 6));
    EXPECT_EQ(form.Line1.indexes(), range(0, 2));
    EXPECT_EQ(form.CmdRecords.indexes(), range(0, 8));
    EXPECT_EQ(form.Command2.indexes(), range(0, 1));
    EXPECT_EQ(form.Label2.indexes(), range(0, 2));
}

// Each row of the table is one tab page with the indexes of each kind placed on it; every Text1
// index also brings the Label1 of the same index, so the captions need no listing of their own.
TEST_F(FrmMainDesignTest, EveryFieldLiesOnItsTabPage) {
    struct Case {
        int tab;
        std::vector<int> text1; // each with its caption Label1 of the same index
        std::vector<int> check1, combo1, list1, label1;
    };
    // The Missing Person page holds Text1 48 to 59, twelve boxes, kept apart so that its table row
    // stays short.
    std::vector<int> missing = range(48, 59);
    const std::vector<Case> cases = {
        {0, range(0, 10), range(0, 5), {14}, {0, 1}, {200, 201, 202}},
        {1, range(11, 19), {}, range(1, 5), {}, {}},
        {2, range(20, 30), range(6, 9), range(6, 9), {}, {}},
        {3, {}, {}, {}, {}, {}},
        {4, range(31, 35), {}, {10, 11}, {}, {}},
        {5, {47}, {}, {}, {}, {}},
        {6, missing, {10, 11}, {16, 17}, {}, {}},
        {7, range(36, 39), {}, {12}, {}, {}},
        {8, range(40, 43), {}, {13}, {}, {}},
        {9, range(44, 46), {}, {}, {}, {}},
    };
    // Keyed by label text such as "Text1(23)": a member listed twice is counted once, so a
    // duplicate leaves the final total short instead of hiding a member that was never listed.
    std::set<std::string> seen;
    // The container must be SSTab1 itself, not a frame on it, and containerTab names the page;
    // each control that passes is recorded in seen.
    auto onPage = [&](const Control& c, int tab) {
        EXPECT_EQ(c.container(), &form.SSTab1) << label(c);
        EXPECT_EQ(c.containerTab(), tab) << label(c);
        seen.insert(label(c));
    };
    for (const Case& c : cases) {
        for (int i : c.text1) {
            onPage(form.Text1(i), c.tab);
            onPage(form.Label1(i), c.tab);
        }
        for (int i : c.check1)
            onPage(form.Check1(i), c.tab);
        for (int i : c.combo1)
            onPage(form.Combo1(i), c.tab);
        for (int i : c.list1)
            onPage(form.List1(i), c.tab);
        for (int i : c.label1)
            onPage(form.Label1(i), c.tab);
    }
    // The three rules of the Main tab sit on page 0 like the other controls there.
    for (int i = 0; i <= 2; ++i)
        onPage(form.Line1(i), 0);
    // Conditions: each list in its frame on the Conditions page.
    const std::vector<std::string> frames = {
        "Area Type", "General Conditions", "Wind Direction", "Lighting Conditions", "Temperature",
        "Terrain",   "Wind Type"};
    // Frame2(i) holds List1(i + 2), because List1 0 and 1 lie on the Main page. The list's
    // container is the frame, not SSTab1, so it is only recorded in seen and not passed to onPage.
    for (int i = 0; i <= 6; ++i) {
        onPage(form.Frame2(i), 3);
        EXPECT_EQ(form.Frame2(i).caption(), frames[static_cast<std::size_t>(i)]);
        EXPECT_EQ(form.List1(i + 2).container(), &form.Frame2(i)) << i;
        seen.insert(label(form.List1(i + 2)));
    }
    // 60 Text1 + 63 Label1 + 12 Check1 + 16 Combo1 + 9 List1 + 7 Frame2 + 3 Line1 = 170. Only 16
    // of the 18 combos count, because Combo1 0 and 15 lie in frames outside the tabs.
    EXPECT_EQ(seen.size(), 60u + 63u + 12u + 16u + 9u + 7u + 3u) << "every member placed once";
    // Frames 0 to 3 down the left half, 4 to 6 down the right half.
    for (int i = 0; i <= 6; ++i) {
        // The bool is compared with left, so frames 0 to 3 must end at or before half the tab
        // width and frames 4 to 6 must reach past it.
        const bool left = i < 4;
        EXPECT_EQ(form.Frame2(i).left() + form.Frame2(i).width() <= form.SSTab1.width() / 2, left)
            << i;
        // Frames 0 and 4 head their columns, so each other frame is only compared with the frame
        // just above it in the same column.
        if (i != 0 && i != 4) {
            EXPECT_GT(form.Frame2(i).top(), form.Frame2(i - 1).top()) << i;
        }
    }
}

// Controls fall into three groups: those in the log-on frame Frame1, those in the case picker
// FraCaseNo, and those on the form itself, whose container() is nullptr.
TEST_F(FrmMainDesignTest, ControlsOutsideTheTabsLieOnTheFormOrInTheirFrame) {
    for (Control* c :
         std::vector<Control*>{&form.Combo2, &form.Combo1(0), &form.TxtPassword, &form.Command1,
                               &form.Label2(0), &form.Label2(1), &form.Label2(2)})
        EXPECT_EQ(c->container(), &form.Frame1) << label(*c);
    for (Control* c : std::vector<Control*>{&form.Combo1(15), &form.Command2(0), &form.Command2(1)})
        EXPECT_EQ(c->container(), &form.FraCaseNo) << label(*c);
    std::vector<Control*> onForm = {&form.SSTab1,    &form.Text2,     &form.List2, &form.List3,
                                    &form.Calendar1, &form.FraCaseNo, &form.Frame1};
    for (int i = 0; i <= 8; ++i)
        onForm.push_back(&form.CmdRecords(i));
    for (Control* c : onForm)
        EXPECT_EQ(c->container(), nullptr) << label(*c);
}

// The rectangle of a control in its container.
struct Box {
    // Left, top, right and bottom edges, in the units of the container.
    float l, t, r, b;
};
// The right and bottom edges come from left + width and top + height.
Box boxOf(const Control& c) {
    return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}
// Strict comparisons, so boxes that only share an edge do not count as overlapping: a.r == b.l ==
// 1000 gives false.
bool overlap(const Box& a, const Box& b) {
    return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
}

// Text1(47), the narrative, is skipped in the loop because its caption lies inside its box; it is
// checked on its own after the loop.
TEST_F(FrmMainDesignTest, EachCaptionStandsLeftOfItsBoxOnTheSameRow) {
    for (int k = 0; k <= 59; ++k) {
        if (k == 47)
            continue;
        const Box label = boxOf(form.Label1(k));
        const Box box = boxOf(form.Text1(k));
        EXPECT_LE(label.r, box.l) << k;
        // The caption's top and bottom must both fall within the box's rows, so a caption taller
        // than its box fails.
        EXPECT_TRUE(label.t >= box.t && label.b <= box.b) << k;
        EXPECT_EQ(form.Label1(k).alignment(), controls::vbRightJustify) << k;
    }
    // The narrative's caption lies behind its box.
    const Box label = boxOf(form.Label1(47));
    const Box box = boxOf(form.Text1(47));
    // The label must lie wholly inside the narrative box, and its lower zValue puts it behind the
    // box.
    EXPECT_TRUE(label.l >= box.l && label.r <= box.r && label.t >= box.t && label.b <= box.b);
    EXPECT_LT(form.Label1(47).zValue(), form.Text1(47).zValue());
    // With a tab width of 10000 the box must be wider than 9000.
    EXPECT_GT(box.r - box.l, form.SSTab1.width() * 0.9f) << "fills nearly the whole tab";
}

// Combo 11 over Text1(33) is missing from the allowed pairs, but both are hidden by design, so the
// visible filter below leaves them out of placed anyway.
TEST_F(FrmMainDesignTest, ShownControlsOfAPageNeitherOverlapNorLeaveIt) {
    // Pairs that lie on one another by design: each lookup combo over its ID box.
    std::set<std::pair<const Control*, const Control*>> allowed;
    const std::vector<std::pair<int, int>> pairs = {
        {1, 12}, {2, 13},  {3, 14},  {4, 15},  {5, 17}, {6, 25},  {7, 27}, {8, 28},
        {9, 29}, {10, 31}, {12, 36}, {13, 40}, {14, 9}, {16, 55}, {17, 56}};
    for (auto [combo, box] : pairs) {
        allowed.insert({&form.Combo1(combo), &form.Text1(box)});
        // Both orders are inserted because the pair check below orders a and b by pointer address,
        // which the test cannot know in advance.
        allowed.insert({&form.Text1(box), &form.Combo1(combo)});
    }
    // The narrative's caption lies behind its box on purpose, so that pair may overlap too.
    allowed.insert({&form.Label1(47), &form.Text1(47)});
    allowed.insert({&form.Text1(47), &form.Label1(47)});
    // Only controls inside a tab page or frame that are visible are kept, and lines are left out,
    // since a rule may cross other controls.
    std::vector<Control*> placed;
    for (Control* c : form.controls())
        if (c->container() != nullptr && c->visible() && c->kind() != controls::ControlKind::Line)
            placed.push_back(c);
    for (Control* a : placed) {
        const Box in = boxOf(*a);
        const Control& box = *a->container();
        // On SSTab1 a control must begin at least 840 down, while a frame's contents may start at
        // 0.
        const float header = &box == &form.SSTab1 ? 840.0f : 0.0f;
        EXPECT_TRUE(in.l >= 0 && in.t >= header && in.r <= box.width() && in.b <= box.height())
            << label(*a) << " leaves " << label(box);
        for (Control* b : placed) {
            // a < b checks each unordered pair once. A pair is only compared when both controls
            // share a container and, for SSTab1, the same page, because controls on different
            // pages never show together.
            if (a < b && a->container() == b->container() &&
                a->containerTab() == b->containerTab() && !allowed.count({a, b})) {
                EXPECT_FALSE(overlap(boxOf(*a), boxOf(*b))) << label(*a) << " " << label(*b);
            }
        }
    }
}

// Unlike the overlap list, this one includes combo 11 over Text1(33): the geometry rule holds even
// for the hidden pair.
TEST_F(FrmMainDesignTest, LookupCombosLieOverTheirIdBoxes) {
    const std::vector<std::pair<int, int>> pairs = {
        {1, 12}, {2, 13},  {3, 14},  {4, 15},  {5, 17},  {6, 25}, {7, 27},  {8, 28},
        {9, 29}, {10, 31}, {11, 33}, {12, 36}, {13, 40}, {14, 9}, {16, 55}, {17, 56}};
    for (auto [combo, box] : pairs) {
        const Control& c = form.Combo1(combo);
        const Control& b = form.Text1(box);
        EXPECT_EQ(c.containerTab(), b.containerTab()) << combo;
        EXPECT_EQ(c.left(), b.left()) << combo;
        EXPECT_EQ(c.top(), b.top()) << combo;
        EXPECT_EQ(c.width(), b.width()) << combo;
        // Equal left, top and width with the combo in front means the ID box under it cannot be
        // seen, which is why its tooltip must be empty.
        EXPECT_GT(c.zValue(), b.zValue()) << combo << " in front of its box";
        EXPECT_TRUE(b.toolTipText().empty()) << "an ID box is never seen: " << box;
    }
}

// Each box is checked against the three lists by membership: Text1(33) is both hidden and locked,
// and only the multi-line boxes get a vertical scroll bar.
TEST_F(FrmMainDesignTest, TextBoxesCarryTheirDesignState) {
    const std::vector<int> hidden = {33};
    const std::vector<int> locked = {33, 34, 38};
    const std::vector<int> multiLine = {35, 39, 43, 47, 59};
    for (int i = 0; i <= 59; ++i) {
        const controls::TextBox& t = form.Text1(i);
        EXPECT_EQ(t.visible(), !contains(hidden, i)) << i;
        EXPECT_EQ(t.locked(), contains(locked, i)) << i;
        EXPECT_EQ(t.multiLine(), contains(multiLine, i)) << i;
        EXPECT_EQ(t.scrollBars(),
                  contains(multiLine, i) ? controls::vbVertical : controls::vbSBNone)
            << i;
        EXPECT_NE(t.backColor(), controls::kYellow) << "start-up colours the required: " << i;
        // A maxLength of 0 puts no limit on length at design time.
        EXPECT_EQ(t.maxLength(), 0) << "lengths come from the columns at start-up: " << i;
    }
    // The caption of the hidden box 33 is hidden with it, while box 34, locked but shown, keeps
    // its caption.
    EXPECT_FALSE(form.Label1(33).visible());
    EXPECT_TRUE(form.Label1(34).visible());
    EXPECT_TRUE(form.Text2.locked());
    EXPECT_FALSE(form.Text2.multiLine());
    EXPECT_FALSE(form.Text2.tabStop());
    EXPECT_EQ(form.TxtPassword.passwordChar(), "*");
}

// Every combo is sorted and takes typed text. Combo1(11) is the only hidden one, and no combo
// starts yellow.
TEST_F(FrmMainDesignTest, ListsAndCombosCarryTheirDesignState) {
    for (int i = 0; i <= 17; ++i) {
        const controls::ComboBox& c = form.Combo1(i);
        EXPECT_TRUE(c.sorted()) << i;
        EXPECT_EQ(c.style(), controls::vbComboDropdown) << "takes typed text: " << i;
        EXPECT_EQ(c.visible(), i != 11) << i;
        EXPECT_NE(c.backColor(), controls::kYellow) << i;
    }
    EXPECT_TRUE(form.Combo2.sorted());
    for (int i = 0; i <= 8; ++i) {
        const controls::ListBox& l = form.List1(i);
        EXPECT_TRUE(l.sorted()) << i;
        EXPECT_EQ(l.style(), controls::vbListBoxCheckbox) << i;
        // Only List1 0 and 1 are yellow at design; the other seven lists are not.
        EXPECT_EQ(l.backColor() == controls::kYellow, i <= 1) << "required from design: " << i;
    }
    EXPECT_TRUE(form.List2.sorted());
    EXPECT_FALSE(form.List2.visible());
    EXPECT_TRUE(form.List3.sorted());
    EXPECT_FALSE(form.List3.visible());
    EXPECT_EQ(form.List3.backColor(), 0x00FFFF00u);
    EXPECT_FALSE(form.Calendar1.visible());
    // The calendar is parked to the right of the form's visible width; opening it moves it over
    // the tabs.
    EXPECT_GE(form.Calendar1.left(), form.scaleWidth()) << "outside the visible area";
    // The search list covers the right-hand part of the tab area.
    EXPECT_GT(form.List3.left(), form.SSTab1.left() + form.SSTab1.width() / 2);
    EXPECT_LE(form.List3.left() + form.List3.width(), form.SSTab1.left() + form.SSTab1.width());
}

// headings[n] and beside[n] line up by index: heading n must end left of its control, and Line1(n)
// must be a horizontal rule (y1 == y2) above both.
TEST_F(FrmMainDesignTest, MainTabHeadingsAreBoldUnderlinedAndCentred) {
    const std::vector<std::pair<int, std::string>> headings = {
        {200, "ACTIVITY TYPE"}, {201, "ASSISTING AGENCIES"}, {202, "ACTIVITY LOCATION"}};
    const std::vector<Control*> beside = {&form.List1(1), &form.List1(0), &form.Text1(4)};
    for (std::size_t n = 0; n < headings.size(); ++n) {
        const controls::Label& h = form.Label1(headings[n].first);
        EXPECT_EQ(h.caption(), headings[n].second);
        EXPECT_TRUE(h.font().bold && h.font().underline) << h.caption();
        EXPECT_EQ(h.alignment(), controls::vbCenter) << h.caption();
        EXPECT_LE(h.left() + h.width(), beside[n]->left()) << h.caption();
        // Each group has its rule above it.
        const controls::Line& rule = form.Line1(static_cast<int>(n));
        EXPECT_LT(rule.y1(), std::min(h.top(), beside[n]->top())) << n;
        EXPECT_EQ(rule.y1(), rule.y2()) << n;
    }
    // All Label1 captions from 0 to 59 are empty except 47, "Narrative".
    for (int k = 0; k <= 59; ++k)
        EXPECT_EQ(form.Label1(k).caption(), k == 47 ? "Narrative" : "") << k;
}

// The strings are compared exactly, so trailing spaces and doubled periods count; an empty string
// asserts that the control has no tooltip.
TEST_F(FrmMainDesignTest, ControlsCarryTheirDesignTooltips) {
    const std::vector<std::pair<Control*, std::string>> cases = {
        {&form.Text1(0), "Enter your case number here."},
        {&form.Check1(3), "Click here if the canine did NOT give an indication."},
        {&form.List1(0), "Select any agencies that you were assisting."},
        {&form.Text1(7), "Enter the legal address."},
        {&form.Combo1(14), "Select the State from this drop down list."},
        {&form.Check1(6), "Click here if suspect is a Male."},
        {&form.List1(4), "Select Wind Direction by clicking on the direction."},
        {&form.Text1(34),
         "This is a calculated field based on the drug table ( value X quantity found).  "},
        {&form.Text1(47), "Enter your narrative here."},
        {&form.Check1(11), "Click here is the missing person is a FEMALE."},
        {&form.Text1(53), "Enter the HEIGHT of the missing person (Example: 5' 8\")."},
        {&form.Text1(51), "Enter the DATE of BIRTH of the missing person or double click this "
                          "box to see a calendar to choose from.."},
        {&form.Combo1(13), "Select the type of currency found from the drop down list. "},
        {&form.Text1(42), "Enter the value of the currency found."},
        {&form.Text1(46), "Enter the VALUE of the item that was confiscated."},
        {&form.CmdRecords(7), "Click here to cancel operation. "},
        {&form.CmdRecords(8), ""},
        {&form.Combo1(15), ""},
        {&form.Combo1(11), "Select the Unit of Measure for this drug from the drop down list."},
        {&form.TxtPassword, "Enter your password here."},
    };
    for (const auto& [control, text] : cases)
        EXPECT_EQ(control->toolTipText(), text) << label(*control);
}

TEST_F(FrmMainDesignTest, RecordCommandBarStandsInOneRowBelowTheTabs) {
    const std::vector<std::pair<Control*, std::string>> leftToRight = {
        {&form.CmdRecords(0), "&Add"},
        {&form.CmdRecords(1), "Up&date"},
        {&form.CmdRecords(2), "De&lete"},
        {&form.CmdRecords(7), "&Cancel"},
        {&form.CmdRecords(8), "S&how Search List"},
        {&form.CmdRecords(3), "|<<"},
        {&form.CmdRecords(4), "<"},
        {&form.Text2, ""},
        {&form.CmdRecords(5), ">"},
        {&form.CmdRecords(6), ">>|"}};
    const float below = form.SSTab1.top() + form.SSTab1.height();
    float right = 0;
    // right holds the right edge of the control before, so each control must start at or after it.
    // This checks the left-to-right order and that no two neighbours overlap.
    for (const auto& [c, caption] : leftToRight) {
        EXPECT_GE(c->left(), right) << label(*c);
        right = c->left() + c->width();
        EXPECT_GT(c->top(), below) << label(*c);
        EXPECT_LE(c->top() + c->height(), below + 660) << "the case picker covers it";
        // Text2 is a text box, not a button, so its empty caption in the list is never compared.
        if (c != &form.Text2) {
            EXPECT_EQ(static_cast<controls::CommandButton*>(c)->caption(), caption);
        }
    }
    const float wide = form.CmdRecords(0).width();
    for (int i : {1, 2, 7})
        EXPECT_EQ(form.CmdRecords(i).width(), wide) << i;
    // If &Add is 1200 wide, "S&how Search List" must be within 1800 ± 120 and each navigation
    // button within 400 ± 60.
    EXPECT_NEAR(form.CmdRecords(8).width(), 1.5f * wide, wide * 0.1f);
    for (int i = 3; i <= 6; ++i)
        EXPECT_NEAR(form.CmdRecords(i).width(), wide / 3, wide * 0.05f) << i;
    EXPECT_EQ(form.Text2.width(), wide);
    // From design only "&Add" can be pressed; buttons 0 to 6 wait hidden for a log-on.
    for (int i = 0; i <= 8; ++i) {
        // Only index 0 starts enabled, and only 7 and 8 start visible, so &Add is enabled while
        // still hidden.
        EXPECT_EQ(form.CmdRecords(i).enabled(), i == 0) << i;
        EXPECT_EQ(form.CmdRecords(i).visible(), i >= 7) << i;
    }
    EXPECT_TRUE(form.Text2.visible()) << "start-up hides it";
}

// The geometry is exact design values in the form's units; each row gives the control, its caption
// where it has one, and left, top, width and height.
TEST_F(FrmMainDesignTest, LogOnFrameAndCasePickerAsDesigned) {
    struct Case {
        Control* control;
        std::string caption;
        float left, top, width, height;
    };
    const std::vector<Case> cases = {
        {&form.Label2(0), "Officer Name ", 540, 420, 1755, 195},
        {&form.Combo2, "", 2340, 360, 2955, 315},
        {&form.Label2(1), "Canine Name ", 600, 900, 1695, 195},
        {&form.Combo1(0), "", 2340, 840, 2955, 315},
        {&form.Label2(2), "Password ", 660, 1380, 1635, 195},
        {&form.TxtPassword, "", 2340, 1320, 2955, 315},
        {&form.Command1, "OK", 2700, 1800, 1095, 495},
        {&form.Combo1(15), "", 240, 420, 2775, 315},
        {&form.Command2(0), "OK", 3180, 360, 855, 435},
        {&form.Command2(1), "Cancel", 4140, 360, 855, 435},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->left(), c.left) << label(*c.control);
        EXPECT_EQ(c.control->top(), c.top) << label(*c.control);
        EXPECT_EQ(c.control->width(), c.width) << label(*c.control);
        EXPECT_EQ(c.control->height(), c.height) << label(*c.control);
        // Captions are compared only for labels and command buttons; the empty captions given for
        // the combos and the password box are never checked.
        if (c.control->kind() == controls::ControlKind::Label) {
            EXPECT_EQ(static_cast<controls::Label*>(c.control)->caption(), c.caption);
        }
        if (c.control->kind() == controls::ControlKind::CommandButton) {
            EXPECT_EQ(static_cast<controls::CommandButton*>(c.control)->caption(), c.caption);
        }
    }
    // The three captions are right-aligned to one edge: 540 + 1755 = 600 + 1695 = 660 + 1635 =
    // 2295, and the inputs start 45 further right at 2340.
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(form.Label2(i).left() + form.Label2(i).width(), 2295) << i;
    EXPECT_EQ(form.Frame1.caption(), "Chose a canine then log on");
    EXPECT_EQ(form.Frame1.width(), 6135);
    EXPECT_EQ(form.Frame1.height(), 2775);
    EXPECT_TRUE(form.Frame1.visible());
    EXPECT_EQ(form.FraCaseNo.caption(),
              "Select a case to update by single clicking on it then click the OK button");
    EXPECT_FALSE(form.FraCaseNo.visible());
}

TEST_F(FrmMainDesignTest, ControlsOutsideTheTabsFollowOneAnotherInTheTabSequence) {
    std::vector<Control*> order = {&form.Combo2,        &form.Combo1(0),     &form.TxtPassword,
                                   &form.Command1,      &form.Calendar1,     &form.CmdRecords(0),
                                   &form.CmdRecords(1), &form.Combo1(15),    &form.CmdRecords(2),
                                   &form.Command2(0),   &form.CmdRecords(7), &form.Command2(1)};
    for (int i = 3; i <= 6; ++i)
        order.push_back(&form.CmdRecords(i));
    order.push_back(&form.List3);
    order.push_back(&form.CmdRecords(8));
    // Strictly rising tabIndex shows the sequence, and controls from different containers
    // interleave in it, for example Combo1(15) between two record buttons.
    for (std::size_t n = 1; n < order.size(); ++n)
        EXPECT_GT(order[n]->tabIndex(), order[n - 1]->tabIndex()) << label(*order[n]);
    // Every Text1 comes before Combo2, so the tab pages' boxes all precede the log-on controls in
    // the sequence.
    for (int i = 0; i <= 59; ++i)
        EXPECT_LT(form.Text1(i).tabIndex(), form.Combo2.tabIndex()) << i;
}

} // namespace
} // namespace caseform::testing
