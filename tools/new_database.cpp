// trelmor-newdb: writes a new, empty database file, with every table, column, index and seed
// row the program expects, from the schema declared in db/. The program itself never creates
// its file; this is how one is made. An existing file is never touched, whatever the letter
// case it is written in, because the program reaches it under several spellings.
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "trelmor-newdb";
constexpr const char* kUsage =
    "usage: trelmor-newdb <path-of-file>\n"
    "       trelmor-newdb --folder <program-folder>\n"
    "Writes a new database file, readable and writable by its owner alone; refuses when the\n"
    "file exists. With --folder, writes the program's database file into the folder when it\n"
    "has none, and leaves one that is there, under any letter case, as it is.\n";
constexpr runtime::OptionSpec kOptions[] = {{"--folder", "a folder"}};

} // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail, as a full disk does, and the run removes its scratch
    // file and says so, instead of ending halfway with no word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const runtime::CommandLine line = runtime::readCommandLine(arguments, kOptions);
    if (const auto status = runtime::endEarly(line, kName, kUsage))
        return *status;
    const bool inFolder = line.has("--folder");
    if (line.operands.size() > (inFolder ? 0u : 1u))
        return runtime::refuseCommandLine(
            kName, "one file is written at a time (see --help for the usage)");
    if (!inFolder && line.operands.empty())
        return runtime::refuseCommandLine(kName,
                                          "the file to write is needed (see --help for the usage)");
    if (!inFolder && line.operands.front().empty())
        return runtime::refuseCommandLine(kName, runtime::kFileNameNeeded);
    const fs::path requested = inFolder ? fs::path(line.value("--folder")) / db::kDatabaseFileName
                                        : fs::path(line.operands.front());
    const fs::path folder = requested.has_parent_path() ? requested.parent_path() : fs::path(".");
    fs::path existing;
    try {
        existing = runtime::files::resolve(folder, requested.filename().string());
    } catch (const runtime::Error& e) { // several files under other letter cases of the name
        std::cerr << "trelmor-newdb: " << e.description() << " No file is written.\n";
        return 1;
    }
    if (runtime::files::exists(existing)) {
        // The program folder already has its database: nothing is left to do.
        if (inFolder)
            return 0;
        std::cerr << "trelmor-newdb: " << existing.string()
                  << " already exists; it is left as it is and no file is written.\n";
        return 1;
    }
    try {
        dao::createDatabase(requested, db::trelmorSchema());
    } catch (const runtime::Error& e) {
        std::cerr << "trelmor-newdb: cannot write " << requested.string() << ": " << e.description()
                  << " (error " << e.number() << ")\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "trelmor-newdb: cannot write " << requested.string() << ": " << e.what()
                  << "\n";
        return 1;
    }
    std::cout << "trelmor-newdb: wrote new database " << requested.string() << "\n";
    return 0;
}
