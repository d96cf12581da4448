// Every caption of every window is shown whole in the real (offscreen) Qt windows, measured with
// the font each widget draws it in: the splash, the main window (the log-on frame, the case
// picker, the ten tabs with the captions start-up gives their fields, the record bar in both
// its states), the reference-table window on each table and the security row, its list grid's
// headers and cells included, and the about window. Pictures of the main tab, the Suspect tab,
// a table window, the canine table's grid and the about window are saved in the build folder.
#include "core/frm_about.h"
#include "core/frm_main.h"
#include "core/frm_splash.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "reftables/window_state.h"
#include "tests/app/program_fixture.h"
#include "tests/app/qt/caption_fit.h"
#include "tests/app/qt/real_window.h"

#include <QAction>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace realwindow;
// No caption clipped, no message shown.
const std::vector<std::string> kNone;

// A click into a box or combo, then the keys.
void typeInto(qtview::View& view, const controls::Control& c, const char* text) {
    clickOn(view.widget(c));
    typeKeys(text);
}

void clickTab(qtview::View& view, core::FrmMain& main, int tab) {
    auto* tabs = dynamic_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1));
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, headerOf(tabs, tab));
    settle();
}

// The unit's file with an activity and a state, so that a case can be typed and saved.
std::filesystem::path caseFolder(const std::string& tag) {
    const auto folder = unitFolder(tag);
    addRow(folder / db::kDatabaseFileName, "TblActivity",
           {std::string("NAR"), std::string("Narcotics search")});
    addRow(folder / db::kDatabaseFileName, "TblState", {std::string("Ohio")});
    return folder;
}

TEST(CaptionsInTheWindows, TheSplashAndTheMainWindowShowEveryCaptionWhole) {
    const auto folder = caseFolder("captions-main");
    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        ASSERT_NE(program.existingFrmSplash(), nullptr);
        EXPECT_EQ(clippedCaptions(view, *program.existingFrmSplash()), kNone);
        // The log-on frame, the case picker and every tab's fields, captioned at start-up.
        EXPECT_EQ(clippedCaptions(view, main), kNone);

        logOnUnitHandler();
        ASSERT_TRUE(main.SSTab1.visible());

        // A new case's main tab, typed and saved: the record bar reads "&Save" and "&Cancel"
        // meanwhile, "&Add" and "&Close" once the case is open.
        ASSERT_EQ(main.CmdRecords(0).caption(), "&Save");
        EXPECT_EQ(clippedCaptions(view, main), kNone);
        typeInto(view, main.Text1(0), "C-2021-0000417");
        typeInto(view, main.Text1(1), "06/09/2021");
        typeInto(view, main.Text1(2), "0930");
        typeInto(view, main.Text1(3), "1145");
        clickOn(view.widget(main.Check1(0)));
        clickOn(view.widget(main.Check1(3)));
        clickOn(view.widget(main.Check1(5)));
        clickOn(view.widget(main.List1(1)));
        press(Qt::Key_Space);
        clickOn(view.widget(main.List1(0)));
        press(Qt::Key_Space);
        typeInto(view, main.Text1(4), "Eastland Mall");
        typeInto(view, main.Combo1(14), "oh");
        EXPECT_TRUE(save(view.window(main)->grab(), "captions_main_tab.png"));
        clickOn(view.widget(main.CmdRecords(0)));
        ASSERT_EQ(main.CmdRecords(7).caption(), "&Close")
            << (host.messages.empty() ? "" : host.messages.back());
        EXPECT_EQ(clippedCaptions(view, main), kNone);

        clickTab(view, main, 2);
        ASSERT_EQ(main.SSTab1.tab(), 2);
        EXPECT_TRUE(save(view.window(main)->grab(), "captions_suspect_tab.png"));
        EXPECT_EQ(host.messages, kNone);
    }
    std::filesystem::remove_all(folder);
}

TEST(CaptionsInTheWindows, TheTableWindowShowsEveryCaptionWholeOnEachTable) {
    const auto folder = unitFolder("captions-tables");
    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        logOnAdministrator(view, main);
        ASSERT_TRUE(main.MnuTables.enabled());

        std::vector<controls::Menu*> commands{&main.MnuSecurity};
        for (controls::Menu* item : main.MnuTables.items())
            commands.push_back(item);
        ASSERT_EQ(commands.size(), 21u);
        int listed = 0;
        for (controls::Menu* item : commands) {
            std::string caption;
            choose(view, *item, [&] {
                core::FrmTables& w = *program.existingFrmTables();
                caption = w.caption();
                EXPECT_EQ(clippedCaptions(view, w), kNone) << caption;
                if (item == &main.MnuCanine) {
                    EXPECT_TRUE(save(view.window(w)->grab(), "captions_canine_table.png"));
                }
                if (item == &main.MnuViolations) {
                    EXPECT_TRUE(save(view.window(w)->grab(), "captions_violations_table.png"));
                }
                // The list grid of a table with rows: every header and cell whole.
                controls::CommandButton& list = w.CmdRecordControls(reftables::Button::kList);
                if (list.enabled() && list.visible()) {
                    clickOn(view.widget(list));
                    EXPECT_TRUE(w.MSFlexGrid1.visible()) << caption;
                    EXPECT_EQ(clippedCaptions(view, w), kNone) << caption << ", listed";
                    ++listed;
                }
                if (item == &main.MnuCanine) {
                    EXPECT_TRUE(save(view.window(w)->grab(), "captions_canine_grid.png"));
                }
                clickOn(view.widget(w.CmdRecordControls(reftables::Button::kClose)));
            });
            EXPECT_FALSE(caption.empty()) << item->caption();
        }
        // The agencies, canines, officers and violations have rows in the unit's file.
        EXPECT_GE(listed, 4);
        EXPECT_EQ(host.messages, kNone);

        choose(view, main.MnuAbout, [] {});
        ASSERT_NE(program.existingFrmAbout(), nullptr);
        EXPECT_EQ(clippedCaptions(view, *program.existingFrmAbout()), kNone);
        EXPECT_TRUE(save(view.window(*program.existingFrmAbout())->grab(), "captions_about.png"));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
