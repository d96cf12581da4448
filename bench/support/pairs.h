// A figure and its floor timed in turn, pair by pair, in the same run: reported to `bench/run`
// as their medians (the figure, the floor and the ratio of the two) beside their least times
// and the ratio of those, so that a busy moment of a shared machine weighs on neither alone.
#pragma once

#include <benchmark/benchmark.h>
#include <vector>

namespace benchsupport {

class Pairs {
public:
    static constexpr int kLeast = 5; // fewer pairs than this are no figure

    void add(double figureSeconds, double floorSeconds);
    // The counters bench/run reads, in milliseconds; the goals a most in milliseconds and a
    // most for the ratio (0: none).
    void report(benchmark::State& state, double goalMs, double goalRatio = 0) const;

private:
    std::vector<double> figures_, floors_;
};

} // namespace benchsupport
