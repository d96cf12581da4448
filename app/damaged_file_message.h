// The one message of the exit, the backup and the compaction when they find the database file
// damaged and leave it, and the copy kept from before, as they were; and the one message of
// these and of the repair on damage that no repair mends, after which the program ends.
#pragma once

#include <string>
#include <string_view>

namespace core {
class Program;
} // namespace core

namespace app {

inline constexpr const char* kDamagedFileTitle = "DATABASE DAMAGED";

// "The database file <path> is damaged: <damage>.", then "It was not <notDone>, and the copy
// kept from before, <kept file>, was left as it was." (or "no copy of it was kept." when no
// plain file is under `keptName`), then `advice` on a line of its own.
std::string damagedFileMessage(const core::Program& program, const std::string& damage,
                               std::string_view keptName, std::string_view notDone,
                               std::string_view advice);

// "The database file <path> is damaged: <damage>.", "It was not <notDone>; nothing was written.",
// then that Repair Database cannot mend it (the file's tables are not the program's, and the
// start refuses the file) and the program ends, and to put a copy kept beside the file in its
// place as the README's section "When the program will not start on the file" says, and the
// kept copies there are, each on a line of its own (or that there is none).
std::string unmendableFileMessage(const core::Program& program, const std::string& damage,
                                  std::string_view notDone);

} // namespace app
