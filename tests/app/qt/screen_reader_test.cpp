// What a screen reader reads of the real (offscreen) Qt windows, through the accessibility
// interface Qt offers in-process: the log-on frame's inputs named by their labels, the case
// form's tab strip as one page tab per tab named by its caption, each input, list and combo
// named by the label or frame that captions it and described by its tooltip, and the
// reference-table window's boxes and lookup combos named by their rows' labels.
#include "core/frm_main.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "reftables/window_state.h"
#include "tests/app/program_fixture.h"
#include "tests/app/qt/real_window.h"

#include <QAccessible>
#include <QAction>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace realwindow;

QAccessibleInterface* accessibleOf(qtview::View& view, const controls::Control& c) {
    QWidget* w = view.widget(c);
    EXPECT_NE(w, nullptr) << c.reference();
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

std::string nameOf(qtview::View& view, const controls::Control& c) {
    QAccessibleInterface* i = accessibleOf(view, c);
    return i ? i->text(QAccessible::Name).toStdString() : "";
}

std::string descriptionOf(qtview::View& view, const controls::Control& c) {
    QAccessibleInterface* i = accessibleOf(view, c);
    return i ? i->text(QAccessible::Description).toStdString() : "";
}

TEST(ScreenReader, ReadsTheLogOnFrameAndTheCaseFormByTheirCaptions) {
    const auto folder = unitFolder("screen-reader");
    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;

        // The log-on frame: each input by its label, not by the frame's caption.
        EXPECT_EQ(nameOf(view, main.Combo2), "Officer Name");
        EXPECT_EQ(nameOf(view, main.Combo1(0)), "Canine Name");
        EXPECT_EQ(nameOf(view, main.TxtPassword), "Password");
        EXPECT_EQ(accessibleOf(view, main.Combo2)->role(), QAccessible::ComboBox);

        logOnUnitHandler();
        ASSERT_TRUE(main.SSTab1.visible());

        // The tab strip: one page tab per tab, by number, the current one selected.
        QAccessibleInterface* strip = accessibleOf(view, main.SSTab1);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->role(), QAccessible::PageTabList);
        ASSERT_GE(strip->childCount(), main.SSTab1.tabs());
        for (int t = 0; t < main.SSTab1.tabs(); ++t) {
            QAccessibleInterface* tab = strip->child(t);
            ASSERT_NE(tab, nullptr) << t;
            EXPECT_EQ(tab->role(), QAccessible::PageTab) << t;
            EXPECT_EQ(tab->text(QAccessible::Name).toStdString(), main.SSTab1.tabCaption(t));
            EXPECT_EQ(tab->state().selected, t == 0) << t;
            EXPECT_EQ(strip->indexOfChild(tab), t);
            EXPECT_EQ(tab->parent(), strip);
        }

        // Inputs, lists and combos of the case form: named by their captions, described by
        // their tooltips.
        struct Case {
            const controls::Control* control;
            const char* name;
            const char* description;
        };
        const Case cases[] = {
            {&main.Text1(0), "CAD Number", "Enter your case number here."},
            {&main.Text1(2), "Start Time",
             "Enter the time you started this search ( Example - 0600 )."},
            {&main.Combo1(14), "State", "Select the State from this drop down list."},
            {&main.List1(1), "ACTIVITY TYPE", "Select all the activity types that apply."},
            {&main.List1(0), "ASSISTING AGENCIES", "Select any agencies that you were assisting."},
            {&main.Text1(20), "Last Name", "Enter the LAST name of the suspect."},
            {&main.Combo1(7), "Arresting Officer",
             "Select the Arresting agency from the list if applicable."},
            {&main.List1(2), "Area Type", "Select Area Types by clicking on all that apply."},
            {&main.Text1(47), "Narrative", "Enter your narrative here."},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(nameOf(view, *c.control), c.name) << c.control->reference();
            EXPECT_EQ(descriptionOf(view, *c.control), c.description) << c.control->reference();
        }
        EXPECT_EQ(host.messages, std::vector<std::string>{});
    }
    std::filesystem::remove_all(folder);
}

TEST(ScreenReader, ReadsTheTableWindowsBoxesAndLookupCombosByTheirRowsLabels) {
    const auto folder = unitFolder("screen-reader-tables");
    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        logOnAdministrator(view, main);
        bool ran = false;
        choose(view, main.MnuOfficer, [&] {
            core::FrmTables& w = *program.existingFrmTables();
            for (int i = 0; i < core::tables_layout::kRows; ++i) {
                if (w.TxtTable(i).visible()) {
                    EXPECT_EQ(nameOf(view, w.TxtTable(i)), w.LblTable(i).caption()) << i;
                }
            }
            EXPECT_EQ(nameOf(view, w.Combo1(0)), "Agency Name");
            ran = true;
            clickOn(view.widget(w.CmdRecordControls(reftables::Button::kClose)));
        });
        EXPECT_TRUE(ran);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
