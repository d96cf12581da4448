// Log-off ("&Choose Canine"): the main window goes back to the log-on state whatever mode and
// whatever case, search or add the session left, and the next person's log-on finds nothing of
// the session before: no case, no search, no administrator rights, no captions or buttons of
// the earlier mode.
#include "log_on_fixture.h"

#include "caseform/case_form_state.h"
#include "casestore/case_store_state.h"

namespace logon::testing {
namespace {

class LogOffTest : public LogOnFixture {
protected:
    LogOffTest() {
        baker = addOfficer("Baker", std::string("bark"));
        smith = addOfficer("Smith", std::string("sniff"));
        rex = addCanine("Rex", baker, smith);
        fido = addCanine("Fido", smith, dao::Value{});
        addRows("TblAreaType", {{std::string("Urban")}});
    }

    // What a session of search entry and case work leaves on the main window (the search and
    // the case store leave it this way).
    void leaveASessionBehind() {
        core::FrmMain& m = main();
        caseform::state(program()).SearchEntryMode = true;
        caseform::state(program()).SearchPending = true;
        m.MnuSearchNow.setEnabled(true);
        m.MnuClearSearch.setEnabled(false);
        m.MnuHitMiss.setEnabled(true);
        m.MnuFieldReport.setEnabled(true);
        for (int i : {35, 39, 43, 47, 59})
            m.Text1(i).setLocked(true);
        for (int t = 1; t < m.SSTab1.tabs(); ++t)
            m.SSTab1.setTabEnabled(t, false);
        m.CmdRecords(8).setEnabled(true);
        m.CmdRecords(8).setCaption("&Hide Search List");
        m.List3.addItem("CAD-1");
        m.List3.setVisible(true);
        m.Text1(0).setLocked(true);
        casestore::state(program()).CaseLoaded = true;
        caseform::state(program()).SuspectRepeatAnswer = caseform::kAnswerYes;
        m.Text1(5).setText("12 Main Street");
        m.Check1(9).setValue(controls::vbChecked);
        m.List1(2).setSelected(0, true);
    }

    void expectLoggedOff() {
        core::FrmMain& m = main();
        EXPECT_TRUE(m.Frame1.visible());
        EXPECT_EQ(m.Frame1.caption(), "Chose a canine then log on");
        EXPECT_EQ(m.Combo2.text(), "");
        EXPECT_EQ(m.Combo1(0).text(), "");
        EXPECT_EQ(m.Combo1(0).listIndex(), -1);
        EXPECT_EQ(m.TxtPassword.text(), "");
        EXPECT_EQ(label(focused()), "Combo2");
        EXPECT_FALSE(m.SSTab1.visible());
        EXPECT_EQ(m.SSTab1.tab(), 0);
        for (int i = 0; i <= 8; ++i)
            EXPECT_FALSE(m.CmdRecords(i).visible()) << i;
        EXPECT_FALSE(m.Text2.visible());
        EXPECT_FALSE(m.List3.visible());
        EXPECT_TRUE(m.MnuChooseCanine.enabled());
        for (controls::Menu* menu : {&m.MnuUpdateCase, &m.MnuBackup, &m.MnuReports, &m.MnuSearch,
                                     &m.MnuSecurity, &m.MnuTables, &m.MnuUtilities})
            EXPECT_FALSE(menu->enabled()) << menu->name();
        EXPECT_EQ(m.MnuUpdateCase.caption(), "&Update Case");
        EXPECT_FALSE(casestore::state(program()).CaseLoaded);
        EXPECT_FALSE(program().session.Administrator);
    }

