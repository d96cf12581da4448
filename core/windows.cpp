// The program's windows and its single-instance lock: each window has one instance, created on
// first use and released by the exit sequence (the about window also by its own unload).
#include "core/frm_about.h"
#include "core/frm_main.h"
#include "core/frm_splash.h"
#include "core/program.h"
#include "platform/runtime/folder_lock.h"

namespace app {

FrmMain& Program::frmMain() {
    if (!frmMain_) {
        // Whether another copy runs is decided as the program starts.
        previousInstance();
        frmMain_ = std::make_unique<FrmMain>(*this, screen_);
        for (const auto& attach : wiring_.frmMain)
            attach(*frmMain_);
        setMainWindow(frmMain_.get());
        // The instance is in place before its load runs, so that the start finds it.
        frmMain_->load();
    }
    return *frmMain_;
}

FrmSplash& Program::frmSplash() {
    if (!frmSplash_) {
        frmSplash_ = std::make_unique<FrmSplash>(*this, screen_);
        for (const auto& attach : wiring_.frmSplash)
            attach(*frmSplash_);
    }
    return *frmSplash_;
}

FrmAbout& Program::frmAbout() {
    if (!frmAbout_) {
        frmAbout_ = std::make_unique<FrmAbout>(*this, screen_);
        for (const auto& attach : wiring_.frmAbout)
            attach(*frmAbout_);
    }
    return *frmAbout_;
}

void Program::releaseWindows() {
    // FrmMain, then FrmTables, FrmSplash and FrmAbout.
    if (frmMain_)
        releasedWindows_.push_back(std::move(frmMain_));
    if (frmSplash_)
        releasedWindows_.push_back(std::move(frmSplash_));
    if (frmAbout_)
        releasedWindows_.push_back(std::move(frmAbout_));
}

void Program::releaseFrmAbout() {
    if (frmAbout_)
        releasedWindows_.push_back(std::move(frmAbout_));
}

bool Program::previousInstance() {
    if (!previousInstance_) {
        instanceLock_ = std::make_unique<runtime::FolderLock>(folder_);
        previousInstance_ = instanceLock_->refused();
    }
    return *previousInstance_;
}

} // namespace app
