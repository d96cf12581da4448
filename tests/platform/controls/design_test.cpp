// Windows built from designs as data: a small window with a tab control, a frame on one of its
// pages, control arrays spread over the pages and the frame, single controls and a menu bar,
// built by applyDesign; then the form's lookup by name and index, the creation order, the
// containers, the end of the tab sequence, the menus, and the errors a wrong design meets.
#include "fixture.h"

#include <algorithm>

namespace controls::testing {
namespace {

// Members are constructed in declaration order and each registers with the form, which is why the
// creation-order test lists Tabs through MnuHelp first; the three arrays hold no members until the
// design places them.
class DesignedForm : public Form {
public:
    explicit DesignedForm(Screen& screen) : Form(screen, "FrmDesigned") {}

    TabControl Tabs{*this, "Tabs"};
    Frame Box{*this, "Box"};
    ComboBox CboKind{*this, "CboKind"};
    ListBox LstPick{*this, "LstPick"};
    CheckBox ChkDone{*this, "ChkDone"};
    CommandButton CmdOK{*this, "CmdOK"};
    CommandButton CmdCancel{*this, "CmdCancel"};
    ControlArray<TextBox> Field{*this, "Field"};
    ControlArray<Label> Caption{*this, "Caption"};
    ControlArray<Line> Rule{*this, "Rule"};
    Menu MnuFile{*this, "MnuFile"};
    Menu MnuOpen{*this, "MnuOpen"};
    Menu MnuQuit{*this, "MnuQuit"};
    Menu MnuHelp{*this, "MnuHelp"};
};

// Captions for the first two tabs only; kTabs asks for four tabs, two per row, so tabs 2 and 3
// keep their default captions.
constexpr std::string_view kTabCaptions[] = {"General", "Details"};
// Four tabs, the last two with their default captions.
constexpr TabsDesign kTabs[] = {{{"Tabs"}, 4, 2, kTabCaptions}};

// Shared references to the two containers that placements and captions use.
constexpr ControlRef kTabsRef{"Tabs"};
constexpr ControlRef kBoxRef{"Box"};

// A label lies behind its box, so it comes first; the indexes of an array may leave gaps.
constexpr Placement kPlacements[] = {
    {kTabsRef, {}, 120, 120, 6000, 4000},
    {{"Caption", 0}, {kTabsRef, 0}, 120, 600, 1200, 285},
    {{"Field", 0}, {kTabsRef, 0}, 1440, 600, 2400, 285},
    {{"Caption", 1}, {kTabsRef, 0}, 120, 960, 1200, 285},
    {{"Field", 1}, {kTabsRef, 0}, 1440, 960, 2400, 855},
    {kBoxRef, {kTabsRef, 1}, 120, 600, 5000, 2000},
    {{"Field", 7}, {kBoxRef}, 120, 240, 2400, 285},
    {{"CboKind"}, {kBoxRef}, 120, 600, 2400, 315},
    {{"Caption", 200}, {kTabsRef, 1}, 120, 2700, 5000, 285},
    {{"LstPick"}, {kTabsRef, 3}, 120, 600, 2400, 600},
    {{"ChkDone"}, {}, 120, 4200, 2000, 255},
    {{"CmdOK"}, {}, 3600, 4200, 1200, 375},
    {{"CmdCancel"}, {}, 4920, 4200, 1200, 375},
};

// Each line gives a control reference, a container with optional page, then x1, y1, x2, y2;
// Rule(0) lies on page 0 of Tabs and Rule(1) on the form itself.
constexpr LineDesign kLines[] = {
    {{"Rule", 0}, {kTabsRef, 0}, 120, 480, 5880, 480},
    {{"Rule", 1}, {}, 0, 4140, 6240, 4140},
};

// The "Tabs" entry sets the caption of the current tab, which after building is tab 0, so "First
// page" replaces "General".
constexpr TextDesign kCaptions[] = {
    {{"Caption", 0}, "Name"},  {{"Caption", 1}, "Place"}, {{"Caption", 200}, "DETAILS"},
    {kBoxRef, "Kind"},         {{"ChkDone"}, "Done"},     {{"CmdOK"}, "OK"},
    {{"CmdCancel"}, "Cancel"}, {{"Tabs"}, "First page"},
};

// Controls not named here, such as Field(1), keep an empty tool tip.
constexpr TextDesign kToolTips[] = {
    {{"Field", 0}, "Enter the name."},
    {{"CmdOK"}, "Saves the record."},
};

// The heading's own font; its style then makes it bold and underlined.
constexpr FontDesign kFonts[] = {
    {{"Caption", 200}, "Times New Roman", 12, false, true, false},
    {{"CmdOK"}, "Arial", 9.75f, true, false, false},
};

// Each range is a name with a first and last index, both inclusive, so "Caption", 0, 1
// right-aligns Caption(0) and Caption(1); -1, -1 marks a single control. Field(7) gets two styles
// joined with |.
constexpr StyleRange kStyles[] = {
    {"Caption", 0, 1, RightAligned}, {"Caption", 200, 200, Heading},
    {"Field", 1, 1, MultiLine},      {"Field", 7, 7, Locked | NoTabStop},
    {"CboKind", -1, -1, Sorted},     {"LstPick", -1, -1, Sorted | CheckBoxes},
    {"CmdCancel", -1, -1, Disabled},
};

// Only LstPick changes colour; CboKind keeps kWindowBackground.
constexpr ColorDesign kBackColors[] = {{{"LstPick"}, kYellow}};

// These three go to the end of the tab sequence in this order, after every other control.
constexpr ControlRef kLastInTabOrder[] = {{"CmdCancel"}, {"ChkDone"}, {"CmdOK"}};

// Each row gives the menu's name, its parent's name or "" for the bar, its caption and whether it
// is enabled; MnuQuit is built disabled.
constexpr MenuDesign kMenus[] = {
    {"MnuFile", "", "&File", true},
    {"MnuOpen", "MnuFile", "&Open", true},
    {"MnuQuit", "MnuFile", "E&xit", false},
    {"MnuHelp", "", "&Help", true},
};

// Each caption names its field; the frame names the combo inside it.
constexpr CaptionPair kCaptionPairs[] = {
    {{"Caption", 0}, {"Field", 0}},
    {{"Caption", 1}, {"Field", 1}},
    {kBoxRef, {"CboKind"}},
};

// Designated initializers leave every table not named empty, which the wrong-design test relies on
// when it fills only the table under test.
constexpr Design kDesign{
    .caption = "Designed window",
    .clientWidth = 6240,
    .clientHeight = 4800,
    .tabs = kTabs,
    .placements = kPlacements,
    .lines = kLines,
    .captions = kCaptions,
    .toolTips = kToolTips,
    .captionPairs = kCaptionPairs,
    .fonts = kFonts,
    .styles = kStyles,
    .backColors = kBackColors,
    .lastInTabOrder = kLastInTabOrder,
    .menus = kMenus,
};

// Compile-time checks of ControlRef: a reference without index differs from one with index 1, and
// references into one array order by index.
static_assert(ControlRef{"Field", 1} == ControlRef{"Field", 1});
static_assert(ControlRef{"Field", 1} != ControlRef{"Field"});
static_assert(ControlRef{"Field", 1} < ControlRef{"Field", 2});

// Turns controls into their references, such as "Tabs" or "Field(7)", so an order can be compared
// as strings.
std::vector<std::string> references(const std::vector<Control*>& controls) {
    std::vector<std::string> r;
    for (const Control* c : controls)
        r.push_back(c->reference());
    return r;
}

class DesignTest : public ControlsTest {
protected:
    // The form member is fully constructed before SetUp runs, so applyDesign meets a form whose
    // own members already exist and only adds array members and properties.
    void SetUp() override { applyDesign(form, kDesign); }

