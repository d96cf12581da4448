// The main window's start and end: its load (the scratch files of a run that died removed, the
// splash and start-up), its activation (the refusal of a second copy, then the log-on frame's
// focus) and its closing (the exit sequence), and the wiring of these and of the menus that end
// the program, show the about window and start the help viewer.
#pragma once

namespace core {
class FrmMain;
class FrmSplash;
class Program;
} // namespace core

namespace app {

inline constexpr const char* kProductTitle = "Trelmor \u00AE Canine Unit Activity Reports";
inline constexpr const char* kAlreadyRunningText =
    "An instance of Trelmor is already running. Go to your task manager and switch to the "
    "current running program.";
inline constexpr const char* kAlreadyRunningTitle = "PROGRAM ALEADY RUNNING";

void FrmMain_Load(core::FrmMain& main);
void FrmMain_Form_Activate(core::FrmMain& main);
// Runs the exit sequence whatever the reason; it never returns, so the close is not cancelled.
void FrmMain_Form_QueryUnload(core::FrmMain& main, int& cancel, int unloadMode);

// The splash's activation: waits about one second, prepares the main window (Start_Up), then
// hides the splash and shows the main window.
void FrmSplash_Form_Activate(core::FrmSplash& splash);

// Sets the handlers above on the window, and the Click of "E&xit", "&About" and "&View Help".
void attachStartUpHandlers(core::FrmMain& main);

// The start-up, maintenance and exit part's wiring: attaches the handlers above to the main
// window and the splash when the program makes them.
void attach(core::Program& program);

} // namespace app
