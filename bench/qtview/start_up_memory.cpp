// The program started as its entry starts it (the Qt host, the parts attached, the view, the
// main window made, which runs the splash and Start_Up), offscreen, over a database whose
// reference tables hold the given number of rows each (first argument, 5,000 unless given;
// 0 leaves the new file's seed rows). Once the main window is shown and the events have
// settled, it prints the resident memory (VmRSS) and its peak (VmHWM) from /proc/self/status,
// and how long the start took, then leaves without the exit sequence.
#include "bench/support/reference_file.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status ("VmRSS:     81234 kB"), its number in kB.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 5000;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const benchsupport::ReferenceFolder folder(rows);
    QApplication application(argc, argv);
    qtview::QtHost host(application);
    app::Program program(host, folder.path());
    wiring::attachParts(program);
    qtview::View view(program.screen(), host);

    const auto start = std::chrono::steady_clock::now();
    app::FrmMain& main = program.frmMain();
    const auto shown = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    qtview::FormWindow* window = view.window(main);
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "the main window is not shown\n");
        return 1;
    }
    std::printf("rows per reference table: %d\n", rows);
    std::printf("main window shown after: %.1f ms (with the splash's wait)\n",
                std::chrono::duration<double, std::milli>(shown - start).count());
    std::printf("VmRSS: %.1f MB\n", static_cast<double>(statusKb("VmRSS")) / 1024.0);
    std::printf("VmHWM: %.1f MB\n", static_cast<double>(statusKb("VmHWM")) / 1024.0);
    std::fflush(stdout);
    // Leaves as a killed program would, once its folder is gone: the measure is taken, the exit
    // sequence is not what is measured here.
    std::error_code ec;
    std::filesystem::remove_all(folder.path(), ec);
    std::_Exit(0);
}
