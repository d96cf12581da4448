// The text boxes' checks on leaving, as a person types a value and moves on with Tab: times of
// four digits from 0000 to 2359, years of four characters, dates recognised month first and
// written "mm/dd/yyyy"; a refused value is emptied with its message and the focus goes on where
// it was sent. A date box is known by its caption when it is left, and is not checked while
// the calendar is shown.
#include "input_rules_fixture.h"

#include "caseform/text_checks.h"

namespace caseform::testing {
namespace {

struct Outcome {
    std::string text;  // what the box holds after it was left
    const char* title; // the message shown, nullptr for none
    const char* message;
};

class TextChecks : public InputRulesFixture {
protected:
    // Types `text` into the box (or, with byCode, puts it there as code would), presses Tab,
    // and checks what the box holds, the message and that the focus moved on.
    void leaveWith(int box, const std::string& text, const Outcome& o, bool byCode = false) {
        SCOPED_TRACE("Text1(" + std::to_string(box) + ") \"" + text + "\"");
        core::FrmMain& m = onTab(tabOfBox(box));
        controls::TextBox& b = m.Text1(box);
        user.click(b);
        b.setText("");
        if (byCode)
            b.setText(text);
        else
            user.type(text);
        if (o.title != nullptr)
            fx.host.expectMessage(o.message, o.title, controls::vbCritical);
        user.pressTab();
        fx.host.verify();
        EXPECT_EQ(b.text(), o.text);
        EXPECT_NE(focused(), &b) << "the focus goes where Tab sent it";
        // The next box is left holding nothing to check.
        if (focused() != nullptr && focused()->name() == "Text1")
            static_cast<controls::TextBox*>(focused())->setText(focused()->index() == 3 ? "0600"
                                                                                        : "");
    }
};

const Outcome kTimeDigits{"", kTimeDigitsTitle, kTimeDigitsText};
const Outcome kTimeValue{"", kTimeValueTitle, kTimeValueText};
const Outcome kYear{"", kInvalidYearTitle, kInvalidYearText};
const Outcome kDate{"", kInvalidDateTitle, kInvalidDateText};
Outcome kept(const std::string& text) {
    return {text, nullptr, nullptr};
}

TEST_F(TextChecks, TimesAreFourDigitsFrom0000To2359) {
    struct Case {
        std::string typed;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {"", kTimeDigits},      {"700", kTimeDigits},   {"0700", kept("0700")},
        {"0000", kept("0000")}, {"2359", kept("2359")}, {"2400", kTimeValue},
        {"1260", kTimeValue},   {"2360", kTimeValue},   {"0059", kept("0059")},
        {"9900", kTimeValue},   {"1200", kept("1200")},
    };
    startAsHandler();
    openCase();
    for (const Case& c : cases)
        for (int box : {2, 3})
            leaveWith(box, c.typed, c.outcome);
    // A longer time put there by code is refused as a shorter one is: its first and last two
    // digits alone ("12" and "45") would pass.
    leaveWith(2, "12345", kTimeDigits, true);
}

TEST_F(TextChecks, OnlyTheLengthOfAYearIsChecked) {
    struct Case {
        std::string text;
        Outcome outcome;
        bool byCode = false;
    };
    const std::vector<Case> cases{
        {"", kept("")}, {"199", kYear},         {"1999", kept("1999")}, {"0000", kept("0000")},
        {"9", kYear},   {"19999", kYear, true}, // where a box would admit five characters
    };
    startAsHandler();
    openCase();
    for (const Case& c : cases)
        for (int box : {11, 18})
            leaveWith(box, c.text, c.outcome, c.byCode);
}

TEST_F(TextChecks, DatesAreRecognisedMonthFirstAndWrittenInFull) {
    struct Case {
        std::string typed;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {"", kept("")},
        {"3/4/1999", kept("03/04/1999")},
        {"12/31/2020", kept("12/31/2020")},
        {"02/29/2000", kept("02/29/2000")}, // a leap year
        {"02/29/2004", kept("02/29/2004")},
        {"02/29/2001", kDate}, // a common year
        {"02/29/1900", kDate}, // a century that is no leap year
        {"13/01/2000", kDate},
        {"31/31/1999", kDate},
        {"00/10/2000", kDate},
        {"1/2/99", kept("01/02/1999")}, // two-digit years
        {"1/2/29", kept("01/02/2029")},
        {"1/2/30", kept("01/02/1930")},
        {"12-25-2001", kept("12/25/2001")},
        {"25.12.2001", kDate},
        {"yesterday", kDate},
        {"1/2", kDate},
    };
    startAsHandler();
    openCase();
    for (const Case& c : cases)
        leaveWith(1, c.typed, c.outcome);
    // The suspect's and the missing person's dates alike.
    for (int box : {23, 51, 57}) {
        leaveWith(box, "7/4/76", kept("07/04/1976"));
        leaveWith(box, "7/44/76", kDate);
    }
}

// The caption at the moment of leaving decides, not a list of boxes.
TEST_F(TextChecks, ADateBoxIsKnownByItsCaption) {
    core::FrmMain& m = startAsHandler();
    openCase();
    m.Label1(1).setCaption("Day");
    leaveWith(1, "garbage", kept("garbage"));
    m.Label1(30).setCaption("date of citation");
    leaveWith(30, "5/6/07", kept("05/06/2007"));
    leaveWith(30, "5/66/07", kDate);
}

TEST_F(TextChecks, WhileTheCalendarShowsADateBoxIsNotChecked) {
    core::FrmMain& m = startAsHandler();
    openCase();
    user.click(m.Text1(1));
    user.dblClick(m.Text1(1));
    ASSERT_TRUE(m.Calendar1.visible());
    user.type("4/5/");
    user.pressTab();
    EXPECT_EQ(m.Text1(1).text(), "4/5/");
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