    DesignedForm form{screen};
};

TEST_F(DesignTest, TheFormTakesItsCaptionSizeAndTabs) {
    EXPECT_EQ(form.caption(), "Designed window");
    EXPECT_FLOAT_EQ(form.scaleWidth(), 6240);
    EXPECT_FLOAT_EQ(form.scaleHeight(), 4800);
    // Four tabs, two per row, as kTabs asks.
    EXPECT_EQ(form.Tabs.tabs(), 4);
    EXPECT_EQ(form.Tabs.tabsPerRow(), 2);
    // The captions table runs after the tabs: its caption is the current tab's.
    EXPECT_EQ(form.Tabs.tabCaption(0), "First page");
    EXPECT_EQ(form.Tabs.tabCaption(1), "Details");
    // Tab 3 got no caption from kTabs or from the captions table, so it keeps the default.
    EXPECT_EQ(form.Tabs.tabCaption(3), "Tab 3");
}

TEST_F(DesignTest, ControlsAreCreatedInTableOrderAfterTheWindowsOwn) {
    // The window's own members exist before the design; the array members follow in the order
    // of the placements, then the lines. A control created later lies in front.
    const std::vector<std::string> expected = {
        "Tabs",     "Box",      "CboKind",      "LstPick", "ChkDone",    "CmdOK",    "CmdCancel",
        "MnuFile",  "MnuOpen",  "MnuQuit",      "MnuHelp", "Caption(0)", "Field(0)", "Caption(1)",
        "Field(1)", "Field(7)", "Caption(200)", "Rule(0)", "Rule(1)",
    };
    // All eleven own members come before any array member; Field(7) sits before Caption(200)
    // because that is their placement order, whatever their indexes.
    EXPECT_EQ(references(form.controls()), expected);
    const auto& all = form.controls();
    // Z values rise with creation order, so every control lies in front of those created before
    // it.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const Control* a, const Control* b) {
        return a->zValue() < b->zValue();
    }));
    // Indexes come back ascending and keep the gaps the placements left.
    EXPECT_EQ(form.Field.indexes(), (std::vector<int>{0, 1, 7}));
}

