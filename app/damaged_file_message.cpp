// The message on a damaged database file: see damaged_file_message.h.
#include "app/damaged_file_message.h"

#include "core/program.h"
#include "db/file_names.h"
#include "platform/runtime/files.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string damagedFileMessage(const core::Program& program, const std::string& damage,
                               std::string_view keptName, std::string_view notDone,
                               std::string_view advice) {
    const std::filesystem::path kept = runtime::files::resolve(program.folder(), keptName);
    std::error_code ec;
    const bool keptIsThere =
        std::filesystem::symlink_status(kept, ec).type() == std::filesystem::file_type::regular;
    return "The database file " + program.path(db::kDatabaseFileName).string() +
           " is damaged: " + damage + ".\nIt was not " + std::string(notDone) + ", and " +
           (keptIsThere ? "the copy kept from before, " + kept.string() + ", was left as it was."
                        : std::string("no copy of it was kept.")) +
           "\n" + std::string(advice);
}

} // namespace app
