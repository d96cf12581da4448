// Pairs of a figure and its floor: see pairs.h.
#include "bench/support/pairs.h"

#include "bench/support/generated_file.h"

#include <algorithm>

namespace benchsupport {

namespace {

// Takes its own copy to sort. An odd count gives the middle value and an even count the mean of
// the two middle ones: 3, 1, 4, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5. An empty vector
// is never passed, because report checks kLeast first.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

// Both vectors grow together, so pair i sits at index i in each.
void Pairs::add(double figureSeconds, double floorSeconds) {
    figures_.push_back(figureSeconds);
    floors_.push_back(floorSeconds);
}

void Pairs::report(benchmark::State& state, double goalMs, double goalRatio) const {
    if (figures_.size() < static_cast<std::size_t>(kLeast)) {
        state.SkipWithError("fewer than five pairs of the figure and its floor");
        return;
    }
    // Seconds become milliseconds here: a median of 0.0123 s is reported as 12.3.
    const double figure = median(figures_) * 1000, floor = median(floors_) * 1000;
    const double least = *std::min_element(figures_.begin(), figures_.end()) * 1000;
    const double leastFloor = *std::min_element(floors_.begin(), floors_.end()) * 1000;
    reportFigure(state, figure, "ms", goalMs);
    state.counters["floor"] = floor;
    state.counters["ratio"] = figure / floor;
    state.counters["figure_min"] = least;
    state.counters["floor_min"] = leastFloor;
    // The two least times may come from different pairs, so this ratio need not match any single
    // pair.
    state.counters["ratio_min"] = least / leastFloor;
    state.counters["pairs"] = static_cast<double>(figures_.size());
    // A goal ratio of 0 or less writes no goal_ratio counter at all.
    if (goalRatio > 0)
        state.counters["goal_ratio"] = goalRatio;
}

} // namespace benchsupport