    std::int32_t baker = 0, smith = 0, rex = 0, fido = 0;
};

TEST_F(LogOffTest, FromEachModeBackToTheLogOnFrameAndTheNextPersonFindsNothingOfTheLast) {
    core::FrmMain& m = start();
    logOn("Baker", "Rex", "bark");
    ASSERT_TRUE(program().session.OfficerLoggedOn);
    leaveASessionBehind();
    user.chooseMenu(m.MnuChooseCanine);
    expectLoggedOff();

    // The search ended with the session, and the whole form was blanked.
    EXPECT_FALSE(caseform::state(program()).SearchEntryMode);
    EXPECT_FALSE(caseform::state(program()).SearchPending);
    EXPECT_FALSE(m.MnuSearchNow.enabled());
    EXPECT_TRUE(m.MnuClearSearch.enabled());
    EXPECT_FALSE(m.MnuHitMiss.enabled());
    EXPECT_FALSE(m.MnuFieldReport.enabled());
    for (int i : {0, 35, 39, 43, 47, 59})
        EXPECT_FALSE(m.Text1(i).locked()) << i;
    for (int t = 0; t < m.SSTab1.tabs(); ++t)
        EXPECT_TRUE(m.SSTab1.tabAvailable(t)) << t;
    EXPECT_FALSE(m.CmdRecords(8).enabled());
    EXPECT_EQ(m.CmdRecords(8).caption(), "S&how Search List");
    EXPECT_EQ(m.Text1(5).text(), "");
    EXPECT_EQ(m.Check1(9).value(), controls::vbUnchecked);
    EXPECT_FALSE(m.List1(2).selected(0));
    // Log-off keeps who was last logged on until the next log-on sets it.
    EXPECT_TRUE(program().session.OfficerLoggedOn);
    EXPECT_EQ(program().session.CurrentCanineID, rex);

    // A viewer next: the viewer's bar, nothing of the handler's session.
    logOn("", "Fido", "");
    EXPECT_FALSE(program().session.OfficerLoggedOn);
    EXPECT_EQ(program().session.CurrentCanineID, fido);
    EXPECT_EQ(m.MnuUpdateCase.caption(), "&View Case");
    EXPECT_FALSE(m.MnuFieldReport.enabled());
    EXPECT_FALSE(m.MnuTables.enabled());
    EXPECT_FALSE(m.MnuSecurity.enabled());
    EXPECT_FALSE(m.CmdRecords(8).enabled());
    EXPECT_EQ(caseform::state(program()).SuspectRepeatAnswer, 0);
    for (int t = 0; t < m.SSTab1.tabs(); ++t)
        EXPECT_TRUE(m.SSTab1.tabAvailable(t)) << t;

    // The viewer's log-off brings the caption "&Update Case" back; a handler keeps it.
    user.chooseMenu(m.MnuChooseCanine);
    expectLoggedOff();
    logOn("Smith", "Rex", "sniff");
    EXPECT_TRUE(program().session.OfficerLoggedOn);
    EXPECT_EQ(m.MnuUpdateCase.caption(), "&Update Case");
    EXPECT_EQ(m.CmdRecords(0).caption(), "&Save");
    EXPECT_TRUE(m.CmdRecords(0).enabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(m.CmdRecords(i).enabled()) << i;

    // The administrator last: his rights and menus end with the log-off.
    user.chooseMenu(m.MnuChooseCanine);
    logOn("", "", "plumbox");
    ASSERT_TRUE(program().session.Administrator);
    EXPECT_TRUE(program().session.OfficerLoggedOn); // the administrator's log-on leaves it
    user.chooseMenu(m.MnuChooseCanine);
    expectLoggedOff();
    EXPECT_FALSE(m.MnuUtilities.enabled());
    EXPECT_FALSE(m.MnuBackup.enabled());
}

TEST_F(LogOffTest, AHandlersEarlierCaseLeavesNoButtonOfItsOwnEnabled) {
    core::FrmMain& m = start();
    logOn("Baker", "Rex", "bark");
    // A case was open: the main tab's bar of a loaded case.
    for (int i = 0; i <= 6; ++i)
        m.CmdRecords(i).setEnabled(true);
    m.CmdRecords(0).setCaption("&Add");
    m.CmdRecords(7).setCaption("&Close");
    user.chooseMenu(m.MnuChooseCanine);
    logOn("Smith", "Rex", "sniff");
    EXPECT_EQ(m.CmdRecords(0).caption(), "&Save");
    EXPECT_TRUE(m.CmdRecords(0).enabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(m.CmdRecords(i).enabled()) << i;
    EXPECT_EQ(m.CmdRecords(7).caption(), "&Cancel");
    EXPECT_TRUE(m.CmdRecords(7).enabled());
}

// "&Close" on a handler's case makes "&Tables" usable again; the log-off that follows turns it
// off like every other menu of the mode.
TEST_F(LogOffTest, AfterAHandlerClosesACaseTablesIsOffAgain) {
    const std::string no("0");
    addRows("TblGeneralInfo", {{std::string("C-1"), std::string("01/15/2020"), std::string("0600"),
                                std::string("1100"), no, no, no, no, no, no, rex}});
    core::FrmMain& m = start();
    logOn("Baker", "Rex", "bark");
    user.chooseMenu(m.MnuUpdateCase);
    user.pick(m.Combo1(15), "C-1");
    user.click(m.Command2(0));
    ASSERT_TRUE(casestore::state(program()).CaseLoaded);
    ASSERT_EQ(m.CmdRecords(7).caption(), "&Close");
    user.click(m.CmdRecords(7));
    ASSERT_TRUE(m.MnuTables.enabled());
    user.chooseMenu(m.MnuChooseCanine);
    expectLoggedOff();
}

TEST_F(LogOffTest, BeforeAnyLogOnItOnlyEmptiesTheThreeInputs) {
    core::FrmMain& m = start();
    user.typeInto(m.Combo2, "Bak");
    user.typeInto(m.TxtPassword, "secret");
    ASSERT_EQ(m.Combo2.text(), "Baker");
    user.chooseMenu(m.MnuChooseCanine);
    expectLoggedOff();
    EXPECT_FALSE(program().session.OfficerLoggedOn);
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace logon::testing
