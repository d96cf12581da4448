// A handler types a whole main tab into the real (offscreen) Qt window with real key events:
// the CAD number, the date (rewritten in full when left), the two times (a letter refused), the
// search flags ticked with the space bar, one activity and one agency ticked in their lists, the
// location, the state completed in its combo and a zip code pasted with a letter in it; Enter
// moves from field to field throughout. The typed tab passes the save's checks. Then the date is
// picked on the calendar with the mouse, and the log-off chosen from the menu while the calendar
// is up again takes it away. Pictures of the filled tab, of the calendar over it and of the
// log-on frame after it are saved in the build folder.
#include "caseform/required_fields.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "platform/runtime/dates.h"
#include "tests/app/program_fixture.h"
#include "tests/app/qt/real_window.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace realwindow;

TEST(CaseFormInTheWindow, AHandlerTypesAWholeMainTab) {
    const auto folder = testsupport::newTempFolder("caseform-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    addBakerAndRex(file);
    addRow(file, "TblAgency", {std::string("Columbus PD"), std::string("OH0250000")});
    addRow(file, "TblActivity", {std::string("NAR"), std::string("Narcotics search")});
    const auto ohio = addRow(file, "TblState", {std::string("Ohio")});
    addRow(file, "TblState", {std::string("Oregon")});

    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        qtview::FormWindow* window = view.window(main);
        ASSERT_NE(window, nullptr);

        // The log-on: officer, canine, password, Enter.
        logOnBakerWithRex();
        ASSERT_TRUE(program.session.OfficerLoggedOn);
        ASSERT_EQ(program.screen().activeControl(), &main.Text1(0));
        ASSERT_TRUE(view.widget(main.Text1(0))->hasFocus());

        // Case number and date; Enter moves on and the date is written in full.
        typeKeys("C-2021-001");
        press(Qt::Key_Return);
        EXPECT_EQ(program.screen().activeControl(), &main.Text1(1));
        typeKeys("6/9/21");
        press(Qt::Key_Return);
        EXPECT_EQ(main.Text1(1).text(), "06/09/2021");

        // The flags: scheduled, positive indication, positive search; the space bar ticks.
        for (int i = 0; i <= 5; ++i) {
            ASSERT_EQ(program.screen().activeControl(), &main.Check1(i)) << i;
            if (i % 2 == 0)
                press(Qt::Key_Space);
            press(Qt::Key_Return);
        }
        // The times: a letter is refused.
        EXPECT_EQ(program.screen().activeControl(), &main.Text1(2));
        typeKeys("09x30");
        EXPECT_EQ(main.Text1(2).text(), "0930");
        press(Qt::Key_Return);
        typeKeys("1145");
        press(Qt::Key_Return);

        // One activity and one agency, ticked with the space bar.
        EXPECT_EQ(program.screen().activeControl(), &main.List1(1));
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        EXPECT_EQ(program.screen().activeControl(), &main.List1(0));
        press(Qt::Key_Space);
        press(Qt::Key_Return);

        // The location; the state completes from its list; the zip code is pasted.
        EXPECT_EQ(program.screen().activeControl(), &main.Text1(4));
        typeKeys("Eastland Mall, north lot");
        press(Qt::Key_Return);
        typeKeys("2740 Eastland Mall");
        for (int i = 5; i <= 7; ++i)
            press(Qt::Key_Return);
        typeKeys("Columbus");
        press(Qt::Key_Return);
        EXPECT_EQ(program.screen().activeControl(), &main.Combo1(14));
        typeKeys("oh");
        EXPECT_EQ(main.Combo1(14).text(), "Ohio");
        press(Qt::Key_Return);
        EXPECT_EQ(program.screen().activeControl(), &main.Text1(10));
        QApplication::clipboard()->setText("43232-12ab34");
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(main.Text1(10).text(), "43232-1234");

        // What the tab holds, model and widgets alike.
        EXPECT_EQ(main.Text1(0).text(), "C-2021-001");
        EXPECT_EQ(main.Text1(3).text(), "1145");
        const std::vector<int> ticks{1, 0, 1, 0, 1, 0};
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(main.Check1(i).value(), ticks[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(main.List1(1).selCount(), 1);
        EXPECT_EQ(main.List1(0).selCount(), 1);
        EXPECT_EQ(main.Text1(9).text(), std::to_string(ohio));
        EXPECT_EQ(main.Text1(8).text(), "Columbus");
        auto* zip = qobject_cast<QLineEdit*>(view.widget(main.Text1(10)));
        ASSERT_NE(zip, nullptr);
        EXPECT_EQ(zip->text(), "43232-1234");
        auto* date = qobject_cast<QLineEdit*>(view.widget(main.Text1(1)));
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->text(), "06/09/2021");
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();

        // The save's checks pass on what was typed.
        EXPECT_TRUE(caseform::Check_ListBox(main, 1));
        EXPECT_TRUE(caseform::Check_ListBox(main, 0));
        EXPECT_TRUE(caseform::Check_Required_Fields(main, 0, 9));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(save(window->grab(), "typed_main_tab.png"));

        // A double-click on the date box lays the calendar over the tabs on today; a
        // double-click on today's day writes it into the box.
        QTest::mouseDClick(view.widget(main.Text1(1)), Qt::LeftButton);
        settle();
        auto* calendar = qobject_cast<QCalendarWidget*>(view.widget(main.Calendar1));
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->geometry().topLeft(), view.widget(main.SSTab1)->geometry().topLeft());
        const runtime::Date today = program.screen().today();
        EXPECT_EQ(calendar->selectedDate(), QDate(today.year, today.month, today.day));
        EXPECT_TRUE(save(window->grab(), "calendar_over_tabs.png"));
        auto* days = calendar->findChild<QTableView*>();
        ASSERT_NE(days, nullptr);
        const QPoint day = days->visualRect(days->currentIndex()).center();
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, day);
        QTest::mouseDClick(days->viewport(), Qt::LeftButton, {}, day);
        settle();
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(main.Text1(1).text(), runtime::formatDate(today));
        EXPECT_EQ(date->text(), QString::fromStdString(runtime::formatDate(today)));
        EXPECT_TRUE(host.messages.empty());

        // The calendar up again, then "&Choose Canine" from the File menu with the mouse: the
        // log-on frame shows with no calendar over it.
        QTest::mouseDClick(view.widget(main.Text1(1)), Qt::LeftButton);
        settle();
        ASSERT_TRUE(calendar->isVisible());
        QMenuBar* bar = window->menuBar();
        QAction* fileMenu = view.action(main.MnuFile);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileMenu).center());
        QMenu* menu = fileMenu->menu();
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(view.action(main.MnuChooseCanine)).center());
        settle();
        EXPECT_TRUE(view.widget(main.Frame1)->isVisible());
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_TRUE(save(window->grab(), "log_on_after_calendar.png"));

        EXPECT_THROW(view.user().closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
