// The program object: see program.h.
#include "core/program.h"

#include "core/frm_about.h"
#include "core/frm_main.h"
#include "core/frm_splash.h"
#include "core/frm_tables.h"
#include "core/program_end.h"
#include "platform/controls/form.h"
#include "platform/runtime/files.h"
#include "platform/runtime/folder_lock.h"

namespace core {

// The screen is built over the same host and given the program's title before any window exists.
Program::Program(controls::Host& host, std::filesystem::path folder)
    : host_(host), screen_(host), folder_(std::move(folder)) {
    screen_.setProgramTitle(kProgramTitle);
}

Program::~Program() = default;

std::filesystem::path Program::path(std::string_view name) const {
    return runtime::files::resolve(folder_, name);
}

// The main window is unloaded only when it has been set and is loaded, and only outside the exit
// sequence. ProgramEnd is thrown in every case, so the program ends even when the unload returns.
void Program::closeMainWindowAndEnd(int unloadMode) {
    if (!startUp.ExitRunning && mainWindow_ != nullptr && mainWindow_->loaded())
        mainWindow_->unload(unloadMode);
    throw ProgramEnd{};
}

} // namespace core
