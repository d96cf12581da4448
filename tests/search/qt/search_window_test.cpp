// A handler searches by vehicle make in the real (offscreen) Qt window, with real key and mouse
// events: the search form from the menu, the Vehicle tab chosen with the mouse, the make typed
// into its combo, "Search &Now" from the menu; the search list shows the cases found (a picture
// is saved), the second is opened by a double-click, and the hit/miss ratio is shown.
#include "caseform/case_form_state.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "search/hit_miss.h"
#include "tests/app/program_fixture.h"
#include "tests/app/qt/real_window.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace realwindow;

// An item of the "&Search" menu chosen with the mouse.
void chooseSearchMenu(qtview::View& view, qtview::FormWindow& window, core::FrmMain& main,
                      const controls::Menu& item) {
    // Clicks the centre of the "&Search" entry on the menu bar to open its popup, then clicks the
    // centre of the wanted item inside that popup. The visibility check between the two clicks
    // stops before the second click can land on a closed menu. An ASSERT here returns from this
    // helper only, so the calling test goes on afterwards.
    QMenuBar* bar = window.menuBar();
    QAction* searchMenu = view.action(main.MnuSearch);
    ASSERT_NE(searchMenu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(searchMenu).center());
    QMenu* menu = searchMenu->menu();
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(view.action(item)).center());
    settle();
    // The closed menu gives the window back its keyboard.
    window.activateWindow();
    settle();
}

// Adds one case of the canine with a fixed date and fixed times, its values following
// TblGeneralInfo's columns after Record ID. Scheduled and called-out searches are "0", the
// positive indication is as given, and the negative indication is its opposite ("1" gives "0",
// anything else gives "1"). The positive search is as given and the negative search is "0". The
// returned number is passed to addVehicle as the report.
std::int32_t addCase(const std::filesystem::path& file, const std::string& cad, std::int32_t canine,
                     const std::string& indicated, const std::string& found) {
    const std::string no("0");
    return addRow(file, "TblGeneralInfo",
                  {cad, std::string("03/15/2021"), std::string("0800"), std::string("0900"), no, no,
                   indicated, indicated == "1" ? no : std::string("1"), found, no, canine});
}

// One vehicle of the given make on the given report, with the year "2018" and the plate "PLATE";
// the other columns get empty values.
void addVehicle(const std::filesystem::path& file, std::int32_t report, std::int32_t make) {
    addRow(file, "TblVehicleInfo",
           {report, std::string("2018"), make, dao::Value{}, dao::Value{}, dao::Value{},
            std::string("PLATE"), dao::Value{}, std::string(), std::string()});
}

// Three Jeep cases and one Dodge case. The search by make lists only the Jeep cases, in text
// order. The ratio counts only those three: two indicated and found, and 21-0107 indicated and not
// found.
TEST(SearchInTheWindow, AHandlerSearchesByMakeOpensTheSecondCaseAndReadsTheRatio) {
    const auto folder = testsupport::newTempFolder("search-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    const Handler h = addBakerAndRex(file);
    addRow(file, "TblAgency", {std::string("Columbus PD"), std::string("OH0250000")});
    const auto jeep = addRow(file, "TblMake", {std::string("Jeep")});
    const auto dodge = addRow(file, "TblMake", {std::string("Dodge")});
    addVehicle(file, addCase(file, "21-0042", h.canine, "1", "1"), jeep);
    addVehicle(file, addCase(file, "21-0107", h.canine, "1", "0"), jeep);
    addVehicle(file, addCase(file, "21-0009", h.canine, "1", "1"), jeep);
    addVehicle(file, addCase(file, "21-0050", h.canine, "1", "1"), dodge);

    {
        // The program lives in this block only, so it is gone before the folder is removed at the
        // end.
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        qtview::FormWindow* window = view.window(main);
        ASSERT_NE(window, nullptr);

        logOnBakerWithRex();
        ASSERT_TRUE(program.session.OfficerLoggedOn);

        chooseSearchMenu(view, *window, main, main.MnuClearSearch);
        ASSERT_TRUE(caseform::state(program).SearchEntryMode);

        auto* tabs = static_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, headerOf(tabs, 1));
        settle();
        ASSERT_EQ(main.SSTab1.tab(), 1);
        // Typing "je" into the make combo gives "Jeep". The Tab that leaves the combo writes the
        // make's ID into box 12, the box the search turns into the vehicle's Make condition.
        QTest::mouseClick(view.widget(main.Combo1(1)), Qt::LeftButton);
        settle();
        typeKeys("je");
        EXPECT_EQ(main.Combo1(1).text(), "Jeep");
        press(Qt::Key_Tab);
        EXPECT_EQ(main.Text1(12).text(), std::to_string(jeep));

        chooseSearchMenu(view, *window, main, main.MnuSearchNow);
        ASSERT_EQ(main.List3.listCount(), 3);
        EXPECT_EQ(main.List3.list(0), "21-0009");
        EXPECT_EQ(main.List3.list(1), "21-0042");
        EXPECT_EQ(main.List3.list(2), "21-0107");
        auto* list = qobject_cast<QListView*>(view.widget(main.List3));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(list->hasFocus());
        EXPECT_EQ(list->model()->rowCount(), 3);
        // The streamed front() is evaluated only when the expectation fails, that is when the list
        // is not empty.
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
        EXPECT_TRUE(save(window->grab(), "search_list.png"));

        // A double-click on the second case opens it and hides the list.
        const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        settle();
        EXPECT_TRUE(casestore::state(program).CaseLoaded);
        EXPECT_EQ(main.Text1(0).text(), "21-0042");
        EXPECT_FALSE(list->isVisible());
        EXPECT_FALSE(caseform::state(program).SearchEntryMode);
        EXPECT_TRUE(view.action(main.MnuFieldReport)->isEnabled());
        EXPECT_TRUE(save(window->grab(), "found_case_opened.png"));

        // The ratio is the only message so far: 3 searches, all 3 indicated, 2 finds with the
        // indication and 1 negative find, so Percent Hits is 2 of 2 + 1, 66.67 %.
        chooseSearchMenu(view, *window, main, main.MnuHitMiss);
        ASSERT_EQ(host.messages.size(), 1u);
        search::HitMissCounts c;
        c.searches = 3;
        c.positiveIndications = 3;
        c.findsWithIndication = 2;
        c.negativeFinds = 1;
        EXPECT_EQ(host.messages[0],
                  std::string(search::kHitMissTitle) + ": " + search::hitMissMessage(c) + " (64)");

        // Closing the main window ends the program by throwing core::ProgramEnd, which the test
        // expects.
        EXPECT_THROW(view.user().closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
