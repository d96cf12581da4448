// A fresh program for a test: a temporary program folder holding a new database file written
// from the schema, a scripted host, and the Program object over them.
#pragma once

#include "app/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/schema_def.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace testsupport {

inline std::filesystem::path newTempFolder(const std::string& tag) {
    static std::atomic<int> serial{0};
    const auto p =
        std::filesystem::temp_directory_path() /
        ("trelmor-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

struct ProgramFixture {
    explicit ProgramFixture(bool withDatabase = true) : folder(newTempFolder("program")) {
        if (withDatabase)
            dao::createDatabase(databaseFile(), db::trelmorSchema());
        program = std::make_unique<app::Program>(host, folder);
    }
    ~ProgramFixture() {
        program.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    std::filesystem::path databaseFile() const { return folder / db::kDatabaseFileName; }

    std::filesystem::path folder;
    controls::ScriptedHost host;
    std::unique_ptr<app::Program> program;
};

} // namespace testsupport
