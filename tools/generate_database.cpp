// trelmor-generate: writes a database file full of realistic rows for benchmarks and tests (see
// database_generator.h): trelmor-generate [--cases N] [--reference-rows N] [--seed N] <file>.
// It never overwrites a file, and says on one line what it wrote and how long it took.
#include "platform/runtime/command_line.h"
#include "tools/database_generator.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kName = "trelmor-generate";
constexpr const char* kUsage =
    "usage: trelmor-generate [--cases N] [--reference-rows N] [--seed N] <file>\n"
    "Writes a new database file with N cases (default 100000), N rows in each\n"
    "reference table (default 5000) and twenty canines with their handlers, the\n"
    "same rows for the same seed (default 1); refuses when the file exists. The file\n"
    "is readable and writable by its owner alone.\n";
constexpr runtime::OptionSpec kOptions[] = {
    {"--cases", "a number"}, {"--reference-rows", "a number"}, {"--seed", "a number"}};

// A whole number written in full, within [low, high]; nullopt for anything else.
std::optional<long long> readNumber(std::string_view text, long long low, long long high) {
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail, as a full disk does, and the run removes its scratch
    // file and says so, instead of ending halfway with no word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const runtime::CommandLine line = runtime::readCommandLine(arguments, kOptions);
    if (const auto status = runtime::endEarly(line, kName, kUsage))
        return *status;
    tools::GeneratorOptions options;
    long long cases = options.cases, referenceRows = options.referenceRows;
    long long seed = static_cast<long long>(options.seed);
    struct Bound {
        const char* option;
        long long low, high;
        long long& into;
    };
    for (const Bound& b : {Bound{"--cases", 0, 10000000, cases},
                           Bound{"--reference-rows", 2, 10000000, referenceRows},
                           Bound{"--seed", 0, 999999999999999999LL, seed}}) {
        if (!line.has(b.option))
            continue;
        const std::optional<long long> n = readNumber(line.value(b.option), b.low, b.high);
        if (!n)
            return runtime::refuseCommandLine(
                kName, std::string("the option ") + b.option + " takes a whole number from " +
                           std::to_string(b.low) + " to " + std::to_string(b.high));
        b.into = *n;
    }
    options.cases = static_cast<int>(cases);
    options.referenceRows = static_cast<int>(referenceRows);
    options.seed = static_cast<std::uint64_t>(seed);
    if (line.operands.size() != 1)
        return runtime::refuseCommandLine(kName,
                                          "one file to write is needed (see --help for the usage)");
    const std::string file = line.operands.front();
    if (file.empty())
        return runtime::refuseCommandLine(kName, runtime::kFileNameNeeded);
    const auto start = std::chrono::steady_clock::now();
    try {
        tools::generateDatabase(file, options);
    } catch (const std::exception& e) {
        std::cerr << "trelmor-generate: cannot write " << file << ": " << e.what() << "\n";
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "trelmor-generate: wrote " << file << " with " << options.cases << " cases, "
              << options.referenceRows << " rows per reference table, seed " << options.seed
              << " in " << seconds << " s\n";
    return 0;
}
