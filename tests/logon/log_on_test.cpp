// The log-on's decision table, driven the way a person logs on (choose an officer and a canine,
// type the password, press OK): for each case the mode reached, the message shown, the menus,
// the record command bar, the frame and the case form shown, the focus and the session.
// It fails closed: missing rows and passwords that hold no value never let anyone in, and the
// administrator's rights come from the access word alone, never from a stored password.
#include "log_on_fixture.h"

#include "caseform/case_form_state.h"
#include "casestore/case_store_state.h"
#include "core/program_end.h"

#include <functional>
#include <map>
#include <optional>

namespace logon::testing {
namespace {

enum class Reached { Nobody, Administrator, Viewer, Handler };

struct Message {
    std::string text, title;
    int flags;
};

const Message kNoCanine{"You MUST select a canine to work with.", "NO CANINE SELECTED",
                        controls::vbCritical};
const Message kViewerPassword{"The password that you typed is incorrect.", "INCORRECT PASSWORD",
                              controls::vbCritical};
const Message kHandlerPassword{"The password that you typed is incorrect", "INCORRECT PASSWORD",
                               controls::vbCritical};
const Message kNotHandler{"This officer is NOT a handler for this canine. You must select the "
                          "correct handler for this canine.",
                          "NOT A HANDLER", controls::vbInformation};

// The menus a person sees enabled after a log-on, by what it reached.
const std::map<Reached, std::map<std::string, bool>> kMenus{
    {Reached::Nobody,
     {{"MnuChooseCanine", true},
      {"MnuUpdateCase", false},
      {"MnuBackup", false},
      {"MnuReports", false},
      {"MnuSearch", false},
      {"MnuSecurity", false},
      {"MnuTables", false},
      {"MnuUtilities", false}}},
    {Reached::Administrator,
     {{"MnuChooseCanine", true},
      {"MnuUpdateCase", false},
      {"MnuBackup", true},
      {"MnuReports", false},
      {"MnuSearch", false},
      {"MnuSecurity", true},
      {"MnuTables", true},
      {"MnuUtilities", true}}},
    {Reached::Viewer,
     {{"MnuChooseCanine", true},
      {"MnuUpdateCase", true},
      {"MnuBackup", false},
      {"MnuReports", true},
      {"MnuSearch", true},
      {"MnuSecurity", false},
      {"MnuTables", false},
      {"MnuUtilities", false}}},
    {Reached::Handler,
     {{"MnuChooseCanine", true},
      {"MnuUpdateCase", true},
      {"MnuBackup", false},
      {"MnuReports", true},
      {"MnuSearch", true},
      {"MnuSecurity", true},
      {"MnuTables", true},
      {"MnuUtilities", false}}},
};

// The record command bar as a person sees it: each button's caption, or "-" when it is hidden,
// with "(off)" when it cannot be pressed.
std::vector<std::string> bar(core::FrmMain& main) {
    std::vector<std::string> r;
    for (int i = 0; i <= 8; ++i) {
        const controls::CommandButton& b = main.CmdRecords(i);
        r.push_back(!b.visible() ? "-" : b.caption() + (b.enabled() ? "" : " (off)"));
    }
    return r;
}

const std::vector<std::string> kHiddenBar(9, "-");
const std::vector<std::string> kHandlerBar{"&Save",     "Up&date (off)", "De&lete (off)",
                                           "|<< (off)", "< (off)",       "> (off)",
                                           ">>| (off)", "&Cancel",       "S&how Search List (off)"};
const std::vector<std::string> kViewerBar{
    "&Save (off)", "Up&date (off)", "De&lete (off)",          "|<< (off)", "< (off)", "> (off)",
    ">>| (off)",   "&Cancel",       "S&how Search List (off)"};

class LogOnDecisions : public ProgramToLogOn {
public:
    // Officers and canines: Rex is Baker's, with Smith as assistant; Fido is Brown's, whose
    // password holds no value, with Jones as assistant, whose password is the access word with a
    // blank before it; Nolan handles no canine.
    LogOnDecisions() {
        baker = addOfficer("Baker", std::string("Bark1"));
        smith = addOfficer("Smith", std::string("sniff"));
        brown = addOfficer("Brown", dao::Value{});
        jones = addOfficer("Jones", std::string(" plumbox"));
        addOfficer("Nolan", std::string("nolan"));
        rex = addCanine("Rex", baker, smith);
        addCanine("Fido", brown, jones);
    }
    std::int32_t baker = 0, smith = 0, brown = 0, jones = 0, rex = 0;
};

struct Case {
    std::string name;
    std::function<void(LogOnDecisions&)> before;  // the database before the start
    std::function<void(LogOnDecisions&)> started; // the database once the program runs
    std::string officer, canine, password;
    Reached reached;
    std::optional<Message> message;
    std::string focus; // after the attempt
};

void securityOn(LogOnDecisions& t) {
    t.setSecurity(true, std::string("look"));
}

const std::vector<Case> kCases{
    {"viewer, security off, any password",
     {},
     {},
     "",
     "Rex",
     "anything",
     Reached::Viewer,
     {},
     "Text1(0)"},
    {"viewer, security off, no password", {}, {}, "", "Rex", "", Reached::Viewer, {}, "Text1(0)"},
    {"viewer, security off, a long password with blanks around it",
     {},
     {},
     "",
     "Fido",
     " abcdefghijkl ",
     Reached::Viewer,
     {},
     "Text1(0)"},
    {"viewer password in another letter case",
     securityOn,
     {},
     "",
     "Rex",
     "LooK",
     Reached::Viewer,
     {},
     "Text1(0)"},
    {"wrong viewer password",
     securityOn,
     {},
     "",
     "Rex",
     "peek",
     Reached::Nobody,
     kViewerPassword,
     "TxtPassword"},
    {"viewer password that holds no value",
     [](LogOnDecisions& t) { t.setSecurity(true, dao::Value{}); },
     {},
     "",
     "Rex",
     "",
     Reached::Nobody,
     kViewerPassword,
     "TxtPassword"},
    {"no security row",
     [](LogOnDecisions& t) { t.sql("DELETE FROM TblSecurity;"); },
     {},
     "",
     "Rex",
     "",
     Reached::Nobody,
     kViewerPassword,
     "TxtPassword"},
    {"primary handler", {}, {}, "Baker", "Rex", "bark1", Reached::Handler, {}, "Text1(0)"},
    {"assistant", {}, {}, "Smith", "Rex", "SNIFF", Reached::Handler, {}, "Text1(0)"},
    {"handler, security on",
     securityOn,
     {},
     "Baker",
     "Rex",
     "BARK1",
     Reached::Handler,
     {},
     "Text1(0)"},
    {"wrong handler password",
     {},
     {},
     "Baker",
     "Rex",
     "bark",
     Reached::Nobody,
     kHandlerPassword,
     "TxtPassword"},
    {"quotes, percent and control characters",
     {},
     {},
     "Baker",
     "Rex",
     "b'a%r\"k\x01",
     Reached::Nobody,
     kHandlerPassword,
     "TxtPassword"},
    {"not a handler of the canine",
     {},
     {},
     "Nolan",
     "Rex",
     "nolan",
     Reached::Nobody,
     kNotHandler,
     "Command1"},
    {"officer whose password holds no value",
     {},
     {},
     "Brown",
     "Fido",
     "",
     Reached::Nobody,
     kHandlerPassword,
     "TxtPassword"},
    {"stored password that reads as the access word",
     {},
     {},
     "Jones",
     "Fido",
     " plumbox",
     Reached::Handler,
     {},
     "Text1(0)"},
    {"canine deleted while the list shows it",
     {},
     [](LogOnDecisions& t) { t.sql("DELETE FROM TblCanine WHERE [Canine Name] = 'Rex';"); },
     "Baker",
     "Rex",
     "bark1",
     Reached::Nobody,
     kNotHandler,
     "Command1"},
    {"officer deleted while the list shows him",
     {},
     [](LogOnDecisions& t) { t.sql("DELETE FROM TblOfficer WHERE [Officer Name] = 'Baker';"); },
     "Baker",
     "Rex",
     "bark1",
     Reached::Nobody,
     kHandlerPassword,
     "TxtPassword"},
    {"access word", {}, {}, "", "", "plumbox", Reached::Administrator, {}, "-"},
    {"access word in mixed case, officer and canine chosen",
     {},
     {},
     "Baker",
     "Rex",
     "PlumBox",
     Reached::Administrator,
     {},
     "-"},
    {"access word with a blank before it",
     {},
     {},
     "",
     "",
     " plumbox",
     Reached::Nobody,
     kNoCanine,
     "Combo1(0)"},
    {"nothing chosen, nothing typed", {}, {}, "", "", "", Reached::Nobody, kNoCanine, "Combo1(0)"},
    {"an officer without a canine",
     {},
     {},
     "Baker",
     "",
     "bark1",
     Reached::Nobody,
     kNoCanine,
     "Combo1(0)"},
};

TEST(LogOnDecisionTable, EachCaseReachesItsModeWithItsMenusBarAndFocus) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LogOnDecisions t;
        if (c.before)
            c.before(t);
        core::FrmMain& main = t.start();
        if (c.started)
            c.started(t);
        // An earlier search entry: every attempt ends it.
        caseform::state(t.program()).SearchEntryMode = true;
        if (c.message)
            t.fx.host.expectMessage(c.message->text, c.message->title, c.message->flags);

