// trelmor-newdb: writes a new, empty database file, with every table, column, index and seed
// row the program expects, from the schema declared in db/. The program itself never creates
// its file; this is how one is made. An existing file is never touched, whatever the letter
// case it is written in, because the program reaches it under several spellings.
#include "db/schema.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trelmor-newdb <path-of-file>\n"
                     "Writes a new database file; refuses when the file exists.\n";
        return 2;
    }
    const fs::path requested = argv[1];
    const fs::path folder = requested.has_parent_path() ? requested.parent_path() : fs::path(".");
    const fs::path existing = runtime::files::resolve(folder, requested.filename().string());
    if (runtime::files::exists(existing)) {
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
