// The one message of the exit, the backup and the compaction when they find the database file
// damaged and leave it, and the copy kept from before, as they were.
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

} // namespace app
