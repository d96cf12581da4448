// Control arrays, common properties, the calendar, the grid and the model's notifications to
// a view.
#include "fixture.h"

namespace controls::testing {
namespace {

using OtherControlsTest = ControlsTest;

// Member 23 is changed before member 0, and the shared change handler records them in that order.
// So one handler set through on() serves every member of the array, and each call passes the index
// of the member that changed.
TEST_F(OtherControlsTest, ControlArraysShareHandlersAndPassTheIndex) {
    Form form{screen, "FrmMain"};
    ControlArray<TextBox> text1{form, "Text1", 0, 59};
    ControlArray<Label> label1{form, "Label1", 0, 59};
    label1.addRange(200, 202);
    std::vector<int> changed;
    text1.on().change = [&](int index) { changed.push_back(index); };
    text1(23).setText("x");
    text1(0).setText("y");
    EXPECT_EQ(changed, (std::vector<int>{23, 0}));
    // Count and upper bound part ways once indexes have a gap. Members 0 to 59 plus 200, 201 and
    // 202 make 63, while the highest index is 202.
    EXPECT_EQ(label1.count(), 63);
    EXPECT_EQ(label1.uBound(), 202);
    EXPECT_EQ(label1(201).index(), 201);
    // Each call must raise the listed runtime error number. Index 60 lies in the gap of label1,
    // text1 already holds 5, and 77 was never added.
    const std::vector<FailingCall> cases = {
        {"missing member", [&] { (void)label1(60); }, 340},
        {"added twice", [&] { text1.add(5); }, 360},
        {"removed missing", [&] { text1.remove(77); }, 340},
    };
    expectErrors(cases);
    // After member 59 is removed, the arrays hold 59 and 63 members, and the form's tab order
    // counts exactly those. So removing a member also takes it out of the tab order.
    text1.remove(59);
    EXPECT_FALSE(text1.exists(59));
    EXPECT_EQ(form.tabOrder().size(), 59u + 63u);
}

TEST_F(OtherControlsTest, CommonPropertiesReadBackExactly) {
    Form form{screen, "F"};
    TextBox box{form, "Text1"};
    box.setBackColor(0xFFFF);
    // The colour reads back unchanged, equal both to kYellow and to the plain number. So nothing
    // converts it on the way.
    EXPECT_EQ(box.backColor(), kYellow);
    EXPECT_EQ(box.backColor(), 0xFFFFu);
    box.setForeColor(0xFF0000);
    EXPECT_EQ(box.foreColor(), 0xFF0000u);
    box.move(1140, 240, 3375, 495);
    // Positions are floats, so the half unit added to the left survives the round trip, and
    // setLeft leaves the height set by move alone.
    box.setLeft(box.left() + 0.5f);
    EXPECT_FLOAT_EQ(box.left(), 1140.5f);
    EXPECT_FLOAT_EQ(box.height(), 495);
    box.setFontName("Times New Roman");
    box.setFontSize(26.25f);
    box.setFontBold(true);
    // Font compares as a whole value; its last two flags were never set and stay false.
    EXPECT_EQ(box.font(), (Font{"Times New Roman", 26.25f, true, false, false}));
    box.setToolTipText("Enter your case number here.");
    box.setTag("k");
    EXPECT_EQ(box.toolTipText(), "Enter your case number here.");
    EXPECT_EQ(box.tag(), "k");
    CommandButton add{form, "CmdRecords", 0};
    add.setCaption("&Add");
    EXPECT_EQ(add.caption(), "&Add");
    EXPECT_THROW(box.setWidth(-1), runtime::Error);
    // A Line reports tab index -1 and refuses any tab index, so it never enters the tab order.
    Line rule{form, "Line1", 0};
    EXPECT_EQ(rule.tabIndex(), -1);
    EXPECT_THROW(rule.setTabIndex(0), runtime::Error);
}

TEST_F(OtherControlsTest, ZOrderAmongSiblings) {
    Form form{screen, "F"};
    TextBox idBox{form, "Text1"};
    ComboBox lookup{form, "Combo1"};
    // Position 0 puts a control in front of its sibling and position 1 behind it; position 2
    // throws.
    idBox.zOrder(0);
    EXPECT_GT(idBox.zValue(), lookup.zValue());
    lookup.zOrder(0);
    EXPECT_GT(lookup.zValue(), idBox.zValue());
    lookup.zOrder(1);
    EXPECT_LT(lookup.zValue(), idBox.zValue());
    EXPECT_THROW(lookup.zOrder(2), runtime::Error);
}

TEST_F(OtherControlsTest, CalendarDatesAreSetWholeOrKeptValid) {
    Form form{screen, "F"};
    Calendar cal{form, "Calendar1"};
    cal.setValue({2023, 1, 31});
    cal.setValue({2023, 4, 30}); // set whole: never through April 31
    EXPECT_EQ(cal.value(), (runtime::Date{2023, 4, 30}));
    // Each setter checks the whole date it would produce, so day 31 in April, month 13 and
    // February 29 of 2023 all throw. The stored date stays April 30 after each.
    const std::vector<std::function<void()>> invalid = {[&] { cal.setDay(31); },
                                                        [&] { cal.setMonth(13); },
                                                        [&] {
                                                            cal.setValue({2023, 2, 29});
                                                        }};
    for (const auto& f : invalid)
        EXPECT_THROW(f(), runtime::Error);
    EXPECT_EQ(cal.value(), (runtime::Date{2023, 4, 30}));
    // The order of the single-part setters matters. In 2024, day 29 is valid in April, and month 2
    // then gives February 29; setting the month before the day would ask for February 30 and
    // throw.
    cal.setYear(2024);
    cal.setDay(29);
    cal.setMonth(2);
    EXPECT_EQ(cal.value(), (runtime::Date{2024, 2, 29}));
}

TEST_F(OtherControlsTest, GridShapeCellsWidthsAndErrors) {
    Form form{screen, "F"};
    Grid grid{form, "MSFlexGrid1"};
    grid.setCols(3);
    grid.setRows(5);
    // The header row goes through the current cell (setRow, setCol, setText), the last row through
    // setTextMatrix; textMatrix reads the same cells either way.
    grid.setRow(0);
    for (int k = 0; k < 3; ++k) {
        grid.setCol(k);
        grid.setText("H" + std::to_string(k));
    }
    grid.setTextMatrix(4, 2, "last");
    grid.setColWidth(1, 1125);
    EXPECT_EQ(grid.textMatrix(0, 1), "H1");
    EXPECT_FLOAT_EQ(grid.colWidth(1), 1125);
    EXPECT_FLOAT_EQ(grid.colWidth(0), Grid::kDefaultColWidth);
    // Shrinking to 3 rows keeps the cells still inside the shape and drops the rest; growing back
    // to 5 rows leaves the dropped cells empty.
    grid.setRows(3);
    EXPECT_EQ(grid.textMatrix(0, 2), "H2") << "cells inside the new shape are kept";
    grid.setRows(5);
    EXPECT_EQ(grid.textMatrix(4, 2), "") << "cells outside it were dropped";
    // Bad rows and a row count of 0 raise one error number, bad columns another.
    const std::vector<FailingCall> cases = {
        {"row 5", [&] { grid.setRow(5); }, 30009},
        {"col -1", [&] { grid.setCol(-1); }, 30010},
        {"cell", [&] { (void)grid.textMatrix(0, 3); }, 30010},
        {"rows below fixed", [&] { grid.setRows(0); }, 30009},
        {"width of col 7", [&] { grid.setColWidth(7, 10); }, 30010},
    };
    expectErrors(cases);
}

// Records each notification as one line of text, with the property as its integer value and a null
// control or form as "-", so a test can compare whole sequences.
class RecordingObserver : public ModelObserver {
public:
    void controlChanged(Control& c, Property p) override {
        events.push_back(c.name() + " " + std::to_string(static_cast<int>(p)));
    }
    void formChanged(Form& f, Property p) override {
        events.push_back(f.name() + " " + std::to_string(static_cast<int>(p)));
    }
    void formShownChanged(Form& f) override { events.push_back(f.name() + " shown"); }
    void focusChanged(Control* c) override {
        events.push_back("focus " + (c ? c->name() : std::string("-")));
    }
    void activeFormChanged(Form* f) override {
        events.push_back("active " + (f ? f->name() : std::string("-")));
    }
    void controlDestroyed(Control& c) override { events.push_back(c.name() + " destroyed"); }
    std::vector<std::string> events;
};

TEST_F(OtherControlsTest, AViewIsToldOfEveryChange) {
    RecordingObserver view;
    screen.setObserver(&view);
    {
        Form form{screen, "F"};
        TextBox box{form, "Box"};
        form.show();
        // The events from building and showing the form are dropped, so that only the three
        // changes below are compared.
        view.events.clear();
        box.setText("a");
        box.setBackColor(kYellow);
        box.setVisible(false);
        // Hiding the focused box also clears the focus, and the view hears this as a null focus
        // after the Visible change.
        EXPECT_EQ(view.events, (std::vector<std::string>{
                                   "Box " + std::to_string(int(Property::Text)),
                                   "Box " + std::to_string(int(Property::Colors)),
                                   "Box " + std::to_string(int(Property::Visible)), "focus -"}));
        // Cleared again, so the first event left when the scope closes is the box's end; box is
        // declared after form, so it is destroyed first.
        view.events.clear();
    }
    EXPECT_EQ(view.events.front(), "Box destroyed");
    // The observer is detached before view goes out of scope.
    screen.setObserver(nullptr);
}

} // namespace
} // namespace controls::testing
