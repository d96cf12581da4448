// Realistic database files for benchmarks and tests: a new file written from the schema, its
// reference tables filled, twenty canines with their handlers and assistants as officers, and
// any number of cases whose sections are spread as a unit's cases are (most with one to three
// activities and an agency, a third with vehicles and a third with suspects, a tenth with
// drugs, conditions ticked on most). The same seed always gives the same rows. The first
// canine has half of the cases, so that its searches list tens of thousands of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tools {

struct GeneratorOptions {
    int cases = 100000;
    // Rows in each reference table, its seed rows included; the canine table always holds
    // kCanines and the officer table at least their handlers and assistants.
    int referenceRows = 5000;
    std::uint64_t seed = 1;
};

inline constexpr int kCanines = 20;

// Names and passwords that do not depend on the seed, so that a test or a benchmark can log on.
// Canines are numbered 1..kCanines; canine n has the Canine ID n.
std::string canineName(int canine);
// The canine's primary handler: an officer whose password is handlerPassword(canine).
std::string handlerName(int canine);
std::string handlerPassword(int canine);
// The CAD number of case n (1..cases); case n has the Record ID n.
std::string cadNumber(int caseNumber);

// Writes a new database file at `path` (refused with std::runtime_error when something is there
// already; no partial file is left on failure), in one transaction.
void generateDatabase(const std::filesystem::path& path, const GeneratorOptions& options);

} // namespace tools
