// The administrator keeps the officer and canine tables in the real (offscreen) Qt windows with
// real key and mouse events: "&Officer" chosen from the menu bar, an officer added with his
// agency typed into the lookup combo and a password, the window closed; then "&Canine History",
// a canine added with that officer typed into the handler's and the assistant's combos, and the
// canine table listed in the grid. Pictures of the canine row saved and of the canine table with
// its grid are saved. A stored canine's breed, entered by Tab, is typed over and selected by keys
// (its picture with the breed selected is saved).
#include "core/frm_main.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/view.h"
#include "reftables/window_state.h"
#include "tests/app/program_fixture.h"
#include "tests/app/qt/real_window.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace realwindow;
using reftables::Button;

// Chooses an item of the "&Tables" menu with the mouse; the script runs inside the modal window.
void chooseTable(qtview::View& view, core::FrmMain& main, controls::Menu& item,
                 const std::function<void()>& script) {
    QMenuBar* bar = view.window(main)->menuBar();
    QAction* tables = view.action(main.MnuTables);
    ASSERT_NE(tables, nullptr);
    QTimer::singleShot(0, script);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tables).center());
    QMenu* menu = tables->menu();
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(view.action(item)).center());
    settle();
}

// Types into the line of an editable combo (a click on it first).
void typeIntoCombo(QWidget* combo, const char* text) {
    auto* c = qobject_cast<QComboBox*>(combo);
    ASSERT_NE(c, nullptr);
    clickOn(c->lineEdit());
    QTest::keyClicks(c->lineEdit(), text);
    settle();
}

// The access word typed into the password box, and OK clicked.
void logOnAsAdministrator(qtview::View& view, core::FrmMain& main) {
    auto* password = qobject_cast<QLineEdit*>(view.widget(main.TxtPassword));
    clickOn(password);
    QTest::keyClicks(password, "PLUMBOX");
    clickOn(view.widget(main.Command1));
}