TEST_F(DesignTest, PlacementsSetGeometryContainerAndPage) {
    struct Case {
        ControlRef control;
        const Control* container;
        // A tab of -1 means the control is on no tab page: it sits either on the form, with
        // container nullptr, or inside the frame.
        int tab;
        float left, top, width, height;
    };
    const std::vector<Case> cases = {
        {{"Tabs"}, nullptr, -1, 120, 120, 6000, 4000},
        {{"Caption", 0}, &form.Tabs, 0, 120, 600, 1200, 285},
        {{"Field", 1}, &form.Tabs, 0, 1440, 960, 2400, 855},
        {{"Box"}, &form.Tabs, 1, 120, 600, 5000, 2000},
        {{"Field", 7}, &form.Box, -1, 120, 240, 2400, 285},
        {{"CboKind"}, &form.Box, -1, 120, 600, 2400, 315},
        {{"LstPick"}, &form.Tabs, 3, 120, 600, 2400, 600},
        {{"CmdCancel"}, nullptr, -1, 4920, 4200, 1200, 375},
    };
    for (const Case& c : cases) {
        // control throws when a reference is missing, so a lost placement shows up as an error
        // here instead of a null dereference.
        const Control& x = form.control(c.control.name, c.control.index);
        const std::string what = x.reference();
        EXPECT_EQ(x.container(), c.container) << what;
        EXPECT_EQ(x.containerTab(), c.tab) << what;
        EXPECT_FLOAT_EQ(x.left(), c.left) << what;
        EXPECT_FLOAT_EQ(x.top(), c.top) << what;
        EXPECT_FLOAT_EQ(x.width(), c.width) << what;
        EXPECT_FLOAT_EQ(x.height(), c.height) << what;
    }
    // Field(7) is inside Box, and Box lies on page 1 of Tabs, so isInside follows containers up
    // through the frame.
    EXPECT_TRUE(form.Field(7).isInside(form.Tabs)) << "through the frame";

    // For a line the four numbers of kLines become its end points, while container and page follow
    // the same rules as for other controls.
    const Line& rule = form.Rule(0);
    EXPECT_EQ(rule.container(), &form.Tabs);
    EXPECT_EQ(rule.containerTab(), 0);
    EXPECT_FLOAT_EQ(rule.x1(), 120);
    EXPECT_FLOAT_EQ(rule.y2(), 480);
    EXPECT_FLOAT_EQ(rule.x2(), 5880);
    EXPECT_EQ(form.Rule(1).container(), nullptr);
    EXPECT_FLOAT_EQ(form.Rule(1).y1(), 4140);
}

