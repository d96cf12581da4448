// The messages on a damaged database file: see damaged_file_message.h.
#include "app/damaged_file_message.h"

#include "core/program.h"
#include "db/file_names.h"
#include "platform/runtime/files.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace {

// The kept file under `name` (in any letter case), when a plain file is there.
std::filesystem::path keptFile(const core::Program& program, std::string_view name) {
    const std::filesystem::path kept = runtime::files::resolve(program.folder(), name);
    std::error_code ec;
    // symlink_status does not follow links, so a link, folder or special file under the name
    // yields an empty path, and so does a status error, since ec is then set and the type is not
    // regular.
    return std::filesystem::symlink_status(kept, ec).type() == std::filesystem::file_type::regular
               ? kept
               : std::filesystem::path{};
}

// The first sentence always names the database file's own path, never the kept file's, and ends
// with a newline so the following text starts a fresh line.
std::string damagedLine(const core::Program& program, const std::string& damage) {
    return "The database file " + program.path(db::kDatabaseFileName).string() +
           " is damaged: " + damage + ".\n";
}

} // namespace

std::string damagedFileMessage(const core::Program& program, const std::string& damage,
                               std::string_view keptName, std::string_view notDone,
                               std::string_view advice) {
    const std::filesystem::path kept = keptFile(program, keptName);
    // An empty path from keptFile is what selects the "no copy of it was kept." wording; `advice`
    // always follows on its own line.
    return damagedLine(program, damage) + "It was not " + std::string(notDone) + ", and " +
           (!kept.empty() ? "the copy kept from before, " + kept.string() + ", was left as it was."
                          : std::string("no copy of it was kept.")) +
           "\n" + std::string(advice);
}

std::string unmendableFileMessage(const core::Program& program, const std::string& damage,
                                  std::string_view notDone) {
    std::string copies;
    // The temporary file is checked before the backup file, so when both are plain files they are
    // listed in that order, each after a newline.
    for (const auto& [name, holds] :
         {std::pair{db::kTempFileName, " (the file before the last exit or compaction)"},
          std::pair{db::kBackupFileName, " (the file before the last backup)"}}) {
        const std::filesystem::path kept = keptFile(program, name);
        if (!kept.empty())
            copies += "\n" + kept.string() + holds;
    }
    // When neither kept file is a plain file, `copies` stays empty and the message ends with "No
    // copy is kept beside it."
    return damagedLine(program, damage) + "It was not " + std::string(notDone) +
           "; nothing was written.\nRepair Database cannot mend this: the file's tables are not "
           "the ones this program writes, and the program cannot start on it. The program ends "
           "now. Put a copy kept beside the file in its place, as the README's section \"When "
           "the program will not start on the file\" says. " +
           (copies.empty() ? std::string("No copy is kept beside it.")
                           : "The copies kept beside it:" + copies);
}

} // namespace app
