// Start_Up on a database with a few rows in the reference tables, checked as a person sees the
// main window afterwards: every list and combo with its entries and their item data, the
// required fields, the hidden controls, the menus, the log-on frame, the tab walk; and a table
// or column missing ending the program through the critical message.
#include "app/start_up.h"
#include "caseform/case_form_state.h"
#include "core/case_form_layout.h"
#include "core/program_end.h"
#include "tests/app/start_up_support.h"

#include <functional>
#include <map>
#include <set>

using namespace testsupport;

namespace {

// A few rows in every reference table but two, inserted out of alphabetical order so that the
// sorted lists show them in another order than their IDs.
void addReferenceRows(StartUpFixture& f) {
    f.addRows("TblAgency", {{"Sheriff", "S1"}, {"city police", "C1"}}); // after "N / A"
    f.addRows("TblActivity", {{"NAR", "Narcotics search"}, {"ART", "Article search"}});
    f.addRows("TblAreaType", {{"Urban"}, {"Rural"}});
    f.addRows("TblGeneralConditions", {{"Rain"}});
    f.addRows("TblDirections", {{"North"}, {"East"}});
    f.addRows("TblTemperature", {{"Warm"}, {"Cold"}});
    f.addRows("TblTerrain", {{"Hills"}});
    f.addRows("TblWindType", {{"Gusty"}, {"Calm"}});
    f.addRows("TblOfficer", {{std::int32_t{1}, "Sgt", "12", "Zed Smith", "PW"},
                             {std::int32_t{1}, "Cpl", "7", "Amy Jones", "PW2"}}); // after "N / A"
    f.addRows("TblCanine", {{"Rex", "Shepherd", "", "01/02/2015", "Male"},
                            {"Ace", "Labrador", "", "03/04/2016", "Female"}});
    f.addRows("TblMake", {{"Ford"}, {"BMW"}});
    f.addRows("TblModel", {{"Taurus"}});
    f.addRows("TblColors", {{"Red"}, {"Blue"}, {"green"}});
    f.addRows("TblState", {{"Texas"}, {"alabama"}, {"Ohio"}});
    f.addRows("TblViolations", {{"12.34", "Possession"}, {"9.1", "Assault"}}); // after "N / A"
    f.addRows("TblDrugs", {{"Marijuana", 5.0, "g"}, {"Cocaine", 80.0, "g"}});
    f.addRows("TblParaphernalia", {{"Pipe", 2.0, "each"}});
    f.addRows("TblCurrencyType", {{"Cash"}, {"Check"}});
    // TblLightingConditions and TblBodyStyle stay empty.
}

bool runStartUp(StartUpFixture& f) {
    try {
        app::Start_Up(f.program(), f.form);
    } catch (const core::ProgramEnd&) {
        return false;
    }
    return true;
}

struct FillCase {
    std::string control;
    std::function<std::vector<Entry>(core::FrmMain&)> shown;
    std::vector<Entry> expected;
};

std::function<std::vector<Entry>(core::FrmMain&)> list1(int i) {
    return [i](core::FrmMain& m) { return entriesOf(m.List1(i)); };
}
std::function<std::vector<Entry>(core::FrmMain&)> combo1(int i) {
    return [i](core::FrmMain& m) { return entriesOf(m.Combo1(i)); };
}

const std::vector<Entry> kOfficers{{"Amy Jones", 3}, {"N / A", 1}, {"Zed Smith", 2}};
const std::vector<Entry> kStates{{"alabama", 2}, {"Ohio", 3}, {"Texas", 1}};
const std::vector<Entry> kColors{{"Blue", 2}, {"green", 3}, {"Red", 1}};

} // namespace

