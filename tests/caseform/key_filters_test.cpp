// The text boxes' key filters as a person types and pastes: each class of box takes its own
// characters and nothing else, a paste puts in exactly what typing the same text would, no box
// holds more than its column (a time or a year never more than four characters), Enter moves on,
// starts a new line or checks the year, and nothing is taken on a section tab before "&Add".
#include "input_rules_fixture.h"

#include "caseform/box_classes.h"
#include "caseform/lookup_combos.h"
#include "caseform/text_checks.h"
#include "platform/controls/utf8.h"

#include <map>
#include <set>

namespace caseform::testing {
namespace {

class KeyFilters : public InputRulesFixture {
protected:
    // Clicks into a box of the case form, on its tab.
    controls::TextBox& into(int box) {
        core::FrmMain& m = onTab(tabOfBox(box));
        user.click(m.Text1(box));
        EXPECT_EQ(focused(), &m.Text1(box));
        return m.Text1(box);
    }
    // Leaves the box holding what passes its leave check, so that leaving it asks nothing.
    void clearForLeaving(int box) {
        const BoxClass c = boxClassOf(box);
        main().Text1(box).setText(c == BoxClass::Time ? "0600" : box == 0 ? kCaseNumber : "");
    }
    // The same for the box that has the focus, if a box has it.
    void clearFocusedForLeaving() {
        controls::Control* c = focused();
        if (c != nullptr && c->name() == "Text1")
            clearForLeaving(c->index());
    }
};

TEST_F(KeyFilters, EachBoxHasTheClassOfItsColumn) {
    const std::map<int, BoxClass> expected{
        {2, BoxClass::Time},         {3, BoxClass::Time},
        {10, BoxClass::ZipCode},     {11, BoxClass::Year},
        {18, BoxClass::Year},        {32, BoxClass::DrugQuantity},
        {35, BoxClass::LongText},    {37, BoxClass::ParaphernaliaQuantity},
        {39, BoxClass::LongText},    {41, BoxClass::WholeNumber},
        {42, BoxClass::Money},       {43, BoxClass::LongText},
        {45, BoxClass::WholeNumber}, {46, BoxClass::Money},
        {47, BoxClass::LongText},    {54, BoxClass::WholeNumber},
    };
    for (int i = 0; i <= 59; ++i) {
        const auto it = expected.find(i);
        EXPECT_EQ(boxClassOf(i), it == expected.end() ? BoxClass::Free : it->second) << i;
    }
}

// Typed, then pasted into the emptied box: both give the expected text, without a message.
TEST_F(KeyFilters, EachClassTakesItsCharactersTypedAndPasted) {
    struct Case {
        int box;
        std::string typed;
        std::string expected;
        std::string pasted = {}; // when it differs from the typed text
    };
    const std::string x40(40, 'x');
    const std::vector<Case> cases{
        // Every key, within the column's length.
        {0, "a'b\"c%d_e*f", "a'b\"c%d_e*f"},
        {0, x40, std::string(15, 'x')},
        {4,
         "\xC3\x9C"
         "ber Stra\xC3\x9F"
         "e",
         "\xC3\x9C"
         "ber Stra\xC3\x9F"
         "e"},
        {0,
         "a\x01"
         "b\x07"
         "c",
         "abc",
         "a\x01"
         "b\tc\x7F"},
        {59, "it's 100% *done*_", "it's 100% *done*_"},
        {47, "it's 100% *done*_", "it's 100% *done*_"},
        // Digits only, four at most.
        {2, "12ab:34", "1234"},
        {3, "12345", "1234"},
        {11, "1999x", "1999"},
        {18, "-20221", "2022"},
        // Digits and the minus sign.
        {10, "43215-12ab", "43215-12"},
        // Digits.
        {41, "1.5-2a3", "1523"},
        {45, "x7", "7"},
        {54, "180 lbs", "180"},
        // Money: digits and one point, two digits after it at most.
        {42, "1,000.50$", "1000.50"},
        {42, "12.505", "12.50"},
        {46, "1.2.3", "1.23"},
        {46, ".5", ".5"},
        {37, "2.5", "25"},
        // Digits and the point.
        {32, "2.5kg", "2.5"},
    };
    startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE("Text1(" + std::to_string(c.box) + ") " + c.typed);
        controls::TextBox& box = into(c.box);
        box.setText("");
        user.type(c.typed);
        EXPECT_EQ(box.text(), c.expected) << "typed";
        box.setText("");
        user.paste(c.pasted.empty() ? c.typed : c.pasted);
        EXPECT_EQ(box.text(), c.expected) << "pasted";
        clearForLeaving(c.box);
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// Every box a person can type into, typed and pasted with what a person should not type: quotes,
// percent signs, underscores, asterisks, control characters, letters beyond ASCII, and far more
// than any column holds. Each takes what its class allows, never more than its column holds, a
// paste exactly what typing does, and nothing asks anything.
TEST_F(KeyFilters, BadInputInEveryBoxEndsAsWhatTheBoxMayHold) {
    std::string bad;
    while (controls::utf8::length(bad) < 130)
        bad += "O'Brien \"x\" 100% _u_ *s* \x01\x1B\x7F \xC3\xA9\xC3\xBC \xE6\xBC\xA2 -3.5 ";
    const std::set<int> digits{2, 3, 11, 18, 37, 41, 45, 54};
    const std::set<int> money{42, 46};
    const auto allowed = [&](int box, int cp) {
        if (cp < 32 || cp == 127)
            return false;
        if (digits.count(box))
            return cp >= '0' && cp <= '9';
        if (box == 10)
            return (cp >= '0' && cp <= '9') || cp == '-';
        if (box == 32 || money.count(box))
            return (cp >= '0' && cp <= '9') || cp == '.';
        return true;
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
    int typedInto = 0;
    for (int i = 0; i <= 59; ++i) {
        const caseform::ColumnAt at = caseform::columnOfText1(i);
        ASSERT_TRUE(at) << i;
        onTab(at.section->tab.number);
        controls::TextBox& box = m.Text1(i);
        if (!box.isUsable() || at.column->field.combo >= 0)
            continue; // under a lookup combo, or hidden: nobody types there
        SCOPED_TRACE("Text1(" + std::to_string(i) + ")");
        user.click(box);
        ASSERT_EQ(focused(), &box);
        box.setText("");
        user.type(bad);
        const std::string typed = box.text();
        box.setText("");
        user.paste(bad);
        EXPECT_EQ(box.text(), typed) << "a paste takes what typing takes";
        if (box.locked()) {
            EXPECT_EQ(typed, "");
        }
        controls::utf8::forEach(typed, [&](int cp) { EXPECT_TRUE(allowed(i, cp)) << cp; });
        if (money.count(i)) {
            const std::size_t point = typed.find('.');
            ASSERT_NE(point, std::string::npos) << typed;
            EXPECT_EQ(typed.find('.', point + 1), std::string::npos) << typed;
            EXPECT_LE(typed.size() - point - 1, 2u) << typed;
        }
        dao::Recordset table = db.openRecordset(at.section->openName, dao::dbOpenTable);
        const dao::Field column = table.fields(at.column->position);
        if (column.type() == dao::FieldType::Text) {
            EXPECT_LE(controls::utf8::length(typed), column.size()) << "the column's size";
        }
        table.close();
        EXPECT_GT(controls::utf8::length(typed) + box.locked(), 0) << "the box took something";
        ++typedInto;
        clearForLeaving(i);
    }
    db.close();
    EXPECT_EQ(typedInto, 60 - 16) << "every box but the sixteen under lookup combos";
    EXPECT_TRUE(fx.host.messages().empty());
}

// Typing four characters fills a time or year box even where its MaxLength would let in more.
TEST_F(KeyFilters, ATimeOrAYearTakesFourCharactersWhateverTheMaxLength) {
    startAsHandler();
    openCase();
    for (int i : {2, 3, 11, 18}) {
        SCOPED_TRACE(i);
        controls::TextBox& box = into(i);
        box.setMaxLength(10);
        box.setText("");
        user.type("123456");
        EXPECT_EQ(box.text(), "1234");
        // A selection is replaced: the box never holds more than four.
        user.selectText(box, 1, 2);
        user.type("98");
        EXPECT_EQ(box.text(), "1984");
        box.setText("");
        user.paste("123456");
        EXPECT_EQ(box.text(), "1234");
        clearForLeaving(i);
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// On a section tab whose case has no row there, before "&Add" is pressed, every key, Backspace
// and Enter included, is refused with "SELECT ADD MODE FIRST"; a paste shows it once; after
// "&Add" typing is free.
TEST_F(KeyFilters, NothingIsTakenBeforeAddOnATabWithoutRows) {
    core::FrmMain& m = startAsHandler();
    openCase(kOtherCanineCase); // no vehicles
    user.clickTab(m.SSTab1, 1);
    ASSERT_EQ(m.CmdRecords(0).caption(), kAddCaption);
    for (int i : {11, 16, 18, 19}) {
        SCOPED_TRACE(i);
        controls::TextBox& box = m.Text1(i);
        user.click(box);
        box.setText("12");
        box.setSelStart(2);
        for (int n = 0; n < 4; ++n)
            fx.host.expectMessage(kSelectAddModeText, kSelectAddModeTitle, controls::vbInformation);
        user.type("9");
        user.press(controls::vbKeyBack);
        user.pressEnter();
        user.paste("1999");
        fx.host.verify();
        EXPECT_EQ(box.text(), "12");
        EXPECT_EQ(focused(), &box);
        box.setText("");
    }
    pressAdd();
    user.click(m.Text1(16));
    user.type("ABC 123");
    EXPECT_EQ(m.Text1(16).text(), "ABC 123");
}

// Money typed or pasted with its cents is saved as that amount, and shown so again.
TEST_F(KeyFilters, MoneyIsSavedAsTheAmountTyped) {
    core::FrmMain& m = startAsHandler();
    openCase();
    onTab(tabOfBox(42));
    user.pick(m.Combo1(13), "Cash");
    user.typeInto(m.Text1(42), "12.50");
    user.click(m.CmdRecords(0));
    EXPECT_EQ(m.Text1(42).text(), "12.50");
    into(44);
    user.type("Scale");
    user.click(m.Text1(46));
    user.paste("7.05");
    user.click(m.CmdRecords(0));
    EXPECT_EQ(m.Text1(46).text(), "7.05");

    dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
    for (const auto& [table, amount] :
         {std::pair{"TblCurrencyInfo", 12.5}, std::pair{"TblConfiscatedInfo", 7.05}}) {
        SCOPED_TRACE(table);
        dao::Recordset rs =
            db.openRecordset("SELECT [Value] FROM " + std::string(table) + " WHERE [Report ID] = ?",
                             dao::dbOpenDynaset, {reportId});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.fields(0).value(), dao::Value{amount});
        rs.close();
    }
    db.close();
    EXPECT_TRUE(fx.host.messages().empty());
}

// Enter moves on exactly as Tab does, except in the long-text boxes, where it starts a new line
// at the caret, and in a year box holding neither four characters nor none.
TEST_F(KeyFilters, EnterMovesOnStartsANewLineOrChecksTheYear) {
    struct Case {
        int box;
        std::string text;
        enum { MovesOn, NewLine, YearRefused } does;
    };
    const std::vector<Case> cases{
        {0, kCaseNumber, Case::MovesOn}, {1, "", Case::MovesOn},        {2, "0600", Case::MovesOn},
        {10, "43215", Case::MovesOn},    {11, "1999", Case::MovesOn},   {11, "", Case::MovesOn},
        {11, "199", Case::YearRefused},  {18, "19", Case::YearRefused}, {35, "ab", Case::NewLine},
        {39, "ab", Case::NewLine},       {43, "ab", Case::NewLine},     {47, "ab", Case::NewLine},
        {59, "ab", Case::MovesOn},       {44, "Gun", Case::MovesOn},    {54, "180", Case::MovesOn},
        {23, "", Case::MovesOn},
    };
    startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE("Text1(" + std::to_string(c.box) + ") " + c.text);
        controls::TextBox& box = into(c.box);
        // Where Tab goes from the box.
        controls::Control* next = nullptr;
        if (c.does == Case::MovesOn) {
            box.setText(c.text);
            user.pressTab();
            next = focused();
            clearFocusedForLeaving();
            user.click(box);
        }
        box.setText(c.text);
        box.setSelStart(1);
        if (c.does == Case::YearRefused)
            fx.host.expectMessage(kInvalidYearText, kInvalidYearTitle, controls::vbCritical);
        user.pressEnter();
        fx.host.verify();
        switch (c.does) {
        case Case::MovesOn:
            EXPECT_NE(next, &box);
            EXPECT_EQ(focused(), next);
            EXPECT_EQ(box.text(), c.text);
            clearFocusedForLeaving();
            break;
        case Case::NewLine:
            EXPECT_EQ(focused(), &box);
            EXPECT_EQ(box.text(), "a\r\nb");
            break;
        case Case::YearRefused:
            EXPECT_EQ(focused(), &box);
            EXPECT_EQ(box.text(), c.text);
            box.setText("");
            break;
        }
        clearForLeaving(c.box);
    }
    EXPECT_EQ(fx.host.messages().size(), 2u);
}

} // namespace
} // namespace caseform::testing
