// The program in real (offscreen) Qt windows over a temporary folder with a fresh database: the
// splash shows during the wait, the main window is shown centred with its menu bar and the
// log-on frame, and closing it ends the program through the exit sequence. Pictures of the
// splash and of the main window are saved in the build folder.
#include "core/frm_main.h"
#include "core/frm_splash.h"
#include "core/program.h"
#include "core/program_end.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "tests/app/program_fixture.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Takes a picture of the splash window while it waits.
class PictureTakingHost : public qtview::QtHost {
public:
    using QtHost::QtHost;
    core::Program* program = nullptr;
    qtview::View* view = nullptr;
    QPixmap splash;
    void waitFor(double seconds) override {
        // Halfway through the wait the splash has been drawn.
        QTimer::singleShot(static_cast<int>(seconds * 500), [this] { takeSplash(); });
        QtHost::waitFor(seconds);
    }

private:
    void takeSplash() {
        if (program && view)
            if (core::FrmSplash* s = program->existingFrmSplash(); s && s->visible())
                if (qtview::FormWindow* w = view->window(*s))
                    splash = w->grab();
    }
};

bool save(const QPixmap& picture, const char* name) {
    const QDir dir(TRELMOR_SCREENSHOT_DIR);
    return dir.mkpath(".") && picture.save(dir.filePath(name));
}

TEST(ProgramOnScreen, StartsShowsTheMainWindowAndEndsThroughTheExitSequence) {
    const auto folder = testsupport::newTempFolder("qt");
    dao::createDatabase(folder / db::kDatabaseFileName, db::trelmorSchema());
    testsupport::setUpUnit(folder / db::kDatabaseFileName);
    auto& application = *static_cast<QApplication*>(QCoreApplication::instance());
    PictureTakingHost host(application);
    {
        core::Program program(host, folder);
        wiring::attachParts(program);
        qtview::View view(program.screen(), host);
        host.program = &program;
        host.view = &view;

        core::FrmMain& main = program.frmMain();
        QApplication::processEvents();

        ASSERT_FALSE(host.splash.isNull());
        EXPECT_TRUE(save(host.splash, "splash.png"));
        EXPECT_FALSE(view.window(*program.existingFrmSplash())->isVisible());

        qtview::FormWindow* window = view.window(main);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromStdString(main.caption()));
        ASSERT_NE(window->menuBar(), nullptr);
        EXPECT_GE(window->menuBar()->actions().size(), 8);
        EXPECT_TRUE(view.widget(main.Frame1)->isVisible());
        EXPECT_EQ(program.screen().activeControl(), &main.Combo2);
        // The model centred it on the screen the host reports.
        EXPECT_FLOAT_EQ(main.left(), (host.screenWidth() - main.width()) / 2);
        EXPECT_TRUE(save(window->grab(), "main_window.png"));

        EXPECT_THROW(view.user().closeWindow(main), core::ProgramEnd);
        EXPECT_EQ(program.existingFrmMain(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(folder / db::kTempFileName));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
