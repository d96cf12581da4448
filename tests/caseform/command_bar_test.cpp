// The record command bar's states as a table: for each tab, number of rows, button that led to
// the call and caption of "&Add"/"&Save" before it, the captions and states of the nine buttons,
// the counter, the tabs that can be chosen and the menus that would leave an entry; then the
// viewer's bar and the bar while the case form is hidden.
#include "case_form_fixture.h"

#include "caseform/case_form_state.h"

namespace caseform::testing {
namespace {

using casestore::Section;

// A button as a person sees it: its caption, "(off)" when it cannot be pressed, "-" when hidden.
std::string seen(const controls::CommandButton& b) {
    return !b.visible() ? "-" : b.caption() + (b.enabled() ? "" : " (off)");
}

class CommandBar : public CaseFormFixture {
protected:
    std::vector<std::string> bar() {
        std::vector<std::string> r;
        for (int i = 0; i <= 8; ++i)
            r.push_back(seen(main().CmdRecords(i)));
        return r;
    }
    // What a case or an entry left on the bar before the call.
    void before(const std::string& caption0, const std::string& caption7) {
        core::FrmMain& m = main();
        for (int i = 0; i <= 8; ++i)
            m.CmdRecords(i).setEnabled(i != 7);
        m.CmdRecords(0).setCaption(caption0);
        m.CmdRecords(7).setCaption(caption7);
        m.Text2.setText("was");
        for (controls::Menu* menu :
             {&m.MnuSearch, &m.MnuSecurity, &m.MnuChooseCanine, &m.MnuUpdateCase, &m.MnuTables})
            menu->setEnabled(true);
        m.MnuFieldReport.setEnabled(false);
    }
};

const std::vector<std::string> kMoving{"|<<", "<", ">", ">>|"};

TEST_F(CommandBar, TheStatesOfEachTabRowCountAndAction) {
    struct Case {
        std::string name;
        int tab;
        Section rows; // a section whose record set has the row count wanted
        int button;
        std::string caption0, caption7;
        std::vector<std::string> bar;
        std::string counter;
        bool adding;    // other tabs unavailable, the four menus off
        bool printMenu; // "01  Print This Report" enabled
    };
    // Vehicles: 3 rows; suspects: 1; drugs: none.
    const std::vector<Case> cases{
        {"main tab, case loaded",
         0,
         Section::GeneralInfo,
         kRefresh,
         "&Save",
         "&Cancel",
         {"&Add (off)", "Up&date", "De&lete", "|<< (off)", "< (off)", "> (off)", ">>| (off)",
          "&Close", "S&how Search List"},
         "1 of 1",
         false,
         false},
        {"two or more rows, refresh",
         1,
         Section::VehicleInfo,
         kRefresh,
         "&Add",
         "&Close",
         {"&Add", "Up&date", "De&lete", "|<<", "<", ">", ">>|", "&Close (off)",
          "S&how Search List"},
         "1 of 3",
         false,
         false},
        {"one row, after an update",
         1,
         Section::SuspectInfo,
         kAfterUpdate,
         "&Add",
         "&Close",
         {"&Add", "Up&date", "De&lete", "|<< (off)", "< (off)", "> (off)", ">>| (off)",
          "&Close (off)", "S&how Search List"},
         "1 of 1",
         false,
         true},
        {"no rows, after a delete",
         1,
         Section::DrugInfo,
         kAfterDelete,
         "&Add",
         "&Close",
         {"&Add", "Up&date (off)", "De&lete (off)", "|<< (off)", "< (off)", "> (off)", ">>| (off)",
          "&Close (off)", "S&how Search List"},
         "0 of 0",
         false,
         false},
        {"a save has finished, rows",
         1,
         Section::VehicleInfo,
         kAfterAddOrSave,
         "&Save",
         "&Cancel",
         {"&Add", "Up&date", "De&lete", "|<<", "<", ">", ">>|", "&Close (off)",
          "S&how Search List"},
         "1 of 3",
         false,
         false},
        {"a save has finished, no rows",
         1,
         Section::DrugInfo,
         kAfterAddOrSave,
         "&Save",
         "&Cancel",
         {"&Add", "Up&date (off)", "De&lete (off)", "|<< (off)", "< (off)", "> (off)", ">>| (off)",
          "&Close (off)", "S&how Search List"},
         "0 of 0",
         false,
         false},
        {"an add begins",
         1,
         Section::VehicleInfo,
         kAfterAddOrSave,
         "&Add",
         "&Close",
         {"&Save", "Up&date (off)", "De&lete (off)", "|<< (off)", "< (off)", "> (off)", ">>| (off)",
          "&Cancel", "S&how Search List"},
         "1 of 3",
         true,
         false},
        {"conditions",
         3,
         Section::VehicleInfo,
         kRefresh,
         "&Add",
         "&Close",
         {"&Add (off)", "Up&date", "De&lete", "|<< (off)", "< (off)", "> (off)", ">>| (off)",
          "&Close (off)", "S&how Search List"},
         "1 of 3",
         false,
         false},
    };
    core::FrmMain& m = startAsHandler();
    openCase();
    casestore::CaseStoreState& store = casestore::state(program());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int t = 0; t < m.SSTab1.tabs(); ++t)
            m.SSTab1.setTabEnabled(t, true);
        user.clickTab(m.SSTab1, c.tab);
        ASSERT_EQ(m.SSTab1.tab(), c.tab);
        before(c.caption0, c.caption7);
        m.Text1(11).setText("2001");
        m.List1(2).setSelected(0, true);

