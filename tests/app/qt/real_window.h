// What the tests that drive the program in real (offscreen) Qt windows share: a host that notes
// message boxes and answers OK instead of waiting for a person, rows added to a table before the
// program starts, real key events sent to the widget that has Qt's focus, and screenshots saved
// into the build's screenshots folder (TRELMOR_SCREENSHOT_DIR, set by each test target).
#pragma once

#include "core/frm_main.h"
#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/host.h"
#include "platform/dao/database.h"
#include "platform/dao/schema_def.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "tests/app/program_fixture.h"
#include "wiring/attach_parts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace realwindow {

// Message boxes are noted and answered OK instead of waiting for a person.
class AnsweringHost : public qtview::QtHost {
public:
    using QtHost::QtHost;
    int msgBox(const std::string& prompt, int flags, const std::string& title) override {
        messages.push_back(title + ": " + prompt + " (" + std::to_string(flags) + ")");
        return controls::vbOK;
    }
    std::vector<std::string> messages;
};

inline bool save(const QPixmap& picture, const char* name) {
    const QDir dir(TRELMOR_SCREENSHOT_DIR);
    return dir.mkpath(".") && picture.save(dir.filePath(name));
}

// Lets the view catch up with what the last event changed.
inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The program started on the files of `folder` in real windows: its parts attached, the view
// built over its screen, the main window shown. Members end in reverse order: the view, then
// the program, then the host.
struct ProgramInWindows {
    explicit ProgramInWindows(const std::filesystem::path& folder)
        : host(*static_cast<QApplication*>(QCoreApplication::instance())), program(host, folder),
          view((wiring::attachParts(program), program.screen()), host), main(program.frmMain()) {
        settle();
    }
    AnsweringHost host;
    core::Program program;
    qtview::View view;
    core::FrmMain& main;
};

// Appends one row to a table; returns its ID.
inline std::int32_t addRow(const std::filesystem::path& file, const std::string& table,
                           const std::vector<dao::Value>& values) {
    return testsupport::addRows(file, table, {values})[0];
}

// The unit's agency and one officer, Baker (password "bark"), the primary handler of the canine
// Rex; their IDs.
struct Handler {
    std::int32_t officer;
    std::int32_t canine;
};
inline Handler addBakerAndRex(const std::filesystem::path& file) {
    const std::string none;
    addRow(file, "TblAgency", {std::string(testsupport::kUnitAgency), std::string("OH0600")});
    const std::int32_t baker =
        addRow(file, "TblOfficer",
               {std::int32_t{1}, none, none, std::string("Baker"), std::string("bark")});
    const std::int32_t rex =
        addRow(file, "TblCanine",
               {std::string("Rex"), std::string("Shepherd"), none, std::string("01/02/2015"),
                std::string("Male"), none, none, baker, dao::Value{}});
    return {baker, rex};
}

// The point of a tab's header in the tab control's widget.
inline QPoint headerOf(qtview::TabControlWidget* tabs, int tab) {
    for (int y = 2; y < tabs->headerHeight(); y += 4)
        for (int x = 2; x < tabs->width(); x += 4)
            if (tabs->tabAt(QPoint(x, y)) == tab)
                return {x + 8, y + 4};
    return {-1, -1};
}

// Real key events go to the widget that has Qt's focus, as a keyboard's do.
inline QWidget* keyboard() {
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr);
    return w;
}
inline void typeKeys(const char* text) {
    QTest::keyClicks(keyboard(), text);
    settle();
}
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyboard(), key, modifiers);
    settle();
}

// A click in the middle of the widget.
inline void clickOn(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    settle();
}

// A new folder holding a fresh database file set up for a unit (testsupport::setUpUnit).
inline std::filesystem::path unitFolder(const std::string& tag) {
    const auto folder = testsupport::newTempFolder(tag);
    const auto file = folder / db::kDatabaseFileName;
    dao::createDatabase(file, db::trelmorSchema());
    testsupport::setUpUnit(file);
    return folder;
}

// The unit's handler logs on with the unit's canine, as Baker does below.
inline void logOnUnitHandler() {
    typeKeys("un");
    press(Qt::Key_Tab);
    typeKeys("un");
    press(Qt::Key_Tab);
    typeKeys("unit");
    press(Qt::Key_Return);
}

// Chooses a menu item; a window it shows modally runs `script` and must be closed by it.
inline void choose(qtview::View& view, controls::Menu& item, const std::function<void()>& script) {
    QAction* action = view.action(item);
    ASSERT_NE(action, nullptr);
    QTimer::singleShot(0, script);
    action->trigger();
    settle();
}

// The administrator logs on with the access word, clicking the password box and "OK".
inline void logOnAdministrator(qtview::View& view, core::FrmMain& main) {
    clickOn(view.widget(main.TxtPassword));
    typeKeys("PLUMBOX");
    clickOn(view.widget(main.Command1));
}

// Baker logs on with Rex the way a person does on the log-on frame: the first letters of the
// officer and of the canine, the password, Enter.
inline void logOnBakerWithRex() {
    typeKeys("ba");
    press(Qt::Key_Tab);
    typeKeys("r");
    press(Qt::Key_Tab);
    typeKeys("bark");
    press(Qt::Key_Return);
}

} // namespace realwindow
