// The narrative of an opened case in the real (offscreen) Qt window, with real mouse and key
// events: a click on the "Narrative" tab puts the focus in the narrative box with the caret after
// its text and nothing selected, so the name typed is added to it instead of replacing it;
// Ctrl+Z takes the typing back, Ctrl+Y and Ctrl+Shift+Z do it again, and "Up&date" after an
// undo stores the narrative as it was. A picture of the tab just after the click is saved in
// the build folder, and one of the main tab before it, each list's ticked entry its current one.
#include "casestore/case_store_state.h"
#include "core/program_end.h"
#include "tests/caseform/qt/narrative_case.h"

#include <QPlainTextEdit>

namespace {

using namespace realwindow;

TEST(NarrativeInTheWindow, AClickOnItsTabKeepsTheTextAndUndoTakesTypingBack) {
    std::string narrative;
    while (narrative.size() < 1700)
        narrative += "Rex indicated on the driver's door, then on the trunk of the sedan. ";
    const auto [folder, file, report] = addNarrativeCase("narrative-qt", narrative);
    // An activity and an agency ticked among others, each its list's current entry once the
    // case is open.
    addRow(file, "TblActivity", {std::string("PAT"), std::string("Patrol")});
    const std::int32_t narcotics =
        addRow(file, "TblActivity", {std::string("NAR"), std::string("Narcotics search")});
    addRow(file, "TblActivity", {std::string("TRK"), std::string("Tracking")});
    const std::int32_t columbus =
        addRow(file, "TblAgency", {std::string("Columbus PD"), std::string("OH0250000")});
    addRow(file, "TblActivityInfo", {report, narcotics});
    addRow(file, "TblAgencyInfo", {report, columbus});

    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        controls::User& user = view.user();
        openNarrativeCase(view, main);
        ASSERT_TRUE(program.session.OfficerLoggedOn);
        ASSERT_TRUE(casestore::state(program).CaseLoaded);
        for (controls::ListBox* list : {&main.List1(1), &main.List1(0)}) {
            ASSERT_GE(list->listIndex(), 0) << list->reference();
            EXPECT_TRUE(list->selected(list->listIndex())) << list->reference();
            EXPECT_EQ(list->selCount(), 1) << list->reference();
        }
        EXPECT_TRUE(save(view.window(main)->grab(), "main_tab_ticked_current_rows.png"));

        auto* tabs = static_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, headerOf(tabs, 5));
        settle();
        ASSERT_EQ(main.SSTab1.caption(), "Narrative");
        auto* box = qobject_cast<QPlainTextEdit*>(view.widget(main.Text1(47)));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_TRUE(save(view.window(main)->grab(), "narrative_tab_entered.png"));
        EXPECT_FALSE(box->textCursor().hasSelection());
        EXPECT_EQ(box->textCursor().position(), static_cast<int>(narrative.size()));
        EXPECT_EQ(main.Text1(47).selLength(), 0);

        typeKeys("Rex");
        EXPECT_EQ(main.Text1(47).text(), narrative + "Rex");
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(main.Text1(47).text(), narrative);
        EXPECT_EQ(box->toPlainText().toStdString(), narrative);
        press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(main.Text1(47).text(), narrative + "Rex");
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(box->toPlainText().toStdString(), narrative + "Rex");

        // Taken back once more, the narrative is stored as it was.
        press(Qt::Key_Z, Qt::ControlModifier);
        clickOn(view.widget(main.CmdRecords(1)));
        EXPECT_EQ(storedNarrative(file, report), narrative);
        ASSERT_FALSE(host.messages.empty());
        EXPECT_NE(host.messages.back().find("updated"), std::string::npos) << host.messages.back();

        EXPECT_THROW(user.closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
