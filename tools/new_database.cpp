// trelmor-newdb: writes a new, empty database file, with every table, column, index and seed
// row the program expects, from the schema declared in db/. The program itself never creates
// its file; this is how one is made. An existing file is never touched, whatever the letter
// case it is written in, because the program reaches it under several spellings.
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const bool inFolder = argc == 3 && std::string_view(argv[1]) == "--folder";
    if (argc != 2 && !inFolder) {
        std::cerr << "usage: trelmor-newdb <path-of-file>\n"
                     "       trelmor-newdb --folder <program-folder>\n"
                     "Writes a new database file; refuses when the file exists. With --folder,\n"
                     "writes the program's database file into the folder when it has none, and\n"
                     "leaves one that is there, under any letter case, as it is.\n";
        return 2;
    }
    const fs::path requested =
        inFolder ? fs::path(argv[2]) / db::kDatabaseFileName : fs::path(argv[1]);
    const fs::path folder = requested.has_parent_path() ? requested.parent_path() : fs::path(".");
    const fs::path existing = runtime::files::resolve(folder, requested.filename().string());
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
