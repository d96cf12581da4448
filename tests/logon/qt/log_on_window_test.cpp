// A handler logs on in the real (offscreen) Qt window with real key and mouse events: the
// officer and canine typed into their combos and completed, the password typed, OK clicked;
// the main tab cannot be left before a case is open; with one open a second tab is chosen with
// the mouse; "&Choose Canine" chosen from the menu bar logs off. Pictures of the logged-on form
// and of the second tab are saved in the build folder.
#include "caseform/tab_switching.h"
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
#include "tests/caseform/open_case.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace realwindow;

QLineEdit* editOf(QWidget* combo) {
    auto* c = qobject_cast<QComboBox*>(combo);
    return c ? c->lineEdit() : nullptr;
}

TEST(LogOnInTheWindow, AHandlerLogsOnChoosesASecondTabAndLogsOff) {
    const auto folder = testsupport::newTempFolder("logon-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    const Handler handler = addBakerAndRex(file);
    const std::string no("0");
    addRow(file, "TblGeneralInfo",
           {std::string("C-100"), std::string("01/15/2020"), std::string("0600"),
            std::string("1100"), no, no, no, no, no, no, handler.canine});

    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        qtview::FormWindow* window = view.window(main);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(view.widget(main.Frame1)->isVisible());

        // The officer: "ba" completes to Baker; Tab moves on to the canine, "r" completes to
        // Rex; Tab to the password; then the mouse on OK.
        QLineEdit* officer = editOf(view.widget(main.Combo2));
        ASSERT_NE(officer, nullptr);
        ASSERT_TRUE(officer->hasFocus() || view.widget(main.Combo2)->hasFocus());
        QTest::keyClicks(officer, "ba");
        EXPECT_EQ(main.Combo2.text(), "Baker");
        EXPECT_EQ(officer->text(), "Baker");
        QTest::keyClick(officer, Qt::Key_Tab);
        EXPECT_EQ(program.screen().activeControl(), &main.Combo1(0));
        QLineEdit* canine = editOf(view.widget(main.Combo1(0)));
        ASSERT_NE(canine, nullptr);
        QTest::keyClicks(canine, "r");
        EXPECT_EQ(canine->text(), "Rex");
        QTest::keyClick(canine, Qt::Key_Tab);
        auto* password = qobject_cast<QLineEdit*>(view.widget(main.TxtPassword));
        ASSERT_NE(password, nullptr);
        EXPECT_TRUE(password->hasFocus());
        QTest::keyClicks(password, "BARK");
        EXPECT_EQ(main.TxtPassword.text(), "BARK");
        QTest::mouseClick(view.widget(main.Command1), Qt::LeftButton);
        settle();

        // The handler's case form: the frame gone, the tabs and the bar shown, the CAD number
        // box focused, "&Save" and "&Cancel" on the bar.
        EXPECT_TRUE(program.session.OfficerLoggedOn);
        EXPECT_EQ(program.session.CurrentCanineID, handler.canine);
        EXPECT_FALSE(view.widget(main.Frame1)->isVisible());
        auto* tabs = static_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1));
        EXPECT_TRUE(tabs->isVisible());
        EXPECT_TRUE(view.widget(main.Text1(0))->hasFocus());
        EXPECT_TRUE(view.widget(main.CmdRecords(0))->isVisible());
        EXPECT_TRUE(view.widget(main.CmdRecords(0))->isEnabled());
        EXPECT_FALSE(view.widget(main.CmdRecords(1))->isEnabled());
        EXPECT_EQ(main.CmdRecords(0).caption(), "&Save");
        EXPECT_EQ(main.CmdRecords(7).caption(), "&Cancel");
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(save(window->grab(), "logged_on_form.png"));

        // No case yet: the main tab holds.
        const QPoint vehicle = headerOf(tabs, 1);
        ASSERT_GE(vehicle.x(), 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, vehicle);
        settle();
        EXPECT_EQ(main.SSTab1.tab(), 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0],
                  std::string(caseform::kMustSaveTitle) + ": " + caseform::kMustSaveText + " (16)");

        // With the case open, the mouse chooses the Vehicle tab.
        caseform::testing::openCaseAsTheLoaderDoes(program, main, "C-100");
        settle();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, vehicle);
        settle();
        EXPECT_EQ(main.SSTab1.tab(), 1);
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(view.widget(main.Text1(11))->isVisible());
        EXPECT_FALSE(view.widget(main.Text1(0))->isVisible());
        EXPECT_TRUE(view.widget(main.Text1(11))->hasFocus());
        EXPECT_EQ(main.Text2.text(), "0 of 0");
        EXPECT_TRUE(view.widget(main.CmdRecords(0))->isEnabled());
        EXPECT_EQ(main.CmdRecords(7).caption(), "&Close");
        EXPECT_FALSE(view.action(main.MnuTables)->isEnabled());
        EXPECT_TRUE(save(window->grab(), "second_tab.png"));

        // "&Choose Canine" from the File menu, with the mouse.
        QMenuBar* bar = window->menuBar();
        QAction* fileMenu = view.action(main.MnuFile);
        ASSERT_NE(fileMenu, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileMenu).center());
        QMenu* menu = fileMenu->menu();
        ASSERT_TRUE(menu->isVisible());
        QAction* chooseCanine = view.action(main.MnuChooseCanine);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chooseCanine).center());
        settle();

        EXPECT_TRUE(view.widget(main.Frame1)->isVisible());
        EXPECT_FALSE(tabs->isVisible());
        EXPECT_FALSE(view.widget(main.CmdRecords(0))->isVisible());
        EXPECT_EQ(program.screen().activeControl(), &main.Combo2);
        EXPECT_EQ(officer->text(), "");
        EXPECT_EQ(canine->text(), "");
        EXPECT_EQ(password->text(), "");
        EXPECT_FALSE(view.action(main.MnuTables)->isEnabled());
        EXPECT_EQ(host.messages.size(), 1u);

        EXPECT_THROW(view.user().closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