TEST(StartUp, FillsEveryListAndComboWithItsRowsAndTheirIDs) {
    StartUpFixture f;
    addReferenceRows(f);
    ASSERT_TRUE(runStartUp(f));

    const std::vector<FillCase> cases = {
        {"List1(0)", list1(0), {{"city police", 3}, {"N / A", 1}, {"Sheriff", 2}}},
        {"List1(1)", list1(1), {{"ART\tArticle search", 2}, {"NAR\tNarcotics search", 1}}},
        {"List1(2)", list1(2), {{"Rural", 2}, {"Urban", 1}}},
        {"List1(3)", list1(3), {{"Rain", 1}}},
        {"List1(4)", list1(4), {{"East", 2}, {"North", 1}}},
        {"List1(5)", list1(5), {}},
        {"List1(6)", list1(6), {{"Cold", 2}, {"Warm", 1}}},
        {"List1(7)", list1(7), {{"Hills", 1}}},
        {"List1(8)", list1(8), {{"Calm", 2}, {"Gusty", 1}}},
        {"Combo2", [](core::FrmMain& m) { return entriesOf(m.Combo2); }, kOfficers},
        {"Combo1(0)", combo1(0), {{"Ace", 2}, {"Rex", 1}}},
        {"Combo1(1)", combo1(1), {{"BMW", 2}, {"Ford", 1}}},
        {"Combo1(2)", combo1(2), {{"Taurus", 1}}},
        {"Combo1(3)", combo1(3), kColors},
        {"Combo1(4)", combo1(4), {}},
        {"Combo1(5)", combo1(5), kStates},
        {"Combo1(6)", combo1(6), kStates},
        {"Combo1(7)", combo1(7), kOfficers},
        {"Combo1(8)", combo1(8), {{"12.34", 2}, {"9.1", 3}, {"N / A", 1}}},
        {"Combo1(9)", combo1(9), {{"Assault", 3}, {"N / A", 1}, {"Possession", 2}}},
        {"Combo1(10)", combo1(10), {{"Cocaine", 2}, {"Marijuana", 1}}},
        {"Combo1(11)", combo1(11), {}},
        {"Combo1(12)", combo1(12), {{"Pipe", 1}}},
        {"Combo1(13)", combo1(13), {{"Cash", 1}, {"Check", 2}}},
        {"Combo1(14)", combo1(14), kStates},
        {"Combo1(15)", combo1(15), {}},
        {"Combo1(16)", combo1(16), kColors},
        {"Combo1(17)", combo1(17), kColors},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(c.shown(f.form), c.expected);
    }
    EXPECT_FALSE(f.program().startUp.LookupRs.isOpen());
    EXPECT_TRUE(f.host().messages().empty());
}

// The fills start-up writes out in place and those of Populate and PopulateCombo alike: an
// empty table leaves its control empty, no message, and the steps after the fills still run.
TEST(StartUp, EmptyTablesLeaveEmptyListsWithoutAMessage) {
    StartUpFixture f;
    for (const char* table : {"TblAgency", "TblOfficer", "TblViolations"})
        f.emptyTable(table);
    f.form.List1(1).addItem("left from design");
    ASSERT_TRUE(runStartUp(f));

    EXPECT_EQ(f.form.List1(0).listCount(), 0);
    EXPECT_EQ(f.form.List1(1).listCount(), 0);
    EXPECT_EQ(f.form.Combo2.listCount(), 0);
    EXPECT_EQ(f.form.Combo1(7).listCount(), 0);
    EXPECT_EQ(f.form.Combo1(8).listCount(), 0);
    EXPECT_EQ(f.form.Combo1(9).listCount(), 0);
    EXPECT_TRUE(f.host().messages().empty());
    EXPECT_EQ(f.form.Label1(59).caption(), "Extra Information"); // the binding ran
    EXPECT_EQ(f.form.Text1(0).tabIndex(), 0);                    // and the tab order
    EXPECT_FALSE(f.program().startUp.LookupRs.isOpen());
}

