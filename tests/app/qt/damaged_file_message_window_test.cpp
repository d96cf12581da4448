// The message on damage Repair cannot mend, the longest the maintenance shows, in a real
// (offscreen) message box: every line of it is there whole, the kept copies' paths and the
// README's section named in it. A picture of the box is saved in the build folder.
#include "app/damaged_file_message.h"
#include "tests/app/qt/real_window.h"

#include <QMessageBox>

namespace {

TEST(DamagedFileMessageWindow, ShowsTheWholeAdviceReadably) {
    const std::filesystem::path folder = realwindow::unitFolder("unmendable-message");
    for (const char* kept : {"TRELTEMPBK.MDB", "TRELBACKUP.MDB"})
        std::filesystem::copy_file(folder / db::kDatabaseFileName, folder / kept);
    qtview::QtHost host(*static_cast<QApplication*>(QCoreApplication::instance()));
    core::Program program(host, folder);
    const std::string text = app::unmendableFileMessage(
        program, "table tblNarrativeInfo has the column Story where Narrative belongs",
        "backed up");

    QString shown;
    bool saved = false;
    QSize size;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        realwindow::settle();
        shown = box->text();
        size = box->size();
        saved = realwindow::save(box->grab(), "unmendable_damage_message.png");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(program.screen().msgBox(text, controls::vbCritical, app::kDamagedFileTitle),
              controls::vbOK);
    EXPECT_TRUE(saved);
    EXPECT_EQ(shown.toStdString(), text);
    EXPECT_LE(size.width(), 1000); // wrapped, not one line across the screen
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace
