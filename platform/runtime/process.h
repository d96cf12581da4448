// Starting another program without waiting for it: the help viewer is started this way and runs
// on its own, neither waited for nor ended by the program that started it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace runtime::process {

// Starts `program` with `arguments` and returns as soon as it runs. The started program is not
// a child of this one, so it leaves nothing behind when it ends and outlives this one. Throws
// runtime::Error 53 when the file is missing, 75 when it cannot be started.
void start(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});

} // namespace runtime::process