// An empty (Null) value shown by a fill is empty text, whether start-up or Populate* fills it.
TEST(StartUp, ANullDisplayValueShowsAsEmptyText) {
    dao::SchemaDef schema = db::trelmorSchema();
    for (auto [table, column] : {std::pair<const char*, int>{"TblOfficer", 4},
                                 {"TblActivity", 2},
                                 {"TblViolations", 2},
                                 {"TblAreaType", 1},
                                 {"TblColors", 1}})
        tableOf(schema, table).columns[static_cast<std::size_t>(column)].required = false;
    StartUpFixture f(schema);
    const dao::Value null;
    f.addRows("TblOfficer", {{std::int32_t{1}, "Sgt", "12", null, "PW"}});
    f.addRows("TblActivity", {{"K9", null}});
    f.addRows("TblViolations", {{"1.1", null}});
    f.addRows("TblAreaType", {{null}, {"Park"}});
    f.addRows("TblColors", {{null}});
    ASSERT_TRUE(runStartUp(f));

    EXPECT_EQ(entriesOf(f.form.Combo2), (std::vector<Entry>{{"", 2}, {"N / A", 1}}));
    EXPECT_EQ(entriesOf(f.form.Combo1(7)), (std::vector<Entry>{{"", 2}, {"N / A", 1}}));
    EXPECT_EQ(entriesOf(f.form.List1(1)), (std::vector<Entry>{{"K9\t", 1}}));
    EXPECT_EQ(entriesOf(f.form.Combo1(9)), (std::vector<Entry>{{"", 2}, {"N / A", 1}}));
    EXPECT_EQ(entriesOf(f.form.List1(2)), (std::vector<Entry>{{"", 1}, {"Park", 2}}));
    EXPECT_EQ(entriesOf(f.form.Combo1(3)), (std::vector<Entry>{{"", 1}}));
    EXPECT_TRUE(f.host().messages().empty());
}

// The count of rows is no 16-bit number: a table of more rows than 32,767 fills completely.
TEST(StartUp, ATableOfMoreThan32767RowsFillsCompletely) {
    StartUpFixture f;
    constexpr int kRows = 32800;
    std::vector<Row> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({"Terrain " + std::to_string(i)});
    f.addRows("TblTerrain", rows);
    // Unsorted, so that the list keeps the table's order and the test measures the count alone.
    f.form.List1(7).setSorted(false);
    ASSERT_TRUE(runStartUp(f));

    ASSERT_EQ(f.form.List1(7).listCount(), kRows);
    for (int i : {0, 32766, 32767, kRows - 1}) {
        EXPECT_EQ(f.form.List1(7).list(i), "Terrain " + std::to_string(i));
        EXPECT_EQ(f.form.List1(7).itemData(i), i + 1);
    }
}

TEST(StartUp, MarksTheRequiredFieldsYellowAndLeavesTheOthersAsDesigned) {
    StartUpFixture f;
    const std::set<int> boxes{0,  1,  2,  3,  4,  9,  12, 13, 14, 15, 17, 20, 21,
                              25, 27, 28, 29, 31, 36, 40, 44, 48, 49, 55, 56};
    const std::set<int> combos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17};
    std::map<int, controls::Color> designBox, designCombo;
    for (int i = 0; i <= 59; ++i)
        designBox[i] = f.form.Text1(i).backColor();
    for (int i = 0; i <= 17; ++i)
        designCombo[i] = f.form.Combo1(i).backColor();
    const controls::Color officerDesign = f.form.Combo2.backColor();
    ASSERT_TRUE(runStartUp(f));

    for (int i = 0; i <= 59; ++i) {
        SCOPED_TRACE("Text1(" + std::to_string(i) + ")");
        EXPECT_EQ(f.form.Text1(i).backColor(), boxes.count(i) ? controls::kYellow : designBox[i]);
    }
    for (int i = 0; i <= 17; ++i) {
        SCOPED_TRACE("Combo1(" + std::to_string(i) + ")");
        EXPECT_EQ(f.form.Combo1(i).backColor(),
                  combos.count(i) ? controls::kYellow : designCombo[i]);
    }
    for (int i : {0, 11, 15})
        EXPECT_NE(f.form.Combo1(i).backColor(), controls::kYellow);
    EXPECT_EQ(f.form.Combo2.backColor(), officerDesign);
}

