// The report program's three charts over the generated files of 10,000, 100,000 and 300,000
// cases, every case handed over and inside the range. Two rows per chart and size:
// - its time: reading what the chart prints and drawing it into a PDF, in this process, beside
//   the floor, the chart's grouped SELECT written by hand (the hand-off joined, the range
//   compared on the stored texts), timed in turn in every iteration, the medians of five pairs;
//   goal at 300,000 cases: at most 1.5 times the floor;
// - its peak memory: the real program run with --pdf as a child process, its peak resident set
//   beside that of a child process running the floor's SELECT alone; goal: under 80 MB.
// The generated files are the ones beside TRELMOR_BENCH_FILE when bench/run made them, else
// made here.
#include "bench/support/case_rows.h"
#include "bench/support/generated_file.h"
#include "bench/support/pairs.h"
#include "bench/support/sqlite_checked.h"
#include "reportapp/report_content.h"
#include "reportapp/report_pages.h"

#include <QApplication>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The range holds every generated case; the floor compares the stored texts as yyyymmdd.
constexpr const char* kStart = "01/01/2010";
constexpr const char* kEnd = "12/31/2024";
constexpr const char* kFloorStart = "20100101";
constexpr const char* kFloorEnd = "20241231";

const std::string kInRange =
    " JOIN \"TblGeneralInfo\" g ON g.\"Record ID\" = t.\"Report ID\" WHERE g.\"CAD Number\" IN "
    "(SELECT \"CAD Number\" FROM \"tblPrintReport\") AND substr(g.\"Date\", 7, 4) || "
    "substr(g.\"Date\", 1, 2) || substr(g.\"Date\", 4, 2) BETWEEN ?1 AND ?2";

struct Chart {
    const char* macro;
    std::string groupedSelect; // its rows: a group's key, its count or quantity
};