TEST(TablesInTheWindow, TheAdministratorAddsAnOfficerThenHisCanine) {
    const auto folder = testsupport::newTempFolder("tables-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    testsupport::setUpUnit(file); // the unit's own handler and canine, "Unit Dog"
    const std::int32_t agency =
        addRow(file, "TblAgency", {std::string("County Patrol"), std::string("TX0001")});

    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;

        logOnAsAdministrator(view, main);
        ASSERT_TRUE(main.MnuTables.enabled());

        chooseTable(view, main, main.MnuOfficer, [&] {
            core::FrmTables& w = *program.existingFrmTables();
            EXPECT_TRUE(view.window(w)->isVisible());
            clickOn(view.widget(w.CmdRecordControls(Button::kAddSave)));
            // The agency combo has the focus: "co" completes the agency.
            QTest::keyClicks(keyboard(), "co");
            settle();
            EXPECT_EQ(w.Combo1(0).text(), "County Patrol");
            press(Qt::Key_Tab);
            clickOn(view.widget(w.TxtTable(4)));
            typeKeys("quinn");
            clickOn(view.widget(w.TxtTable(5)));
            typeKeys("secret");
            clickOn(view.widget(w.CmdRecordControls(Button::kAddSave)));
            EXPECT_EQ(w.TxtTable(4).text(), "Quinn");
            clickOn(view.widget(w.CmdRecordControls(Button::kClose)));
        });
        const std::vector<std::string> officerMessages = host.messages;
        ASSERT_EQ(officerMessages.size(), 1u);
        EXPECT_EQ(officerMessages[0], "RECORD ADDED: Record has been added. (64)");

        std::int32_t quinn = 0;
        {
            dao::Database db = dao::Workspace{}.openDatabase(file);
            dao::Recordset rs =
                db.openRecordset("SELECT [Officer ID], [Agency Name], [Password] FROM TblOfficer "
                                 "WHERE [Officer Name] = 'Quinn'",
                                 dao::dbOpenDynaset);
            ASSERT_FALSE(rs.eof());
            quinn = std::get<std::int32_t>(rs.fields(0).value());
            EXPECT_EQ(rs.fields(1).value(), dao::Value(agency));
            EXPECT_EQ(rs.fields(2).value(), dao::Value(std::string("Secret")));
            rs.close();
            db.close();
        }

        chooseTable(view, main, main.MnuCanine, [&] {
            core::FrmTables& w = *program.existingFrmTables();
            clickOn(view.widget(w.CmdRecordControls(Button::kAddSave)));
            typeKeys("ace");
            clickOn(view.widget(w.TxtTable(2)));
            typeKeys("labrador");
            clickOn(view.widget(w.TxtTable(4)));
            typeKeys("3/4/2019");
            press(Qt::Key_Return);
            EXPECT_EQ(w.TxtTable(4).text(), "03/04/2019");
            clickOn(view.widget(w.TxtTable(5)));
            typeKeys("female");
            typeIntoCombo(view.widget(w.Combo1(0)), "qu");
            typeIntoCombo(view.widget(w.Combo1(1)), "qu");
            EXPECT_EQ(w.TxtTable(8).text(), std::to_string(quinn));
            EXPECT_EQ(w.TxtTable(9).text(), std::to_string(quinn));
            clickOn(view.widget(w.CmdRecordControls(Button::kAddSave)));
            EXPECT_TRUE(save(view.window(w)->grab(), "canine_row.png"));
            clickOn(view.widget(w.CmdRecordControls(Button::kList)));
            EXPECT_TRUE(view.widget(w.MSFlexGrid1)->isVisible());
            // The grid lists the unit's canine and the new one, each with its handler's name.
            int ace = 0;
            for (int row = 1; row <= 2; ++row)
                if (w.MSFlexGrid1.textMatrix(row, 1) == "Ace")
                    ace = row;
            ASSERT_NE(ace, 0);
            EXPECT_EQ(w.MSFlexGrid1.textMatrix(ace, 8), "Quinn");
            EXPECT_EQ(w.MSFlexGrid1.textMatrix(3 - ace, 8), "Unit Handler");
            settle();
            EXPECT_TRUE(save(view.window(w)->grab(), "canine_table.png"));
            clickOn(view.widget(w.CmdRecordControls(Button::kClose)));
        });
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1], "RECORD ADDED: Record has been added. (64)");
        // The log-on frame's canines list the new canine beside the unit's.
        ASSERT_EQ(main.Combo1(0).listCount(), 2);
        EXPECT_EQ(main.Combo1(0).list(0), "Ace");
        EXPECT_EQ(main.Combo1(0).list(1), "Unit Dog");
    }
    std::filesystem::remove_all(folder);
}

TEST(TablesInTheWindow, ABoxEnteredByTabIsTypedOverAndKeysSelectInIt) {
    const auto folder = testsupport::newTempFolder("tables-select-qt");
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    testsupport::setUpUnit(file);
    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        logOnAsAdministrator(view, main);

        chooseTable(view, main, main.MnuCanine, [&] {
            core::FrmTables& w = *program.existingFrmTables();
            ASSERT_EQ(w.TxtTable(1).text(), "Unit Dog");
            const std::string breed = w.TxtTable(2).text();
            ASSERT_FALSE(breed.empty());
            clickOn(view.widget(w.TxtTable(1)));
            press(Qt::Key_Tab);
            auto* box = qobject_cast<QLineEdit*>(view.widget(w.TxtTable(2)));
            ASSERT_TRUE(box->hasFocus());
            EXPECT_EQ(box->selectedText(), QString::fromStdString(breed));
            EXPECT_TRUE(save(view.window(w)->grab(), "canine_breed_selected.png"));
            typeKeys("beagle mix");
            EXPECT_EQ(w.TxtTable(2).text(), "beagle mix");
            press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(box->selectedText(), "mix");
            press(Qt::Key_Backspace);
            press(Qt::Key_Home, Qt::ShiftModifier);
            EXPECT_EQ(box->selectedText(), "beagle ");
            press(Qt::Key_A, Qt::ControlModifier);
            typeKeys("collie");
            EXPECT_EQ(w.TxtTable(2).text(), "collie");
            EXPECT_EQ(box->text(), "collie");
            clickOn(view.widget(w.CmdRecordControls(Button::kClose)));
        });
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