TEST(StartUp, LeavesTheProgramAndTheCaseFormInTheirStartState) {
    StartUpFixture f;
    core::Program& program = f.program();
    caseform::state(program).SearchEntryMode = true;
    caseform::state(program).SearchPending = true;
    program.startUp.Rs = dao::Recordset{};
    f.form.Text2.setVisible(true);
    f.form.CmdRecords(7).setVisible(true);
    f.form.CmdRecords(8).setVisible(true);
    ASSERT_TRUE(runStartUp(f));

    EXPECT_TRUE(program.startUp.Db.isOpen());
    EXPECT_TRUE(program.startUp.Rs.isNothing());
    EXPECT_TRUE(caseform::state(program).ComboGuardArmed);
    EXPECT_FALSE(caseform::state(program).SearchEntryMode);
    EXPECT_FALSE(caseform::state(program).SearchPending);
    EXPECT_EQ(f.form.SSTab1.tab(), 0);
    EXPECT_EQ(f.form.SSTab1.font().name, "Ms Sans Serif");
    EXPECT_EQ(f.form.SSTab1.font().size, 10.0f);
    EXPECT_FALSE(f.form.SSTab1.visible()); // shown by a log-on, not here
    EXPECT_FALSE(f.form.Text2.visible());
    EXPECT_FALSE(f.form.CmdRecords(7).visible());
    EXPECT_FALSE(f.form.CmdRecords(8).visible());
}

TEST(StartUp, DisablesTheCaseAndSearchMenusAndLeavesEveryOtherAsDesigned) {
    StartUpFixture f;
    const std::set<std::string> disabled{"MnuUpdateCase", "MnuSearch", "MnuSearchNow"};
    ASSERT_TRUE(runStartUp(f));
    for (const core::MenuDesign& m : core::menus()) {
        SCOPED_TRACE(std::string(m.name));
        const controls::Menu* menu = f.form.menu(m.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->enabled(), disabled.count(std::string(m.name)) ? false : m.enabled);
    }
}

// Centred on the window's outer width, and on its outer height less 720 twips, in front.
TEST(StartUp, CentresTheLogOnFrameInFrontOfTheWindow) {
    for (auto [width, height] : {std::pair{9720.0f, 7125.0f}, std::pair{12345.0f, 8001.0f}}) {
        SCOPED_TRACE(width);
        StartUpFixture f;
        f.form.setWidth(width);
        f.form.setHeight(height);
        ASSERT_TRUE(runStartUp(f));
        const controls::Frame& frame = f.form.Frame1;
        EXPECT_FLOAT_EQ(frame.left(), (width - frame.width()) / 2.0f);
        EXPECT_FLOAT_EQ(frame.top(), (height - frame.height() - 720.0f) / 2.0f);
        for (const controls::Control* c : f.form.controls())
            if (c != &frame && c->container() == nullptr) {
                EXPECT_GT(frame.zValue(), c->zValue()) << c->name();
            }
    }
}