const std::vector<Chart>& charts() {
    static const std::vector<Chart> all{
        {"Run Activity Chart", "SELECT t.\"Agency ID\", count(*) FROM \"TblAgencyInfo\" t" +
                                   kInRange + " GROUP BY t.\"Agency ID\""},
        {"Run Arrests Chart",
         "SELECT t.\"Arresting Officer\", count(*) FROM \"TblSuspectInfo\" t" + kInRange +
             " AND t.\"Arrested / Yes\" = '1' GROUP BY t.\"Arresting Officer\""},
        {"Run Drugs Seized Chart",
         "SELECT t.\"Name\", total(t.\"Quantity\"), total(t.\"Value\") FROM \"TblDrugInfo\" t" +
             kInRange + " GROUP BY t.\"Name\""},
    };
    return all;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

const fs::path& scratch() {
    static const fs::path folder = [] {
        fs::path f =
            fs::temp_directory_path() / ("trelmor-chart-bench-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// A copy of the generated file of `cases` cases with all of them handed over for the range.
const fs::path& handedFile(int cases) {
    static std::map<int, fs::path> made;
    if (auto it = made.find(cases); it != made.end())
        return it->second;
    const fs::path& source = benchsupport::generatedFile(cases);
    const fs::path file = scratch() / ("handed-" + std::to_string(cases) + ".mdb");
    fs::copy_file(source, file, fs::copy_options::overwrite_existing);
    benchsupport::PlainFile db(file, true);
    benchsupport::exec(db.handle(),
                       std::string("BEGIN; DELETE FROM \"tblPrintReport\"; DELETE FROM "
                                   "\"tblSearchDates\"; INSERT INTO \"tblPrintReport\" SELECT "
                                   "\"CAD Number\" FROM \"TblGeneralInfo\"; INSERT INTO "
                                   "\"tblSearchDates\" VALUES ('") +
                           kStart + "', '" + kEnd + "'); COMMIT");
    return made[cases] = file;
}

// The floor: the grouped SELECT stepped to its end; the sum of its second column.
double groupedSelect(const fs::path& file, const Chart& chart, long long& groups) {
    benchsupport::PlainFile db(file, false);
    benchsupport::PlainStatement st(db.handle(), chart.groupedSelect);
    st.bindText(1, kFloorStart);
    st.bindText(2, kFloorEnd);
    double sum = 0;
    groups = 0;
    while (st.step()) {
        sum += st.real(1);
        ++groups;
    }
    st.finalize();
    return sum;
}

double barsSum(const reportapp::ReportContent& content) {
    double sum = 0;
    for (const reportapp::Bar& b : content.bars)
        sum += b.value.value();
    return sum;
}

void chartTime(benchmark::State& state, std::size_t which, int cases) {
    const Chart& chart = charts().at(which);
    const fs::path& file = handedFile(cases);
    const auto macro = reportapp::macroNamed(chart.macro);
    const fs::path pdf = scratch() / "chart.pdf";
    benchsupport::Pairs pairs;
    double reading = 0, drawn = 0, floorSum = 0;
    long long groups = 0, bars = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const reportapp::ReportContent content = reportapp::loadContent(file, *macro);
        reading += seconds(start);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        reportapp::drawReport(content, printer);
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        drawn = barsSum(content);
        bars = static_cast<long long>(content.bars.size());
        start = std::chrono::steady_clock::now();
        floorSum = groupedSelect(file, chart, groups);
        pairs.add(figure, seconds(start));
    }
    if (groups == 0 || std::abs(drawn - floorSum) > 1e-6 * std::max(1.0, std::abs(floorSum)))
        state.SkipWithError(("the chart drew " + std::to_string(drawn) + ", its floor counted " +
                             std::to_string(floorSum))
                                .c_str());
    state.counters["reading_ms"] =
        benchmark::Counter(reading * 1000, benchmark::Counter::kAvgIterations);
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["bars"] = static_cast<double>(bars);
    pairs.report(state, 0, cases >= 300000 ? 1.5 : 0);
}

fs::path besideThisProgram(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

constexpr const char* kPeakOf = "--peak-of";
constexpr const char* kFloorChild = "--grouped-select";

// Runs `argv` to its end in a child of a fresh small process (this program started anew, which
// forks it): a child made straight from this large process would report this process's peak
// as its own. The small process writes the child's peak resident set, in KB, into `out`.
int peakOf(const char* out, char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return 1;
    std::ofstream(out) << usage.ru_maxrss;
    return WEXITSTATUS(status);
}

// Runs a program to its end; its peak resident set in MB.
double peakOfChild(const std::vector<std::string>& arguments) {
    const fs::path out = scratch() / "peak.txt";
    std::vector<std::string> all{besideThisProgram("report_charts_bench").string(), kPeakOf,
                                 out.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (const std::string& a : all)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + all[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
    double kb = 0;
    std::ifstream(out) >> kb;
    return kb / 1024.0;
}

void chartPeakMemory(benchmark::State& state, std::size_t which, int cases) {
    const Chart& chart = charts().at(which);
    const fs::path& file = handedFile(cases);
    double peak = 0, floorPeak = 0;
    for (auto _ : state) {
        peak = peakOfChild({besideThisProgram("trelmor-reports").string(), file.string(),
                            chart.macro, "--pdf", (scratch() / "child.pdf").string()});
        floorPeak = peakOfChild({besideThisProgram("report_charts_bench").string(), kFloorChild,
                                 file.string(), std::to_string(which)});
    }
    benchsupport::reportFigure(state, peak, "MB", 80);
    state.counters["floor"] = floorPeak;
}

// Each chart at each size, named by its chart: "activity_chart/cases:300000".
void registerCharts() {
    const char* names[] = {"activity_chart", "arrests_chart", "drugs_chart"};
    for (std::size_t chart = 0; chart < 3; ++chart)
        for (int cases : {10000, 100000, 300000}) {
            const std::string size = "/cases:" + std::to_string(cases);
            benchmark::RegisterBenchmark((std::string(names[chart]) + "_time" + size).c_str(),
                                         chartTime, chart, cases)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(benchsupport::Pairs::kLeast);
            benchmark::RegisterBenchmark(
                (std::string(names[chart]) + "_peak_memory" + size).c_str(), chartPeakMemory, chart,
                cases)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], kPeakOf) == 0)
        return peakOf(argv[2], argv + 3);
    // The floor's child: the grouped SELECT of one chart, in a process of its own.
    if (argc == 4 && std::strcmp(argv[1], kFloorChild) == 0) {
        long long groups = 0;
        groupedSelect(argv[2], charts().at(std::stoul(argv[3])), groups);
        return groups > 0 ? 0 : 1;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    registerCharts();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    benchsupport::removeGeneratedFiles();
    return 0;
}
