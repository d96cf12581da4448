// The program object: the host, the screen and the program-wide state, grouped by the part of
// the program that owns it. There is no global state: a test builds a fresh Program over a
// temporary folder and drives it through user actions.
#pragma once

#include "core/part_states.h"
#include "core/session.h"
#include "core/window_wiring.h"
#include "platform/controls/events.h"
#include "platform/controls/host.h"
#include "platform/controls/screen.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {
class Form;
}
namespace runtime {
class FolderLock;
}

namespace core {

// The program's title: the title of every message box that names none of its own.
inline constexpr const char* kProgramTitle = "Trelmor";

class FrmMain;
class FrmTables;
class FrmSplash;
class FrmAbout;

// State of the database and start-up part: the open database and its workspace, the
// reference-table record set and the scratch record set, the failure convention's last answer,
// whether the exit sequence is running (an "END" inside it must not start it again), and whether
// the start-up procedure is running or ended the program (the exit then leaves the file alone).
struct StartUpState {
    dao::Workspace Ws;
    dao::Database Db;
    dao::Recordset Rs;
    dao::Recordset LookupRs;
    std::string ErrorAction;
    bool ExitRunning = false;
    bool StartUpUnfinished = false;
};

class Program {
public:
    Program(controls::Host& host, std::filesystem::path folder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    controls::Host& host() const { return host_; }
    controls::Screen& screen() { return screen_; }
    const std::filesystem::path& folder() const { return folder_; }
    // A file of the program folder under any spelling the program writes (a name of
    // db/file_names.h).
    std::filesystem::path path(std::string_view name) const;

    // The main window, once created; closing it runs the exit sequence.
    controls::Form* mainWindow() const { return mainWindow_; }
    void setMainWindow(controls::Form* form) { mainWindow_ = form; }

    // Ends the program the way an "END" answer does: closes (unloads) the main window for
    // `unloadMode` (code, the session's end, a signal), whose closing handler runs the exit
    // sequence; when that is already running, or nothing ended the program, ends it directly.
    // Never returns.
    [[noreturn]] void closeMainWindowAndEnd(int unloadMode = controls::vbFormCode);

    // The program's windows, one instance each, created on first use (windows.cpp). Creating
    // the main window is the program's start: its load shows the splash, which prepares the
    // main window and shows it.
    FrmMain& frmMain();
    FrmTables& frmTables();
    FrmSplash& frmSplash();
    FrmAbout& frmAbout();
    // The instances as they stand: nullptr before the first use and after the release.
    FrmMain* existingFrmMain() const { return frmMain_.get(); }
    FrmTables* existingFrmTables() const { return frmTables_.get(); }
    FrmSplash* existingFrmSplash() const { return frmSplash_.get(); }
    FrmAbout* existingFrmAbout() const { return frmAbout_.get(); }
    // The exit sequence's release of the windows, in its order. The release runs inside the
    // windows' own handlers, so the objects are kept until the program object goes.
    void releaseWindows();
    // The about window's unload: the next use creates a new instance.
    void releaseFrmAbout();
    // The reference-table window's unload: the next use creates a new instance.
    void releaseFrmTables();

    // Whether another copy of the program was running in this program folder when this copy
    // started. The first call decides it and takes the folder's lock for the program's life.
    bool previousInstance();

    StartUpState startUp;
    // Who is logged on, with which canine (see session.h).
    SessionState session;

    // The state group of a part, declared by the part that owns it (see part_states.h).
    template <class S> S& state() { return partStates_.get<S>(); }

    // What the parts attach to each window when it is made (see window_wiring.h).
    WindowWiring& wiring() { return wiring_; }

private:
    controls::Host& host_;
    controls::Screen screen_;
    std::filesystem::path folder_;
    controls::Form* mainWindow_ = nullptr;
    std::unique_ptr<runtime::FolderLock> instanceLock_;
    std::optional<bool> previousInstance_;
    // Declared after the screen, so that the windows go before it.
    std::unique_ptr<FrmMain> frmMain_;
    std::unique_ptr<FrmTables> frmTables_;
    std::unique_ptr<FrmSplash> frmSplash_;
    std::unique_ptr<FrmAbout> frmAbout_;
    std::vector<std::unique_ptr<controls::Form>> releasedWindows_;
    WindowWiring wiring_;
    // Declared last: the parts' state (record sets among it) goes before the database.
    PartStates partStates_;
};

} // namespace core
