// The resident memory of the program with a search list of 150,000 entries and a found case
// open: the generated file of 300,000 cases, whose first canine has half of them; its handler
// logs on, clears the search form and runs "Search &Now" by the canine alone, then opens a case
// of the list by a double-click, all through the user's actions on the real windows drawn
// offscreen. The program runs in a process of its own, started fresh for the measure, so that
// nothing the benchmark did before (writing the file) counts: once the events have settled it
// reports its resident memory (VmRSS), the figure, against the goal of under 70 MB, and its
// peak (VmHWM) beside it.
#include "bench/support/generated_file.h"
#include "bench/support/process_status.h"
#include "casestore/case_store_state.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/user_actions.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "tools/database_generator.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kCases = 300000;
constexpr int kCanine = 1; // the canine with half of the cases
constexpr const char* kMeasureOption = "--measure-search-list";

// A line of /proc/self/status ("VmRSS:     81234 kB"), its number in kB.
// Message boxes are answered OK at once instead of waiting for a person.
class AnsweringHost : public qtview::QtHost {
public:
    using QtHost::QtHost;
    int msgBox(const std::string&, int, const std::string&) override { return controls::vbOK; }
};

void settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// The measured process: the program on the folder's file, the search run and a case opened.
// Prints "<VmRSS kB> <VmHWM kB> <entries listed> <case loaded: 0 or 1>".
int measure(int argc, char** argv, const char* folder) {
    QApplication application(argc, argv);
    AnsweringHost host(application);
    core::Program program(host, folder);
    wiring::attachParts(program);
    qtview::View view(program.screen(), host);
    core::FrmMain& main = program.frmMain();
    settle();
    controls::User user(program.screen());
    user.pick(main.Combo2, tools::handlerName(kCanine));
    user.pick(main.Combo1(0), tools::canineName(kCanine));
    user.typeInto(main.TxtPassword, tools::handlerPassword(kCanine));
    user.click(main.Command1);
    settle();
    if (!program.session.OfficerLoggedOn)
        return std::printf("0 0 0 0\n"), 1;
    user.chooseMenu(main.MnuClearSearch);
    user.chooseMenu(main.MnuSearchNow);
    settle();
    const int entries = main.List3.listCount();
    if (entries > 0)
        user.dblClickItem(main.List3, entries / 2);
    settle();
    std::printf("%ld %ld %d %d\n", benchsupport::processStatusKb("VmRSS"),
                benchsupport::processStatusKb("VmHWM"), entries,
                casestore::state(program).CaseLoaded ? 1 : 0);
    std::fflush(stdout);
    // Ends as a killed program would: the exit sequence is not what is measured here.
    std::_Exit(0);
}

std::string self;

void BM_SearchListOf150000AndAFoundCase(benchmark::State& state) {
    const benchsupport::GeneratedFolder folder(kCases);
    long rssKb = 0, hwmKb = 0;
    int entries = 0, loaded = 0;
    for (auto _ : state) {
        const std::string command =
            "'" + self + "' " + kMeasureOption + " '" + folder.path().string() + "'";
        FILE* child = ::popen(command.c_str(), "r");
        if (child == nullptr ||
            std::fscanf(child, "%ld %ld %d %d", &rssKb, &hwmKb, &entries, &loaded) != 4)
            state.SkipWithError("the measured program reported nothing");
        if (child != nullptr && ::pclose(child) != 0)
            state.SkipWithError("the measured program failed");
    }
    if (entries != kCases / 2 || loaded != 1)
        state.SkipWithError("the search did not list the canine's cases or open one");
    benchsupport::reportFigure(state, static_cast<double>(rssKb) / 1024.0, "MB", 70);
    state.counters["peak_MB"] = static_cast<double>(hwmKb) / 1024.0;
    state.counters["entries"] = entries;
}
BENCHMARK(BM_SearchListOf150000AndAFoundCase)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], kMeasureOption) == 0)
        return measure(1, argv, argv[2]);
    self = std::filesystem::read_symlink("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchsupport::removeGeneratedFiles();
}
