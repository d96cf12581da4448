// A handler enters a case with a vehicle and a suspect in the real (offscreen) Qt window with
// real mouse and key events: the main tab typed and saved with "&Save", a row added on the
// vehicle and suspect tabs with "&Add" and "&Save", the case closed with "&Close", and opened
// again from the case picker. The reopened vehicle tab shows what was typed; its picture is
// saved in the build folder.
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
#include "tests/app/program_fixture.h"
#include "tests/app/qt/real_window.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace realwindow;

// Window holds the view and the main form, finds the Qt widget behind each control, and drives it
// with real mouse events; each click is followed by settle() before the next step runs.
class Window {
public:
    Window(qtview::View& view, core::FrmMain& main) : view(view), main(main) {}
    // The control's widget comes from the view. A control with no widget fails the test with the
    // control's name, and the click returns there instead of clicking a null pointer.
    void click(const controls::Control& c) {
        QWidget* w = view.widget(c);
        ASSERT_NE(w, nullptr) << c.name();
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    // A click into a box or combo, then the keys.
    void typeInto(const controls::Control& c, const char* text) {
        // The click gives the control focus first, so the key events go into it rather than into
        // whatever had focus before.
        click(c);
        typeKeys(text);
    }
    // A click on the header of tab `tab`.
    void clickTab(int tab) {
        // SSTab1's widget must cast to the tab control type; a missing widget or one of another
        // type fails the test here.
        auto* tabs = dynamic_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1));
        ASSERT_NE(tabs, nullptr);
        const QPoint header = headerOf(tabs, tab);
        // headerOf reports a tab without a header as (-1, -1). The test records that failure and
        // returns rather than clicking at that point.
        if (header == QPoint(-1, -1)) {
            ADD_FAILURE() << "no header for tab " << tab;
            return;
        }
        // The tab is changed the way a person changes it, by a click at the header's point inside
        // the tab widget. The tab is never set directly.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, header);
        settle();
    }
    qtview::View& view;
    core::FrmMain& main;
};

