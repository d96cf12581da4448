// The benchmarks' generated files and figure counters: see generated_file.h.
#include "bench/support/generated_file.h"

#include "db/file_names.h"
#include "tools/database_generator.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace benchsupport {

namespace {

// The folder is named after the process id and created on first use; as a function-local static it
// is removed with its contents when the process exits normally.
const fs::path& scratchFolder() {
    // Removed with whatever this process generated into it when the process ends.
    struct Scratch {
        fs::path path =
            fs::temp_directory_path() / ("trelmor-bench-files-" + std::to_string(::getpid()));
        Scratch() { fs::create_directories(path); }
        ~Scratch() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

} // namespace

const fs::path& generatedFile(int cases) {
    // Remembers the path for each case count, so each size is found or generated once and later
    // calls return the same reference.
    static std::map<int, fs::path> made;
    if (auto it = made.find(cases); it != made.end())
        return it->second;
    // bench/run names its file of 100,000 cases and writes the other sizes it needs beside it.
    if (const char* given = std::getenv("TRELMOR_BENCH_FILE"); given && *given) {
        // The named file serves 100,000 cases; any other size is looked for beside it as
        // generated-<n>.mdb, and if it is absent the file is generated below.
        const fs::path beside =
            cases == kGeneratedCases
                ? fs::path(given)
                : fs::path(given).parent_path() / ("generated-" + std::to_string(cases) + ".mdb");
        if (fs::is_regular_file(beside))
            return made[cases] = beside;
    }
    const fs::path file = scratchFolder() / ("generated-" + std::to_string(cases) + ".mdb");
    tools::generateDatabase(file, {cases, kGeneratedReferenceRows, 1});
    return made[cases] = file;
}

void removeGeneratedFiles() {
    std::error_code ec;
    fs::remove_all(scratchFolder(), ec);
}

GeneratedFolder::GeneratedFolder(int cases) {
    // An atomic counter gives each folder its own name: program-0, program-1 and so on.
    static std::atomic<int> serial{0};
    const fs::path& source = generatedFile(cases);
    path_ = scratchFolder() / ("program-" + std::to_string(serial++));
    // Clears any leftover folder of that name first, since copy_file with default options fails
    // when the target exists.
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::copy_file(source, databaseFile());
}

GeneratedFolder::~GeneratedFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path GeneratedFolder::databaseFile() const {
    return path_ / db::kDatabaseFileName;
}

void reportAgainstFloor(benchmark::State& state, double figureSeconds, double floorSeconds,
                        double goalMs, double goalRatio) {
    // Averaged over iterations: a floor total of 1.0 s over 21 iterations shows about 47.6 ms, and
    // with a figure total of 2.0 s the ratio is 2.
    state.counters["floor"] =
        benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
    if (floorSeconds > 0)
        state.counters["ratio"] = figureSeconds / floorSeconds;
    // A goal of zero or less is left out of the counters.
    if (goalMs > 0)
        state.counters["goal"] = goalMs;
    if (goalRatio > 0)
        state.counters["goal_ratio"] = goalRatio;
}

void reportFigure(benchmark::State& state, double value, const char* unit, double goal) {
    state.counters["figure"] = value;
    if (goal > 0)
        state.counters["goal"] = goal;
    state.SetLabel(unit);
}

} // namespace benchsupport