        Initalize_Command_Buttoms(m, store.rs(c.rows), c.button);

        EXPECT_EQ(bar(), c.bar);
        EXPECT_EQ(m.Text2.text(), c.counter);
        EXPECT_TRUE(m.Text2.visible());
        for (int t = 0; t < m.SSTab1.tabs(); ++t)
            EXPECT_EQ(m.SSTab1.tabAvailable(t), !c.adding || t == c.tab) << t;
        for (controls::Menu* menu :
             {&m.MnuSearch, &m.MnuSecurity, &m.MnuChooseCanine, &m.MnuUpdateCase})
            EXPECT_EQ(menu->enabled(), !c.adding) << menu->name();
        EXPECT_EQ(m.MnuFieldReport.enabled(), c.printMenu);
        // An add blanks the tab, and with a case loaded "&Tables" cannot be chosen then.
        EXPECT_EQ(m.Text1(11).text().empty(), c.adding);
        if (c.adding) {
            EXPECT_FALSE(m.MnuTables.enabled());
        }
        EXPECT_EQ(m.List1(2).selected(0), c.tab != 3);
        if (c.tab == 1) {
            EXPECT_EQ(label(focused()), "Text1(11)");
        }
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// Without a case the main tab is always in add mode: blanked, "&Save" and "&Cancel", twice in a
// row alike.
TEST_F(CommandBar, TheMainTabWithoutACaseIsAlwaysInAddMode) {
    core::FrmMain& m = startAsHandler();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m.Text1(4).setText("Park");
        Initalize_Command_Buttoms(m, program().startUp.LookupRs, kRefresh);
        EXPECT_EQ(bar(), (std::vector<std::string>{"&Save", "Up&date (off)", "De&lete (off)",
                                                   "|<< (off)", "< (off)", "> (off)", ">>| (off)",
                                                   "&Cancel", "S&how Search List (off)"}));
        EXPECT_EQ(m.Text1(4).text(), "");
        EXPECT_EQ(m.Text2.text(), "");
        EXPECT_EQ(label(focused()), "Text1(0)");
    }
}

TEST_F(CommandBar, AViewerCanOnlyBrowseAndClose) {
    core::FrmMain& m = startAsViewer();
    openCase();
    casestore::CaseStoreState& store = casestore::state(program());
    for (int tab : {0, 1, 3}) {
        SCOPED_TRACE(tab);
        user.clickTab(m.SSTab1, tab);
        Initalize_Command_Buttoms(m, store.rs(Section::VehicleInfo), kRefresh);
        for (int i = 0; i <= 2; ++i)
            EXPECT_FALSE(m.CmdRecords(i).enabled()) << i;
        EXPECT_TRUE(m.CmdRecords(7).visible());
        EXPECT_TRUE(m.CmdRecords(7).enabled());
        EXPECT_TRUE(m.CmdRecords(8).visible());
        EXPECT_EQ(m.MnuUpdateCase.caption(), "&View Case");
        EXPECT_EQ(m.Text2.text(), "1 of 3");
        for (int i = 3; i <= 6; ++i)
            EXPECT_EQ(m.CmdRecords(i).enabled(), tab == 1) << i;
    }
}

// While the case form is hidden only the counter is written; after an update the print menu can
// be chosen again even then.
TEST_F(CommandBar, WhileTheCaseFormIsHiddenOnlyTheCounterIsWritten) {
    core::FrmMain& m = startAsHandler();
    openCase();
    const std::vector<std::string> shown = bar();
    m.SSTab1.setVisible(false);
    m.MnuFieldReport.setEnabled(false);
    Initalize_Command_Buttoms(m, casestore::state(program()).rs(Section::VehicleInfo),
                              kAfterUpdate);
    EXPECT_EQ(m.Text2.text(), "1 of 3");
    EXPECT_EQ(bar(), shown);
    EXPECT_TRUE(m.MnuFieldReport.enabled());
}

} // namespace
} // namespace caseform::testing