// A fresh database gets one row in each lookup table the case uses. The program then runs in real
// windows, a case is entered, saved, closed and reopened, and the reopened fields are checked.
TEST(CasePickerInTheWindow, ACaseWithAVehicleAndASuspectIsSavedClosedAndReopened) {
    const auto folder = testsupport::newTempFolder("picker-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    addBakerAndRex(file);
    addRow(file, "TblAgency", {std::string("Columbus PD"), std::string("OH0250000")});
    addRow(file, "TblActivity", {std::string("NAR"), std::string("Narcotics search")});
    // The IDs of Ohio and Ford are kept because the reopened case shows them as text in Text1(9)
    // and Text1(12).
    const auto ohio = addRow(file, "TblState", {std::string("Ohio")});
    const auto ford = addRow(file, "TblMake", {std::string("Ford")});
    addRow(file, "TblModel", {std::string("Focus")});
    addRow(file, "TblColors", {std::string("Red")});
    addRow(file, "TblBodyStyle", {std::string("Sedan")});
    addRow(file, "TblViolations", {std::string("2925.11"), std::string("Possession")});

    {
        // The block ends run before remove_all deletes the folder it was given.
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        qtview::FormWindow* window = view.window(main);
        ASSERT_NE(window, nullptr);
        Window w(view, main);

        logOnBakerWithRex();
        ASSERT_TRUE(program.session.OfficerLoggedOn);

        // The main tab.
        w.typeInto(main.Text1(0), "QT-1");
        w.typeInto(main.Text1(1), "06/09/2021");
        w.typeInto(main.Text1(2), "0930");
        w.typeInto(main.Text1(3), "1145");
        w.click(main.List1(1));
        press(Qt::Key_Space);
        w.click(main.List1(0));
        press(Qt::Key_Space);
        w.typeInto(main.Text1(4), "Eastland Mall");
        w.typeInto(main.Text1(5), "2740 Eastland Mall");
        w.typeInto(main.Text1(8), "Columbus");
        w.typeInto(main.Combo1(14), "oh");
        w.typeInto(main.Text1(10), "43232");
        // Button 0 saves the main tab. If the case does not load, the assertion prints the last
        // host message, so a refused save shows its reason.
        w.click(main.CmdRecords(0));
        ASSERT_TRUE(casestore::state(program).CaseLoaded)
            << (host.messages.empty() ? "" : host.messages.back());
        EXPECT_EQ(main.CmdRecords(7).caption(), "&Close");

        // A vehicle.
        w.clickTab(1);
        ASSERT_EQ(main.SSTab1.tab(), 1);
        // On the vehicle tab, button 0 first starts a new row, so its caption must then read
        // "&Save" before the fields are typed.
        w.click(main.CmdRecords(0));
        ASSERT_EQ(main.CmdRecords(0).caption(), "&Save");
        w.typeInto(main.Text1(11), "2001");
        w.typeInto(main.Combo1(1), "f");
        w.typeInto(main.Combo1(2), "f");
        w.typeInto(main.Combo1(3), "r");
        w.typeInto(main.Combo1(4), "s");
        w.typeInto(main.Text1(16), "ABC-123");
        w.typeInto(main.Combo1(5), "oh");
        w.typeInto(main.Text1(18), "2019");
        w.click(main.CmdRecords(0));
        // After the row is saved the caption goes back to "&Add", and Text2 counts the single row
        // as "1 of 1".
        EXPECT_EQ(main.CmdRecords(0).caption(), "&Add")
            << (host.messages.empty() ? "" : host.messages.back());
        EXPECT_EQ(main.Text2.text(), "1 of 1");

        // A suspect.
        w.clickTab(2);
        ASSERT_EQ(main.SSTab1.tab(), 2);
        w.click(main.CmdRecords(0));
        w.typeInto(main.Text1(20), "Doe");
        w.typeInto(main.Text1(21), "John");
        w.typeInto(main.Combo1(6), "oh");
        w.typeInto(main.Combo1(7), "ba");
        w.typeInto(main.Combo1(8), "29");
        w.typeInto(main.Combo1(9), "po");
        // The click on Text1(30) moves focus out of Combo1(9) before the save.
        w.click(main.Text1(30));
        w.click(main.CmdRecords(0));
        EXPECT_EQ(main.CmdRecords(0).caption(), "&Add")
            << (host.messages.empty() ? "" : host.messages.back());

        // Closed, and opened again from the picker.
        w.click(main.CmdRecords(7));
        EXPECT_FALSE(casestore::state(program).CaseLoaded);
        // The Update Case menu shows the picker frame. There "QT" is completed to "QT-1", and
        // Command2(0) opens that case.
        view.user().chooseMenu(main.MnuUpdateCase);
        settle();
        ASSERT_TRUE(main.FraCaseNo.visible());
        w.typeInto(main.Combo1(15), "QT");
        EXPECT_EQ(main.Combo1(15).text(), "QT-1");
        w.click(main.Command2(0));
        ASSERT_TRUE(casestore::state(program).CaseLoaded);
        EXPECT_EQ(main.Text1(0).text(), "QT-1");
        EXPECT_EQ(main.Text1(9).text(), std::to_string(ohio));

        w.clickTab(1);
        EXPECT_EQ(main.Text1(11).text(), "2001");
        EXPECT_EQ(main.Text1(12).text(), std::to_string(ford));
        EXPECT_EQ(main.Combo1(1).text(), "Ford");
        EXPECT_EQ(main.Combo1(3).text(), "Red");
        EXPECT_EQ(main.Text1(16).text(), "ABC-123");
        EXPECT_EQ(main.Combo1(5).text(), "Ohio");
        EXPECT_EQ(main.Text2.text(), "1 of 1");
        // The grab of the whole window is written as a picture of the reopened vehicle tab.
        EXPECT_TRUE(save(window->grab(), "reopened_vehicle_tab.png"));
        w.clickTab(2);
        EXPECT_EQ(main.Text1(20).text(), "Doe");
        EXPECT_EQ(main.Combo1(9).text(), "Possession");
        // Any message the host showed during the run fails the test, and each message is reported
        // on its own.
        for (const std::string& m : host.messages)
            ADD_FAILURE() << "message: " << m;

        // Closing the main window ends the program, which shows as a thrown ProgramEnd.
        EXPECT_THROW(view.user().closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
