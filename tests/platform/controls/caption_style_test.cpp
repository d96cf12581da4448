// What every kind of control answers in its own way through the base: Caption (438 on a kind
// without one) and the design styles, each on the kinds that take it, and the logic error for
// a style a kind does not take, with nothing applied.
#include "fixture.h"

#include <memory>

namespace controls::testing {
namespace {

// Fourteen kinds, one for each case of make below, so a loop over this table builds one control of
// every kind the switch knows.
constexpr ControlKind kAllKinds[] = {
    ControlKind::TextBox,  ControlKind::ComboBox,      ControlKind::ListBox,
    ControlKind::CheckBox, ControlKind::CommandButton, ControlKind::Label,
    ControlKind::Frame,    ControlKind::Line,          ControlKind::PictureBox,
    ControlKind::Menu,     ControlKind::TabControl,    ControlKind::Calendar,
    ControlKind::Grid,     ControlKind::CommonDialog,
};

// One control of the kind, named after it.
std::unique_ptr<Control> make(Form& form, ControlKind kind) {
    // Every case returns, so only a value outside the listed enumerators reaches the throw after
    // the switch.
    switch (kind) {
    case ControlKind::TextBox:
        return std::make_unique<TextBox>(form, "TextBox");
    case ControlKind::ComboBox:
        return std::make_unique<ComboBox>(form, "ComboBox");
    case ControlKind::ListBox:
        return std::make_unique<ListBox>(form, "ListBox");
    case ControlKind::CheckBox:
        return std::make_unique<CheckBox>(form, "CheckBox");
    case ControlKind::CommandButton:
        return std::make_unique<CommandButton>(form, "CommandButton");
    case ControlKind::Label:
        return std::make_unique<Label>(form, "Label");
    case ControlKind::Frame:
        return std::make_unique<Frame>(form, "Frame");
    case ControlKind::Line:
        return std::make_unique<Line>(form, "Line");
    case ControlKind::PictureBox:
        return std::make_unique<PictureBox>(form, "PictureBox");
    case ControlKind::Menu:
        return std::make_unique<Menu>(form, "Menu");
    case ControlKind::TabControl:
        return std::make_unique<TabControl>(form, "TabControl");
    case ControlKind::Calendar:
        return std::make_unique<Calendar>(form, "Calendar");
    case ControlKind::Grid:
        return std::make_unique<Grid>(form, "Grid");
    case ControlKind::CommonDialog:
        return std::make_unique<CommonDialog>(form, "CommonDialog");
    }
    // Reached only by a kind that no case matches; the tests draw their kinds from kAllKinds or
    // from their own tables, which hold only listed kinds.
    throw std::logic_error("no such kind");
}

// Each test gets one form named "F" on the fixture's screen; the error test below looks for "F."
// before a control's name in the message, so renaming the form changes what those checks expect.
class CaptionStyleTest : public ControlsTest {
protected:
    Form form{screen, "F"};
};

TEST_F(CaptionStyleTest, CaptionThroughTheBaseOnTheKindsThatHaveOne) {
    // The six kinds that answer Caption; every kind of kAllKinds missing here is expected to raise
    // kPropertyNotSupported instead.
    const ControlKind withCaption[] = {ControlKind::Label, ControlKind::CheckBox,
                                       ControlKind::Frame, ControlKind::CommandButton,
                                       ControlKind::Menu,  ControlKind::TabControl};
    for (ControlKind kind : withCaption) {
        std::unique_ptr<Control> c = make(form, kind);
        c->setCaption("&Save");
        // Streaming the name puts the failing kind into the message, since the loop otherwise
        // reads the same for all six.
        EXPECT_EQ(c->caption(), "&Save") << c->name();
    }
    // A tab control has no caption of its own: through the base, Caption reads and writes the
    // current tab's caption. With tab 1 current, writing "Second" changes only tab 1, while tab 0
    // keeps its default "Tab 0".
    TabControl tabs{form, "Tabs"};
    tabs.setTab(1);
    Control& base = tabs;
    base.setCaption("Second");
    EXPECT_EQ(tabs.tabCaption(1), "Second") << "the current tab's caption";
    EXPECT_EQ(tabs.tabCaption(0), "Tab 0");

    // The other eight kinds, found by skipping those in withCaption, must fail both the write and
    // the read with kPropertyNotSupported.
    for (ControlKind kind : kAllKinds) {
        if (std::find(std::begin(withCaption), std::end(withCaption), kind) !=
            std::end(withCaption))
            continue;
        std::unique_ptr<Control> c = make(form, kind);
        // The read sits in a lambda with its result cast to void, so the check looks only at the
        // error it raises.
        expectErrors({
            {c->name() + " Caption =", [&] { c->setCaption("x"); }, kPropertyNotSupported},
            {c->name() + " Caption", [&] { (void)c->caption(); }, kPropertyNotSupported},
        });
    }
}

TEST_F(CaptionStyleTest, HiddenDisabledAndNoTabStopOnEveryKind) {
    // On every kind the starting TabStop equals takesFocus, so a kind that never takes focus also
    // starts out of the tab sequence.
    for (ControlKind kind : kAllKinds) {
        std::unique_ptr<Control> c = make(form, kind);
        const bool tabStopBefore = c->tabStop();
        EXPECT_EQ(tabStopBefore, c->takesFocus()) << c->name();
        // Hidden only hides: the control stays enabled, so one style does not spill into another.
        c->applyStyle(Hidden);
        EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_TRUE(c->enabled()) << c->name();
        // Styles are bit flags and combine with |; Disabled and NoTabStop land in one call here.
        c->applyStyle(Disabled | NoTabStop);
        EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_FALSE(c->tabStop()) << c->name();
    }
}

TEST_F(CaptionStyleTest, EachStyleOnTheKindsThatTakeIt) {
    // One row per pairing of kind and style that must be accepted, with a predicate that reads
    // back the property the style sets.
    struct Case {
        ControlKind kind;
        unsigned style;
        const char* what;
        std::function<bool(Control&)> applied;
    };
    // Builds a predicate for one alignment value; it casts to Label for labels and to TextBox
    // otherwise, which matches the only two kinds the alignment rows use.
    auto alignment = [](int v) {
        return [v](Control& c) {
            if (c.kind() == ControlKind::Label)
                return static_cast<Label&>(c).alignment() == v;
            return static_cast<TextBox&>(c).alignment() == v;
        };
    };
    auto bold = [](Control& c) { return c.font().bold; };
    // ComboBox and ListBox rows share this check through the ItemsControl base.
    auto sorted = [](Control& c) { return static_cast<ItemsControl&>(c).sorted(); };
    const std::vector<Case> cases = {
        {ControlKind::TextBox, Locked, "Locked",
         [](Control& c) { return static_cast<TextBox&>(c).locked(); }},
        {ControlKind::ComboBox, Locked, "Locked",
         [](Control& c) { return static_cast<ComboBox&>(c).locked(); }},
        {ControlKind::TextBox, MultiLine, "MultiLine with a vertical scroll bar",
         [](Control& c) {
             auto& box = static_cast<TextBox&>(c);
             // MultiLine counts as applied only with a vertical scroll bar too, so the style sets
             // two properties.
             return box.multiLine() && box.scrollBars() == vbVertical;
         }},
        {ControlKind::TextBox, Password, "Password",
         [](Control& c) { return static_cast<TextBox&>(c).passwordChar() == "*"; }},
        {ControlKind::ComboBox, Sorted, "Sorted", sorted},
        {ControlKind::ListBox, Sorted, "Sorted", sorted},
        {ControlKind::ListBox, CheckBoxes, "CheckBoxes",
         [](Control& c) { return static_cast<ListBox&>(c).style() == vbListBoxCheckbox; }},
        {ControlKind::Label, RightAligned, "RightAligned", alignment(vbRightJustify)},
        {ControlKind::TextBox, RightAligned, "RightAligned", alignment(vbRightJustify)},
        {ControlKind::Label, Centred, "Centred", alignment(vbCenter)},
        {ControlKind::TextBox, Centred, "Centred", alignment(vbCenter)},
        {ControlKind::Label, Heading, "Heading",
         [](Control& c) {
             // Heading must leave a default font changed only in bold and underline, and centre
             // the label as well.
             Font boldUnderlined;
             boldUnderlined.bold = true;
             boldUnderlined.underline = true;
             return c.font() == boldUnderlined && static_cast<Label&>(c).alignment() == vbCenter;
         }},
        {ControlKind::Label, Bold, "Bold", bold},
        {ControlKind::CheckBox, Bold, "Bold", bold},
        {ControlKind::Frame, Bold, "Bold", bold},
        {ControlKind::CommandButton, Bold, "Bold", bold},
        {ControlKind::TabControl, Bold, "Bold", bold},
        {ControlKind::TextBox, Bold, "Bold", bold},
        {ControlKind::ComboBox, Bold, "Bold", bold},
        {ControlKind::ListBox, Bold, "Bold", bold},
    };
    // Each row checks three things: the predicate is false on a fresh control, true after
    // applyStyle, and the control is still visible and enabled.
    for (const Case& k : cases) {
        std::unique_ptr<Control> c = make(form, k.kind);
        const std::string what = c->name() + " " + k.what;
        EXPECT_FALSE(k.applied(*c)) << what << " holds before";
        c->applyStyle(k.style);
        EXPECT_TRUE(k.applied(*c)) << what;
        EXPECT_TRUE(c->visible() && c->enabled()) << what << " touched nothing else";
    }
}

TEST_F(CaptionStyleTest, AStyleAKindDoesNotTakeIsALogicErrorAndNothingIsApplied) {
    struct Case {
        ControlKind kind;
        unsigned style;
        const char* styleName;
    };
    const std::vector<Case> cases = {
        {ControlKind::Label, Locked, "Locked"},
        {ControlKind::CommandButton, MultiLine, "MultiLine"},
        {ControlKind::TextBox, Sorted, "Sorted"},
        {ControlKind::ComboBox, CheckBoxes, "CheckBoxes"},
        {ControlKind::ComboBox, Password, "Password"},
        {ControlKind::ListBox, Locked, "Locked"},
        {ControlKind::CheckBox, RightAligned, "RightAligned"},
        {ControlKind::Frame, Centred, "Centred"},
        {ControlKind::TextBox, Heading, "Heading"},
        {ControlKind::Line, Heading, "Heading"},
        {ControlKind::Menu, Bold, "Bold"},
        {ControlKind::PictureBox, Bold, "Bold"},
        {ControlKind::Calendar, Bold, "Bold"},
        {ControlKind::Grid, Centred, "Centred"},
        {ControlKind::CommonDialog, Sorted, "Sorted"},
        {ControlKind::TabControl, Locked, "Locked"},
    };
    for (const Case& k : cases) {
        std::unique_ptr<Control> c = make(form, k.kind);
        const std::string what = c->name() + " " + k.styleName;
        try {
            // Hidden, Disabled and Bold go in with the refused style; afterwards the control must
            // still be visible, enabled and not bold, so a refused style stops the whole call
            // before any flag is applied, including flags the kind does take.
            c->applyStyle(Hidden | Disabled | Bold | k.style);
            ADD_FAILURE() << what << ": no error";
        } catch (const std::logic_error& e) {
            const std::string message = e.what();
            // The message must name the control as form-dot-name and the refused style; for the
            // Label row that means "F.Label" and "Locked".
            EXPECT_NE(message.find("F." + c->name()), std::string::npos) << message;
            EXPECT_NE(message.find(k.styleName), std::string::npos) << message;
        }
        EXPECT_TRUE(c->visible()) << what;
        EXPECT_TRUE(c->enabled()) << what;
        EXPECT_FALSE(c->font().bold) << what;
    }

    // Two alignments in one call contradict each other: the call fails with kLogicError, and the
    // box keeps both its visibility and its left alignment.
    TextBox box{form, "Text1"};
    expectErrors({{"RightAligned and Centred at once",
                   [&] { box.applyStyle(Hidden | RightAligned | Centred); }, kLogicError}});
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.alignment(), vbLeftJustify);
}

} // namespace
} // namespace controls::testing
