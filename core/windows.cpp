// The program's windows and its single-instance lock: each window has one instance, created on
// first use and released by the exit sequence (the about and the reference-table windows also
// by their own unload).
#include "core/frm_about.h"
#include "core/frm_main.h"
#include "core/frm_splash.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "platform/runtime/folder_lock.h"

namespace core {

namespace {

// Makes a window's one instance and attaches the parts' handlers to it.
template <class W>
W& make(std::unique_ptr<W>& slot, Program& program, controls::Screen& screen,
        const std::vector<std::function<void(W&)>>& attachers) {
    slot = std::make_unique<W>(program, screen);
    for (const auto& attach : attachers)
        attach(*slot);
    return *slot;
}

} // namespace

FrmMain& Program::frmMain() {
    if (!frmMain_) {
        // Whether another copy runs is decided as the program starts.
        previousInstance();
        make(frmMain_, *this, screen_, wiring_.frmMain);
        setMainWindow(frmMain_.get());
        // The instance is in place before its load runs, so that the start finds it.
        frmMain_->load();
    }
    return *frmMain_;
}

FrmTables& Program::frmTables() {
    if (!frmTables_)
        make(frmTables_, *this, screen_, wiring_.frmTables);
    return *frmTables_;
}

FrmSplash& Program::frmSplash() {
    if (!frmSplash_)
        make(frmSplash_, *this, screen_, wiring_.frmSplash);
    return *frmSplash_;
}

FrmAbout& Program::frmAbout() {
    if (!frmAbout_)
        make(frmAbout_, *this, screen_, wiring_.frmAbout);
    return *frmAbout_;
}

void Program::releaseWindows() {
    // FrmMain, then FrmTables, FrmSplash and FrmAbout.
    if (frmMain_)
        releasedWindows_.push_back(std::move(frmMain_));
    if (frmTables_)
        releasedWindows_.push_back(std::move(frmTables_));
    if (frmSplash_)
        releasedWindows_.push_back(std::move(frmSplash_));
    if (frmAbout_)
        releasedWindows_.push_back(std::move(frmAbout_));
}

void Program::releaseFrmAbout() {
    if (frmAbout_)
        releasedWindows_.push_back(std::move(frmAbout_));
}

void Program::releaseFrmTables() {
    if (frmTables_)
        releasedWindows_.push_back(std::move(frmTables_));
}

bool Program::previousInstance() {
    if (!previousInstance_) {
        instanceLock_ = std::make_unique<runtime::FolderLock>(folder_);
        previousInstance_ = instanceLock_->refused();
    }
    return *previousInstance_;
}

} // namespace core
