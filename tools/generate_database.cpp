// trelmor-generate: writes a database file full of realistic rows for benchmarks and tests (see
// database_generator.h): trelmor-generate [--cases N] [--reference-rows N] [--seed N] <file>.
// It never overwrites a file, and says on one line what it wrote and how long it took.
#include "tools/database_generator.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::cerr << "usage: trelmor-generate [--cases N] [--reference-rows N] [--seed N] <file>\n"
                 "Writes a new database file with N cases (default 100000), N rows in each\n"
                 "reference table (default 5000) and twenty canines with their handlers, the\n"
                 "same rows for the same seed (default 1); refuses when the file exists.\n";
    return 2;
}

// A whole number written in full, within [low, high]; false for anything else.
bool readNumber(std::string_view text, long long low, long long high, long long& out) {
    if (text.empty() || text.size() > 18)
        return false;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high)
        return false;
    out = n;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    tools::GeneratorOptions options;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long long n = 0;
        if (arg == "--cases" || arg == "--reference-rows" || arg == "--seed") {
            if (i + 1 >= argc || !readNumber(argv[++i], arg == "--reference-rows" ? 2 : 0,
                                             arg == "--seed" ? 999999999999999999LL : 10000000, n))
                return usage();
            if (arg == "--cases")
                options.cases = static_cast<int>(n);
            else if (arg == "--reference-rows")
                options.referenceRows = static_cast<int>(n);
            else
                options.seed = static_cast<std::uint64_t>(n);
        } else if (file.empty() && !arg.empty() && arg[0] != '-') {
            file = arg;
        } else {
            return usage();
        }
    }
    if (file.empty())
        return usage();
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