TEST_F(DesignTest, CaptionsToolTipsFontsStylesAndColours) {
    EXPECT_EQ(form.Caption(0).caption(), "Name");
    EXPECT_EQ(form.Box.caption(), "Kind");
    EXPECT_EQ(form.CmdCancel.caption(), "Cancel");
    EXPECT_EQ(form.Field(0).toolTipText(), "Enter the name.");
    EXPECT_EQ(form.CmdOK.toolTipText(), "Saves the record.");
    EXPECT_EQ(form.Field(1).toolTipText(), "");

    // CmdOK takes the font of kFonts unchanged, since no style touches it.
    EXPECT_EQ(form.CmdOK.font(), (Font{"Arial", 9.75f, true, false, false}));
    // The fonts come before the styles: the heading keeps its own font, made bold, underlined.
    EXPECT_EQ(form.Caption(200).font(), (Font{"Times New Roman", 12, true, true, true}));
    // The design's flags false, true, false became true, true, true: the flag set in kFonts stays,
    // and Heading turns on bold and underline and centres the label.
    EXPECT_EQ(form.Caption(200).alignment(), vbCenter);
    EXPECT_EQ(form.Caption(0).alignment(), vbRightJustify);
    // The inclusive range 0..1 reached both captions; right alignment leaves Caption(0)'s font at
    // the default.
    EXPECT_EQ(form.Caption(1).alignment(), vbRightJustify);
    EXPECT_EQ(form.Caption(0).font(), Font{});

    EXPECT_TRUE(form.Field(1).multiLine());
    // MultiLine brings the vertical scroll bar with it.
    EXPECT_EQ(form.Field(1).scrollBars(), vbVertical);
    EXPECT_FALSE(form.Field(0).multiLine());
    EXPECT_TRUE(form.Field(7).locked());
    // NoTabStop came from the same range entry as Locked.
    EXPECT_FALSE(form.Field(7).tabStop());
    EXPECT_TRUE(form.CboKind.sorted());
    EXPECT_TRUE(form.LstPick.sorted());
    EXPECT_EQ(form.LstPick.style(), vbListBoxCheckbox);
    EXPECT_FALSE(form.CmdCancel.enabled());
    EXPECT_TRUE(form.CmdOK.enabled());

    EXPECT_EQ(form.LstPick.backColor(), kYellow);
    EXPECT_EQ(form.CboKind.backColor(), kWindowBackground);
}

TEST_F(DesignTest, TheLastControlsOfTheTabSequenceFollowAllOthersInTheirOrder) {
    // Menus and lines are not in the tab sequence; the other controls keep creation order, then
    // CmdCancel, ChkDone and CmdOK close it as kLastInTabOrder lists them.
    const std::vector<std::string> expected = {
        "Tabs",     "Box",      "CboKind",      "LstPick",   "Caption(0)", "Field(0)", "Caption(1)",
        "Field(1)", "Field(7)", "Caption(200)", "CmdCancel", "ChkDone",    "CmdOK",
    };
    EXPECT_EQ(references(form.tabOrder()), expected);
    // Each TabIndex equals the control's position, so the sequence has no gaps or repeats.
    for (std::size_t i = 0; i < form.tabOrder().size(); ++i)
        EXPECT_EQ(form.tabOrder()[i]->tabIndex(), static_cast<int>(i));
}

TEST_F(DesignTest, MenusTakeCaptionEnabledAndParent) {
    EXPECT_EQ(form.MnuFile.caption(), "&File");
    EXPECT_EQ(form.MnuQuit.caption(), "E&xit");
    EXPECT_EQ(form.MnuFile.parent(), nullptr);
    EXPECT_EQ(form.MnuHelp.parent(), nullptr);
    EXPECT_EQ(form.MnuOpen.parent(), &form.MnuFile);
    // items lists a menu's children in the order of the menus table.
    EXPECT_EQ(form.MnuFile.items(), (std::vector<Menu*>{&form.MnuOpen, &form.MnuQuit}));
    EXPECT_TRUE(form.MnuOpen.isChoosable());
    EXPECT_FALSE(form.MnuQuit.enabled());
    // A disabled item cannot be chosen.
    EXPECT_FALSE(form.MnuQuit.isChoosable());
}

