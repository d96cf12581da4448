// Typing over text in the real (offscreen) Qt window with real key events: the canine named in
// the log-on frame, entered again by Shift+Tab, is replaced by the one typed; on an opened case
// the City box entered by Tab is typed over, the street is selected with Shift and Ctrl and with
// Ctrl+A; pages pasted into the narrative arrive whole at once. A picture of the main tab with
// the City selected is saved in the build folder.
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/view.h"
#include "tests/app/program_fixture.h"
#include "tests/app/qt/real_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace realwindow;

QLineEdit* lineEditOf(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

TEST(TypingOverInTheWindow, TheCanineTheCityTheStreetAndAPastedNarrative) {
    const auto folder = testsupport::newTempFolder("typing-over-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    const Handler handler = addBakerAndRex(file);
    const std::string none;
    addRow(file, "TblCanine",
           {std::string("Zeus"), std::string("Shepherd"), none, std::string("01/02/2016"),
            std::string("Male"), none, none, handler.officer, dao::Value{}});
    const std::string no("0");
    const std::int32_t report =
        addRow(file, "TblGeneralInfo",
               {std::string("C-100"), std::string("01/15/2020"), std::string("0600"),
                std::string("1100"), no, no, no, no, no, no, handler.canine});
    addRow(file, "TblLocationInfo",
           {report, std::string("Mall"), std::string("1 Main St"), none, none, std::string("MIAMI"),
            dao::Value{}, std::string("45402")});
    addRow(file, "tblNarrativeInfo", {report, std::string("Met the unit at the gate.")});

    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        controls::User& user = view.user();

        // The log-on: Zeus first, then Shift+Tab back into the canine combo, whose name is
        // selected, and Rex typed over it.
        typeKeys("ba");
        press(Qt::Key_Tab);
        typeKeys("z");
        ASSERT_EQ(main.Combo1(0).text(), "Zeus");
        press(Qt::Key_Tab);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QLineEdit* canine = lineEditOf(view.widget(main.Combo1(0)));
        ASSERT_NE(canine, nullptr);
        EXPECT_EQ(canine->selectedText(), "Zeus");
        typeKeys("rex");
        EXPECT_EQ(canine->text(), "Rex");
        press(Qt::Key_Tab);
        typeKeys("bark");
        press(Qt::Key_Return);
        ASSERT_TRUE(host.messages.empty()) << host.messages.front();
        ASSERT_TRUE(program.session.OfficerLoggedOn);
        EXPECT_EQ(program.session.CurrentCanineID, handler.canine);

        user.chooseMenu(main.MnuUpdateCase);
        user.typeInto(main.Combo1(15), "C-100");
        user.click(main.Command2(0));
        settle();
        ASSERT_TRUE(casestore::state(program).CaseLoaded);

        // The City, entered by Tab from the box before it, is typed over.
        QTest::mouseClick(view.widget(main.Text1(7)), Qt::LeftButton);
        settle();
        press(Qt::Key_Tab);
        QLineEdit* city = lineEditOf(view.widget(main.Text1(8)));
        ASSERT_TRUE(city->hasFocus());
        EXPECT_EQ(city->selectedText(), "MIAMI");
        EXPECT_TRUE(save(view.window(main)->grab(), "main_tab_city_selected.png"));
        typeKeys("X");
        EXPECT_EQ(main.Text1(8).text(), "X");
        EXPECT_EQ(city->text(), "X");

        // The street: its last word selected with Ctrl+Shift+Left and typed over; then all of
        // it with Ctrl+A.
        QLineEdit* street = lineEditOf(view.widget(main.Text1(5)));
        QTest::mouseClick(street, Qt::LeftButton);
        settle();
        press(Qt::Key_End);
        press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(street->selectedText(), "St");
        typeKeys("Ave");
        EXPECT_EQ(main.Text1(5).text(), "1 Main Ave");
        press(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(street->selectedText(), "1 Main Ave");
        typeKeys("2 Oak St");
        EXPECT_EQ(street->text(), "2 Oak St");

        // Pages pasted at the end of the narrative arrive at once.
        QTest::mouseClick(
            view.widget(main.SSTab1), Qt::LeftButton, {},
            headerOf(static_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1)), 5));
        settle();
        ASSERT_EQ(main.SSTab1.tab(), 5);
        auto* narrative = qobject_cast<QPlainTextEdit*>(view.widget(main.Text1(47)));
        ASSERT_NE(narrative, nullptr);
        QTest::mouseClick(narrative->viewport(), Qt::LeftButton);
        settle();
        ASSERT_EQ(program.screen().activeControl(), &main.Text1(47));
        press(Qt::Key_End, Qt::ControlModifier);
        QString pages;
        while (pages.size() < 24 * 1024)
            pages += "The canine indicated on the driver's door and on the trunk.\n";
        QApplication::clipboard()->setText(pages);
        QElapsedTimer pasting;
        pasting.start();
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_LT(pasting.elapsed(), 2000);
        EXPECT_EQ(narrative->toPlainText(), "Met the unit at the gate." + pages);
        EXPECT_EQ(main.Text1(47).text().size(), std::string("Met the unit at the gate.").size() +
                                                    pages.size() +
                                                    static_cast<std::size_t>(pages.count('\n')));
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();

        EXPECT_THROW(user.closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
