// The log-on frame as a person uses it: the officer combo completes typed names, cuts a prefix
// that no name continues back to what was typed, keeps only an exact name when left (and
// remembers it), and moves on with Enter; the canine combo completes and sets the current canine
// when left on an entry; Enter in the password box logs on. Anything typed is taken and refused
// plainly, never as a database error.
#include "log_on_fixture.h"

#include <functional>

namespace logon::testing {
namespace {

class LogOnFrameTest : public LogOnFixture {
protected:
    LogOnFrameTest() {
        baker = addOfficer("Baker", std::string("bark"));
        brown = addOfficer("Brown", std::string("brown"));
        rex = addCanine("Rex", baker, dao::Value{});
        rusty = addCanine("Rusty", brown, dao::Value{});
    }
    // Empties the focused combo the way a person does: all of it selected, then Delete.
    void clear(controls::ComboBox& c) {
        user.selectText(c, 0, static_cast<int>(c.text().size()));
        user.press(controls::vbKeyDelete);
    }
    std::int32_t baker = 0, brown = 0, rex = 0, rusty = 0;
};

struct Shown {
    std::string text;
    int caret;
    int entry; // the selected entry, -1 for none
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
        return os << "\"" << s.text << "\" caret " << s.caret << " entry " << s.entry;
    }
};

Shown shown(const controls::ComboBox& c) {
    return {c.text(), c.selStart(), c.listIndex()};
}

TEST_F(LogOnFrameTest, TheOfficerComboCompletesWhatIsTypedFromItsList) {
    core::FrmMain& m = start();
    controls::ComboBox& officers = m.Combo2;
    ASSERT_EQ(label(focused()), "Combo2");
    ASSERT_EQ(officers.list(0), "Baker");
    ASSERT_EQ(officers.list(1), "Brown");

    struct Step {
        std::string what;
        std::function<void()> act;
        Shown after;
    };
    const std::vector<Step> steps{
        {"b completes the first name", [&] { user.type("b"); }, {"Baker", 1, 0}},
        {"r continues the second", [&] { user.type("r"); }, {"Brown", 2, 1}},
        {"deleting everything", [&] { clear(officers); }, {"", 0, -1}},
        {"capitals take the entry's case", [&] { user.type("BR"); }, {"Brown", 2, 1}},
        {"cleared again", [&] { clear(officers); }, {"", 0, -1}},
        {"a letter no name begins with stays", [&] { user.type("x"); }, {"x", 1, -1}},
        {"cleared once more", [&] { clear(officers); }, {"", 0, -1}},
        {"b again", [&] { user.type("b"); }, {"Baker", 1, 0}},
        {"the caret moved into the name",
         [&] { user.press(controls::vbKeyRight); },
         {"Baker", 2, 0}},
        {"a letter that breaks the match cuts the rest", [&] { user.type("z"); }, {"Baz", 3, -1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(shown(officers), s.after);
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(LogOnFrameTest, LeavingTheOfficerComboKeepsOnlyAnExactName) {
    core::FrmMain& m = start();
    user.pick(m.Combo2, "Baker");
    user.pressTab();
    EXPECT_EQ(label(focused()), "Combo1(0)");
    EXPECT_EQ(m.Combo2.text(), "Baker");

    // Typed on beyond every name: emptied when left.
    user.click(m.Combo2);
    user.press(controls::vbKeyEnd);
    user.type("s");
    EXPECT_EQ(shown(m.Combo2), (Shown{"Bakers", 6, -1}));
    user.pressTab();
    EXPECT_EQ(m.Combo2.text(), "");
    EXPECT_EQ(m.Combo2.listIndex(), -1);
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(LogOnFrameTest, EnterMovesOnThroughTheFrameAndLogsOnFromThePasswordBox) {
    core::FrmMain& m = start();
    user.type("b");
    user.pressEnter();
    EXPECT_EQ(label(focused()), "Combo1(0)");
    EXPECT_EQ(m.Combo2.text(), "Baker");

    user.type("r");
    EXPECT_EQ(shown(m.Combo1(0)), (Shown{"Rex", 1, 0}));
    user.pressEnter();
    EXPECT_EQ(label(focused()), "TxtPassword");
    EXPECT_EQ(m.Combo1(0).text(), "Rex");
    EXPECT_EQ(program().session.CurrentCanineID, rex);

    // Tab leaves the password box as it always does; Enter there logs on.
    user.type("bark");
    EXPECT_EQ(m.TxtPassword.displayText(), "****");
    user.pressTab();
    EXPECT_EQ(label(focused()), "Command1");
    user.click(m.TxtPassword);
    user.pressEnter();
    EXPECT_TRUE(program().session.OfficerLoggedOn);
    EXPECT_FALSE(m.Frame1.visible());
    EXPECT_EQ(m.TxtPassword.text(), "");
    EXPECT_EQ(label(focused()), "Text1(0)");
}

TEST_F(LogOnFrameTest, TheCanineComboSetsTheCurrentCanineOnlyWhenLeftOnAnEntry) {
    core::FrmMain& m = start();
    controls::ComboBox& canines = m.Combo1(0);
    user.typeInto(canines, "ru");
    EXPECT_EQ(shown(canines), (Shown{"Rusty", 2, 1}));
    user.pressTab();
    EXPECT_EQ(program().session.CurrentCanineID, rusty);

    user.click(canines);
    user.press(controls::vbKeyHome);
    user.press(controls::vbKeyRight);
    user.type("x");
    EXPECT_EQ(shown(canines), (Shown{"Rx", 2, -1}));
    user.pressTab();
    // Emptied, the canine chosen before kept, and no message while the log-on frame shows.
    EXPECT_EQ(canines.text(), "");
    EXPECT_EQ(program().session.CurrentCanineID, rusty);
    EXPECT_TRUE(fx.host.messages().empty());
}

// Back in the canine combo by Shift+Tab, its name is selected: the canine typed replaces it,
// and the log-on goes on with that one.
TEST_F(LogOnFrameTest, ACanineTypedOverTheSelectedOneIsTheOneLoggedOnWith) {
    core::FrmMain& m = start();
    user.type("b");
    user.pressTab();
    user.type("ru");
    user.pressTab();
    ASSERT_EQ(label(focused()), "TxtPassword");
    ASSERT_EQ(m.Combo1(0).text(), "Rusty");
    user.pressShiftTab();
    EXPECT_EQ(m.Combo1(0).selLength(), 5);
    user.type("REX");
    EXPECT_EQ(m.Combo1(0).text(), "Rex");
    user.pressTab();
    user.type("bark");
    user.pressEnter();
    EXPECT_TRUE(fx.host.messages().empty());
    EXPECT_TRUE(program().session.OfficerLoggedOn);
    EXPECT_EQ(program().session.CurrentCanineID, rex);
}

TEST_F(LogOnFrameTest, AnythingTypedIsRefusedPlainly) {
    core::FrmMain& m = start();
    user.typeInto(m.Combo2, "O'Brien %_\" --");
    user.typeInto(m.Combo1(0), "'; DELETE * FROM TblCanine; --");
    user.typeInto(m.TxtPassword, "' OR '1'='1");
    EXPECT_EQ(m.Combo2.text(), "");
    EXPECT_EQ(m.Combo1(0).text(), "");
    fx.host.expectMessage("You MUST select a canine to work with.", "NO CANINE SELECTED",
                          controls::vbCritical);
    clickOK();
    EXPECT_TRUE(m.Frame1.visible());
    EXPECT_EQ(label(focused()), "Combo1(0)");

    // An officer chosen but the canine typed past every name: still the canine message.
    chooseOfficer("Baker");
    user.typeInto(m.Combo1(0), "Rexx%");
    typePassword("bark");
    fx.host.expectMessage("You MUST select a canine to work with.", "NO CANINE SELECTED",
                          controls::vbCritical);
    clickOK();
    EXPECT_FALSE(program().session.OfficerLoggedOn);

    dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
    EXPECT_EQ(db.openRecordset("TblCanine", dao::dbOpenTable).recordCount(), 2);
    db.close();
}

} // namespace
} // namespace logon::testing