TEST_F(DesignTest, ControlsAreFoundByNameAndIndex) {
    struct Case {
        std::string_view name;
        int index;
        const Control* expected;
    };
    const std::vector<Case> found = {
        {"Tabs", -1, &form.Tabs},
        {"CboKind", -1, &form.CboKind},
        {"Field", 0, &form.Field(0)},
        {"Field", 7, &form.Field(7)},
        {"Caption", 200, &form.Caption(200)},
        {"Rule", 1, &form.Rule(1)},
        {"MnuQuit", -1, &form.MnuQuit},
    };
    for (const Case& c : found) {
        // find and control take the same name and index, with -1 meaning no index.
        EXPECT_EQ(form.find(c.name, c.index), c.expected) << c.name << " " << c.index;
        EXPECT_EQ(&form.control(c.name, c.index), c.expected) << c.name << " " << c.index;
    }
    // find answers nullptr for every kind of miss: a gap, an array asked without index, an index
    // past the members, a single control asked with an index, and an unknown name.
    const std::vector<Case> missing = {
        {"Field", 2, nullptr},   {"Field", -1, nullptr},   {"Rule", 5, nullptr},
        {"CboKind", 0, nullptr}, {"Nothing", -1, nullptr}, {"Nothing", 3, nullptr},
    };
    for (const Case& c : missing)
        EXPECT_EQ(form.find(c.name, c.index), nullptr) << c.name << " " << c.index;

    // control throws instead: kControlArrayElementMissing when the array exists but the member
    // does not, kLogicError when the name is unknown or the index does not fit the kind of name.
    expectErrors({
        {"a gap in an array", [&] { form.control("Field", 2); }, kControlArrayElementMissing},
        {"past the end", [&] { form.control("Caption", 201); }, kControlArrayElementMissing},
        {"an array without index", [&] { form.control("Field"); }, kLogicError},
        {"a single control with an index", [&] { form.control("CboKind", 0); }, kLogicError},
        {"an unknown name", [&] { form.control("Nothing"); }, kLogicError},
        {"an unknown name with an index", [&] { form.control("Nothing", 3); }, kLogicError},
    });
    try {
        form.control("Nothing", 3);
    } catch (const std::logic_error& e) {
        // The message names the form and the reference as written, index included.
        EXPECT_EQ(std::string(e.what()), "FrmDesigned has no control Nothing(3)");
    }
}

TEST_F(DesignTest, ArrayMembersComeAndGoByName) {
    // A removed member is gone from find, and control reports it with error code 340.
    form.Field.remove(7);
    EXPECT_EQ(form.find("Field", 7), nullptr);
    expectErrors({{"a removed member", [&] { form.control("Field", 7); }, 340}});
    // addMember recreates the element as the array's own kind, returns the member the array now
    // holds, and appends it to the end of the control list, in front of the rest.
    Control& again = form.addMember("Field", 7);
    EXPECT_EQ(&again, &form.Field(7));
    EXPECT_EQ(form.find("Field", 7), &again);
    EXPECT_EQ(form.controls().back(), &again);
    EXPECT_EQ(again.kind(), ControlKind::TextBox);

    // An array empty of members is still known by its name.
    form.Rule.remove(0);
    form.Rule.remove(1);
    // With every member gone the array is still registered, so asking for a member still gives the
    // array's error, not the error for an unknown name.
    EXPECT_TRUE(form.hasArray("Rule"));
    expectErrors({
        {"a member of an empty array", [&] { form.control("Rule", 0); }, 340},
        {"a member created twice", [&] { form.addMember("Field", 0); }, 360},
        {"a member without index", [&] { form.addMember("Field", -1); }, 381},
        {"a member of no array", [&] { form.addMember("CboKind", 0); }, kLogicError},
        {"a second control of a name",
         [&] {
             // Constructing a control under a name already taken throws; the checks after the list
             // show the form keeps the first control and the first array.
             TextBox twin{form, "CboKind"};
         },
         kLogicError},
        {"a second array of a name",
         [&] {
             ControlArray<Label> twin{form, "Field"};
         },
         kLogicError},
    });
    EXPECT_EQ(form.find("CboKind"), &form.CboKind) << "the refused control left no trace";
    EXPECT_TRUE(form.hasArray("Field")) << "the refused array left the first one registered";

    {
        // A scoped array created with members from its extra arguments registers by name; leaving
        // the scope destroys it and removes the name and its members from the form.
        ControlArray<TextBox> passing{form, "Passing", 0, 1};
        EXPECT_TRUE(form.hasArray("Passing"));
        EXPECT_EQ(form.find("Passing", 1), &passing(1));
    }
    EXPECT_FALSE(form.hasArray("Passing"));
    EXPECT_EQ(form.find("Passing", 1), nullptr);
}

