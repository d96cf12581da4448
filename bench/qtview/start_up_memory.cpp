// The program started as its entry starts it (the Qt host, the parts attached, the view, the
// main window made, which runs the splash and Start_Up), offscreen, over a copy of the generated
// file of 100,000 cases with 5,000 rows in each reference table. Once the main window is shown
// and the events have settled, the resident memory (VmRSS) is the figure, against the goal of
// under 80 MB; its peak (VmHWM), the memory before the program was made and the time the start
// took are counters beside it. The program is left as it is: the exit sequence is not measured
// here, and the process ends without it.
#include "bench/support/generated_file.h"
#include "bench/support/process_status.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

QApplication* application = nullptr;

// A line of /proc/self/status ("VmRSS:     81234 kB"), its number in MB.
double statusMb(const std::string& field) {
    const long kb = benchsupport::processStatusKb(field);
    return kb < 0 ? -1 : static_cast<double>(kb) / 1024.0;
}

void BM_IdleMemoryAfterStartUp(benchmark::State& state) {
    // Made once and never released: the program stays up, as it would when idle.
    static auto* folder = new benchsupport::GeneratedFolder();
    const double before = statusMb("VmRSS");
    double startMs = 0;
    for (auto _ : state) {
        auto* host = new qtview::QtHost(*application);
        auto* program = new core::Program(*host, folder->path());
        wiring::attachParts(*program);
        auto* view = new qtview::View(program->screen(), *host);
        const auto start = std::chrono::steady_clock::now();
        core::FrmMain& main = program->frmMain();
        startMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        qtview::FormWindow* window = view->window(main);
        if (!window || !window->isVisible())
            state.SkipWithError("the main window is not shown");
    }
    benchsupport::reportFigure(state, statusMb("VmRSS"), "MB", 80);
    state.counters["peak_MB"] = statusMb("VmHWM");
    state.counters["before_MB"] = before;
    state.counters["start_ms"] = startMs;
}
BENCHMARK(BM_IdleMemoryAfterStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    application = new QApplication(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    // Leaves as a killed program would, once the generated files are gone: the exit sequence is
    // not what is measured here.
    benchsupport::removeGeneratedFiles();
    std::_Exit(0);
}
