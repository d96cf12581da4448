// The real main window in the control model: building the case form with its log-on frame and
// menus (about 250 controls), then choosing each of its ten tabs, setting that tab's order and
// tabbing round it, as a handler entering a case would.
#include "caseform/tab_order.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/scripted_host.h"
#include "platform/controls/user_actions.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_BuildMainWindow(benchmark::State& state) {
    controls::ScriptedHost host;
    core::Program program(host, std::filesystem::temp_directory_path());
    for (auto _ : state) {
        core::FrmMain main(program, program.screen());
        benchmark::DoNotOptimize(&main);
    }
}
BENCHMARK(BM_BuildMainWindow);

void BM_BuildAndTabThroughEveryTab(benchmark::State& state) {
    controls::ScriptedHost host;
    core::Program program(host, std::filesystem::temp_directory_path());
    controls::User user(program.screen());
    long presses = 0;
    for (auto _ : state) {
        core::FrmMain main(program, program.screen());
        main.show();
        main.Frame1.setVisible(false);
        main.SSTab1.setVisible(true);
        for (int tab = 0; tab < 10; ++tab) {
            main.SSTab1.setTab(tab);
            caseform::Set_Tab_Order(main);
            for (int i = 0; i < 30; ++i, ++presses)
                user.pressTab();
        }
        main.unload();
    }
    state.counters["tab_presses_per_run"] =
        static_cast<double>(presses) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildAndTabThroughEveryTab)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