TEST_F(DesignTest, AWrongDesignFailsWithTheErrorOfItsFault) {
    const std::string_view threeCaptions[] = {"A", "B", "C"};
    // Each case builds on a fresh DesignedForm from the fixture's screen, so a failing design
    // never touches the form SetUp built.
    auto build = [&](const Design& design) {
        DesignedForm other{screen};
        applyDesign(other, design);
    };
    expectErrors({
        {"placing an unknown control",
         [&] {
             const Placement p[] = {{{"Nothing"}}};
             build({.placements = p});
         },
         kLogicError},
        {"placing a member twice",
         [&] {
             // The second placement of Field(0) fails, because the first already created the
             // member.
             const Placement p[] = {{{"Field", 0}}, {{"Field", 0}}};
             build({.placements = p});
         },
         kControlArrayElementLoaded},
        {"placing a member without index",
         [&] {
             // A reference to an array without an index cannot be placed.
             const Placement p[] = {{{"Field"}}};
             build({.placements = p});
         },
         kInvalidPropertyArrayIndex},
        {"a container the form lacks",
         [&] {
             const Placement p[] = {{{"CmdOK"}, {{"Nowhere"}}}};
             build({.placements = p});
         },
         kLogicError},
        {"a page the tab control lacks",
         [&] {
             // This design has no tabs table, and page 5 is refused as an invalid property value.
             const Placement p[] = {{{"CmdOK"}, {{"Tabs"}, 5}}};
             build({.placements = p});
         },
         kInvalidPropertyValue},
        {"a caption on a text box",
         [&] {
             // The text box is placed first, so the caption reaches an existing member and fails
             // for its kind, not for a missing member.
             const Placement p[] = {{{"Field", 0}}};
             const TextDesign t[] = {{{"Field", 0}, "Name"}};
             build({.placements = p, .captions = t});
         },
         kPropertyNotSupported},
        {"a style on a missing member",
         [&] {
             // With no placements no Field member exists, so the style range meets a missing
             // element.
             const StyleRange s[] = {{"Field", 0, 0, Locked}};
             build({.styles = s});
         },
         kControlArrayElementMissing},
        {"a style the kind lacks",
         [&] {
             const StyleRange s[] = {{"CmdOK", -1, -1, Password}};
             build({.styles = s});
         },
         kLogicError},
        {"tabs on a frame",
         [&] {
             const TabsDesign t[] = {{{"Box"}, 2, 1, {}}};
             build({.tabs = t});
         },
         kLogicError},
        {"more captions than tabs",
         [&] {
             // Three captions for two tabs is a fault in the design.
             const TabsDesign t[] = {{{"Tabs"}, 2, 1, threeCaptions}};
             build({.tabs = t});
         },
         kLogicError},
        {"a line that is a text box",
         [&] {
             const LineDesign l[] = {{{"Field", 0}}};
             build({.lines = l});
         },
         kLogicError},
        {"a font without a size",
         [&] {
             // Only a name is given, so the size keeps its default, which the design rejects.
             const FontDesign f[] = {{{"CmdOK"}, "Arial"}};
             build({.fonts = f});
         },
         kLogicError},
        {"the tab sequence naming a missing member",
         [&] {
             const ControlRef r[] = {{"Field", 3}};
             build({.lastInTabOrder = r});
         },
         kControlArrayElementMissing},
        {"a menu the form lacks",
         [&] {
             // Menu rows must name Menu members of the form, and a parent must be one of them too.
             const MenuDesign m[] = {{"MnuNothing", "", "&Nothing", true}};
             build({.menus = m});
         },
         kLogicError},
        {"a parent that is no menu",
         [&] {
             const MenuDesign m[] = {{"MnuOpen", "CmdOK", "&Open", true}};
             build({.menus = m});
         },
         kLogicError},
    });
}

TEST_F(DesignTest, EachInputIsCaptionedByItsPairUntilItsCaptionGoes) {
    // Links come from kCaptionPairs; a frame can caption the combo inside it.
    EXPECT_EQ(form.Field(0).captionedBy(), &form.Caption(0));
    EXPECT_EQ(form.Field(1).captionedBy(), &form.Caption(1));
    EXPECT_EQ(form.CboKind.captionedBy(), &form.Box);
    // Field(7) and LstPick appear in no pair.
    EXPECT_EQ(form.Field(7).captionedBy(), nullptr);
    EXPECT_EQ(form.LstPick.captionedBy(), nullptr);
    // Removing Caption(1) clears the link from Field(1) and leaves Caption(0)'s link in place.
    form.Caption.remove(1);
    EXPECT_EQ(form.Field(1).captionedBy(), nullptr);
    EXPECT_EQ(form.Field(0).captionedBy(), &form.Caption(0));
}

} // namespace
} // namespace controls::testing
