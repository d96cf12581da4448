// Filling one sorted list or combo entry by entry as start-up does (AddItem, then ItemData of
// NewIndex) with 500, 5,000 and 20,000 texts in a scattered order, beside its floor: a plain
// std::vector of the same texts and item data filled, then sorted once, stably, in the same
// order (each text's upper-case form made once, then compared byte by byte). An unsorted fill
// shows what the entries themselves cost.
#include "platform/controls/controls.h"
#include "platform/controls/scripted_host.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace controls;

std::vector<std::string> scatteredTexts(int n) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row)
        texts.push_back("Entry " + std::to_string(100000 + static_cast<long>(row) * 7919 % n));
    return texts;
}

void fill(benchmark::State& state, bool sorted) {
    const std::vector<std::string> texts = scatteredTexts(static_cast<int>(state.range(0)));
    ScriptedHost host;
    Screen screen{host};
    Form form{screen, "Form1"};
    for (auto _ : state) {
        ComboBox combo{form, "Combo1"};
        combo.setSorted(sorted);
        std::int32_t id = 0;
        for (const std::string& text : texts) {
            combo.addItem(text);
            combo.setItemData(combo.newIndex(), ++id);
        }
        benchmark::DoNotOptimize(combo.list(combo.listCount() / 2));
    }
    state.counters["entries"] = static_cast<double>(texts.size());
}

void BM_SortedComboFill(benchmark::State& state) {
    fill(state, true);
}
void BM_UnsortedComboFill(benchmark::State& state) {
    fill(state, false);
}

void BM_Plain_VectorFillSortOnce(benchmark::State& state) {
    const std::vector<std::string> texts = scatteredTexts(static_cast<int>(state.range(0)));
    struct Entry {
        std::string key;
        std::string text;
        std::int32_t data;
    };
    for (auto _ : state) {
        std::vector<Entry> entries;
        std::int32_t id = 0;
        for (const std::string& text : texts) {
            std::string key = text;
            for (char& c : key)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            entries.push_back({std::move(key), text, ++id});
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        benchmark::DoNotOptimize(entries[entries.size() / 2].text);
    }
    state.counters["entries"] = static_cast<double>(texts.size());
}

BENCHMARK(BM_SortedComboFill)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_VectorFillSortOnce)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnsortedComboFill)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
