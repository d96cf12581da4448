// The benchmarks' realistic files, written by the generator: the files `bench/run` generated
// once (named by TRELMOR_BENCH_FILE, 100,000 cases, with the other sizes it made beside it), or
// one generated in this process for any other case count and removed at its end. A program folder over a copy of such a file, and the
// counters that put each figure beside its floor and its goal in `bench/run`'s table.
#pragma once

#include <benchmark/benchmark.h>
#include <filesystem>

namespace benchsupport {

inline constexpr int kGeneratedCases = 100000;
inline constexpr int kGeneratedReferenceRows = 5000;

// A generated file of `cases` cases and 5,000 rows per reference table, seed 1; never changed.
const std::filesystem::path& generatedFile(int cases = kGeneratedCases);

// A program folder of its own holding a copy of the generated file under the program's file
// name, removed when the folder goes.
class GeneratedFolder {
public:
    explicit GeneratedFolder(int cases = kGeneratedCases);
    ~GeneratedFolder();
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path databaseFile() const;

private:
    std::filesystem::path path_;
};

// Removes the files this process generated and the folders made over them, now; for a
// benchmark that ends without running its destructors.
void removeGeneratedFiles();

// The counters bench/run reads: the floor (the same work by hand-written SQLite statements) in
// milliseconds per iteration, and the goals, a most in milliseconds and a most for the ratio
// (0: none). `figureSeconds` and `floorSeconds` are the totals over the iterations.
void reportAgainstFloor(benchmark::State& state, double figureSeconds, double floorSeconds,
                        double goalMs, double goalRatio = 0);

// A figure that is no time (resident memory in MB, say): its value, unit and most.
void reportFigure(benchmark::State& state, double value, const char* unit, double goal);

} // namespace benchsupport