        t.logOn(c.officer, c.canine, c.password);

        const core::SessionState& s = t.program().session;
        EXPECT_FALSE(caseform::state(t.program()).SearchEntryMode);
        EXPECT_EQ(label(t.focused()), c.focus);
        EXPECT_EQ(s.Administrator, c.reached == Reached::Administrator);
        EXPECT_EQ(s.OfficerLoggedOn, c.reached == Reached::Handler);
        EXPECT_EQ(main.TxtPassword.text(), "");
        for (const auto& [menu, enabled] : kMenus.at(c.reached))
            EXPECT_EQ(main.menu(menu)->enabled(), enabled) << menu;
        EXPECT_EQ(main.MnuUpdateCase.caption(),
                  c.reached == Reached::Viewer ? "&View Case" : "&Update Case");
        const bool caseForm = c.reached == Reached::Viewer || c.reached == Reached::Handler;
        EXPECT_EQ(main.Frame1.visible(), c.reached == Reached::Nobody);
        EXPECT_EQ(main.SSTab1.visible(), caseForm);
        EXPECT_EQ(main.Text2.visible(), caseForm);
        EXPECT_EQ(bar(main), c.reached == Reached::Handler  ? kHandlerBar
                             : c.reached == Reached::Viewer ? kViewerBar
                                                            : kHiddenBar);
        if (caseForm) {
            EXPECT_EQ(main.SSTab1.tab(), 0);
            EXPECT_FALSE(casestore::state(t.program()).CaseLoaded);
        }
        // The canine chosen is the current canine whatever the outcome.
        if (c.canine == "Rex") {
            EXPECT_EQ(s.CurrentCanineID, t.rex);
        }
        t.fx.host.verify();
    }
}

} // namespace
} // namespace logon::testing

namespace logon::testing {
namespace {

// A failure the convention does not ride over ends the program with the critical message that
// names the log-on's routine.
TEST_F(LogOnFixture, AnUnexpectedFailureEndsTheProgramUnderTheLogOnsName) {
    addCanine("Rex", addOfficer("Baker", std::string("bark")), dao::Value{});
    core::FrmMain& m = start();
    chooseCanine("Rex");
    typePassword("");
    program().startUp.Db.close();
    const testsupport::Failure failure =
        testsupport::failureOf([&] { program().startUp.Db.openRecordset("TblSecurity", 1); });
    ASSERT_TRUE(failure.failed);
    testsupport::expectCritical(fx.host, failure, "Command1_Click");
    EXPECT_THROW(user.click(m.Command1), core::ProgramEnd);
    EXPECT_EQ(program().existingFrmMain(), nullptr);
}

} // namespace
} // namespace logon::testing