// The main tab's nineteen inputs first, then the log-on frame's three, whatever their design
// places; no input of another tab and no ID box is a tab stop.
TEST(StartUp, GivesTheMainTabItsTabOrderAndTheLogOnFrameItsWalk) {
    StartUpFixture f;
    f.form.TxtPassword.setTabIndex(0);
    f.form.TxtPassword.setTabStop(false);
    f.form.Combo2.setTabStop(false);
    ASSERT_TRUE(runStartUp(f));

    core::FrmMain& m = f.form;
    const std::vector<const controls::Control*> expected{
        &m.Text1(0),  &m.Text1(1),  &m.Check1(0), &m.Check1(1),  &m.Check1(2), &m.Check1(3),
        &m.Check1(4), &m.Check1(5), &m.Text1(2),  &m.Text1(3),   &m.List1(1),  &m.List1(0),
        &m.Text1(4),  &m.Text1(5),  &m.Text1(6),  &m.Text1(7),   &m.Text1(8),  &m.Combo1(14),
        &m.Text1(10), &m.Combo2,    &m.Combo1(0), &m.TxtPassword};
    const auto& order = m.tabOrder();
    ASSERT_GE(order.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(order[i], expected[i]) << "place " << i << " holds " << order[i]->name();
        EXPECT_TRUE(order[i]->tabStop()) << "place " << i;
    }
    const std::set<const controls::Control*> mainTab(expected.begin(), expected.end());
    for (int i = 0; i <= 59; ++i)
        if (!mainTab.count(&m.Text1(i))) {
            EXPECT_FALSE(m.Text1(i).tabStop()) << "Text1(" << i << ")";
        }
    for (int i = 1; i <= 17; ++i)
        if (!mainTab.count(&m.Combo1(i))) {
            EXPECT_FALSE(m.Combo1(i).tabStop()) << "Combo1(" << i << ")";
        }
    for (int i = 2; i <= 8; ++i)
        EXPECT_FALSE(m.List1(i).tabStop()) << "List1(" << i << ")";
    for (int i = 6; i <= 11; ++i)
        EXPECT_FALSE(m.Check1(i).tabStop()) << "Check1(" << i << ")";

    // The log-on frame as a person walks it once the window shows.
    m.show();
    controls::User user(f.program().screen());
    m.Combo2.setFocus();
    std::vector<std::string> walk;
    for (int i = 0; i < 3; ++i) {
        user.pressTab();
        const controls::Control* c = f.program().screen().activeControl();
        walk.push_back(!c               ? "-"
                       : c->index() < 0 ? c->name()
                                        : c->name() + "(" + std::to_string(c->index()) + ")");
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Combo1(0)", "TxtPassword", "Command1"}));
}

// A table or column start-up needs that the file lacks, or no file at all: the critical
// message names the routine, and the program ends through the main window's closing.
TEST(StartUp, AMissingTableOrColumnEndsTheProgramThroughTheCriticalMessage) {
    enum Missing { File, ReferenceTable, SectionTable, Column };
    const struct {
        Missing missing;
        const char* table;
        const char* routine;
    } cases[] = {
        {File, "", "Module1-DbInit"},
        {ReferenceTable, "TblTerrain", "Start_Up"},
        {SectionTable, "TblDrugInfo", "Start_Up"},
        {Column, "TblVehicleInfo", "Start_Up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine + std::string(" ") + c.table);
        dao::SchemaDef schema = db::trelmorSchema();
        if (c.missing == ReferenceTable || c.missing == SectionTable)
            std::erase_if(schema, [&](const dao::TableDef& t) { return t.name == c.table; });
        if (c.missing == Column)
            tableOf(schema, c.table).columns.pop_back(); // no VIN: column 10 is bound
        StartUpFixture f(schema);
        if (c.missing == File)
            std::filesystem::remove(f.fx.databaseFile());
        f.expectCritical(
            [&] {
                dao::Database db = dao::Workspace{}.openDatabase(f.fx.databaseFile());
                dao::Recordset rs = db.openRecordset(c.table, dao::dbOpenTable);
                rs.fields(10);
            },
            c.routine);
        f.form.load();
        f.program().setMainWindow(&f.form);

        EXPECT_FALSE(runStartUp(f));
        EXPECT_FALSE(f.form.loaded()); // the main window was closed
        EXPECT_EQ(f.host().messages().size(), 1u);
        if (c.missing == File) {
            EXPECT_FALSE(std::filesystem::exists(f.fx.databaseFile())); // none was created
        }
    }
}
