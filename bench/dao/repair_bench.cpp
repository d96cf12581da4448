// Repair of the generated file of 100,000 cases with two damaged pages: an interior page of the
// narratives that is not the table's first zeroed, and the key of a row in the middle of a
// middle leaf page of the cases rewritten as a key of the page before. The figure is the whole
// repair into a fresh file (its integrity checks, the rows, the indexes, the counters). The floor
// is the same work by plain SQLite calls on the sound file: its integrity check, a fresh file
// ATTACHed with the same tables and indexes, every table's rows copied by INSERT ... SELECT, and
// the fresh file's integrity check. Each iteration is one pair of the two, each on a fresh copy.
#include "bench/support/generated_file.h"
#include "bench/support/pairs.h"
#include "bench/support/sqlite_checked.h"
#include "platform/dao/maintenance.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using benchsupport::exec;
using benchsupport::PlainFile;
using benchsupport::PlainStatement;

double secondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::int64_t firstInteger(sqlite3* db, const std::string& sql) {
    PlainStatement s(db, sql);
    if (!s.step())
        throw std::runtime_error("no answer to " + sql);
    return s.integer(0);
}

void writeAt(const fs::path& file, std::int64_t at, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot damage " + file.string());
}

// Damages the closed file as the header says.
void damage(const fs::path& file) {
    std::int64_t pageSize = 0, interior = 0, leaf = 0, cells = 0, before = 0;
    {
        PlainFile db(file, false);
        pageSize = firstInteger(db.handle(), "PRAGMA page_size");
        interior = firstInteger(db.handle(),
                                "SELECT pageno FROM dbstat WHERE name = 'tblNarrativeInfo' AND "
                                "pagetype = 'internal' AND path <> '/' ORDER BY path LIMIT 1");
        PlainStatement leaves(db.handle(), "SELECT pageno, ncell FROM dbstat WHERE name = "
                                           "'TblGeneralInfo' AND pagetype = 'leaf' ORDER BY path");
        std::vector<std::pair<std::int64_t, std::int64_t>> all;
        while (leaves.step())
            all.emplace_back(leaves.integer(0), leaves.integer(1));
        if (all.size() < 3)
            throw std::runtime_error("too few leaf pages of the cases");
        leaf = all[all.size() / 2].first;
        cells = all[all.size() / 2].second;
        before = all[all.size() / 2 - 1].second;
    }
    writeAt(file, (interior - 1) * pageSize, std::string(static_cast<std::size_t>(pageSize), '\0'));
    // The middle cell's key, a varint after the payload's size, lowered into the page before.
    std::ifstream in(file, std::ios::binary);
    std::string page(static_cast<std::size_t>(pageSize), '\0');
    in.seekg((leaf - 1) * pageSize);
    in.read(page.data(), pageSize);
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(page.at(i)); };
    const std::size_t pointer = 8 + 2 * static_cast<std::size_t>(cells / 2);
    std::size_t offset = at(pointer) << 8 | at(pointer + 1);
    while (at(offset) & 0x80)
        ++offset;
    ++offset;
    std::int64_t key = 0;
    std::size_t width = 0;
    do
        key = key << 7 | (at(offset + width) & 0x7F);
    while (at(offset + width++) & 0x80);
    std::int64_t lowered = key - cells / 2 - before / 2;
    std::string encoded(width, '\0');
    for (std::size_t i = width; i-- > 0; lowered >>= 7)
        encoded[i] = static_cast<char>((lowered & 0x7F) | (i + 1 < width ? 0x80 : 0));
    writeAt(file, (leaf - 1) * pageSize + static_cast<std::int64_t>(offset), encoded);
}

// The floor: the sound file checked, copied table by table into a fresh file with the same
// tables and indexes, the fresh file checked. The rows copied.
std::int64_t plainCopy(const fs::path& source, const fs::path& fresh) {
    PlainFile db(source); // read and write: the fresh file ATTACHed to it is written
    {
        PlainStatement check(db.handle(), "PRAGMA integrity_check");
        if (!check.step() || check.text(0) != "ok")
            throw std::runtime_error("the sound file is not sound");
    }
    std::vector<std::pair<std::string, std::string>> entries; // type, sql
    std::vector<std::string> tables;
    {
        PlainStatement s(db.handle(),
                         "SELECT type, sql, name FROM sqlite_master WHERE sql IS NOT NULL AND "
                         "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'index', rowid");
        while (s.step()) {
            entries.emplace_back(std::string(s.text(0)), std::string(s.text(1)));
            if (s.text(0) == "table")
                tables.emplace_back(s.text(2));
        }
    }
    {
        std::ofstream{fresh}; // an empty file is an empty database
        PlainFile out(fresh);
        exec(out.handle(), "BEGIN");
        for (const auto& [type, sql] : entries)
            exec(out.handle(), sql);
        exec(out.handle(), "COMMIT");
    }
    PlainStatement attach(db.handle(), "ATTACH ?1 AS fresh");
    attach.bindText(1, fresh.string());
    attach.run();
    exec(db.handle(), "BEGIN");
    std::int64_t rows = 0;
    for (const std::string& table : tables) {
        std::string quoted = "\"" + table + "\"";
        exec(db.handle(), "INSERT INTO fresh." + quoted + " SELECT * FROM main." + quoted);
        rows += sqlite3_changes(db.handle());
    }
    exec(db.handle(), "COMMIT");
    PlainStatement check(db.handle(), "PRAGMA fresh.integrity_check");
    if (!check.step() || check.text(0) != "ok")
        throw std::runtime_error("the copy is not sound");
    return rows;
}

void BM_RepairDamagedFile(benchmark::State& state) {
    const fs::path& sound = benchsupport::generatedFile();
    const fs::path folder =
        fs::temp_directory_path() / ("trelmor-repair-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path damaged = folder / "damaged.mdb", repaired = folder / "repaired.mdb";
    const fs::path copy = folder / "sound.mdb", fresh = folder / "fresh.mdb";
    fs::copy_file(sound, copy, fs::copy_options::overwrite_existing);
    damage(copy);
    fs::rename(copy, folder / "damaged-once.mdb");
    benchsupport::Pairs pairs;
    std::int64_t lost = 0, copied = 0;
    for (auto _ : state) {
        fs::copy_file(folder / "damaged-once.mdb", damaged, fs::copy_options::overwrite_existing);
        fs::remove(repaired);
        auto start = std::chrono::steady_clock::now();
        const dao::RepairReport report = dao::repairDatabase(damaged, repaired);
        const double figure = secondsSince(start);
        state.SetIterationTime(figure);
        if (!report.damaged) {
            state.SkipWithError("the damaged file was taken for sound");
            break;
        }
        lost = 0;
        for (const dao::RowsLost& table : report.lost)
            lost += table.rows;
        fs::copy_file(sound, copy, fs::copy_options::overwrite_existing);
        fs::remove(fresh);
        start = std::chrono::steady_clock::now();
        copied = plainCopy(copy, fresh);
        pairs.add(figure, secondsSince(start));
    }
    state.counters["rows_lost"] = static_cast<double>(lost);
    state.counters["floor_rows"] = static_cast<double>(copied);
    // Before rows were found on leaf pages by decoding them, the repair took 2.24 times its floor
    // (6.9 s against 3.1 s); it may take at most 1.5 times as long as that.
    pairs.report(state, 0, 3.4);
    fs::remove_all(folder);
}

BENCHMARK(BM_RepairDamagedFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
