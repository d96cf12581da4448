// File-system helpers over the program folder. Names the program writes with a leading
// backslash and in any letter case ("\DAZEDOREZURU.mdb") all reach one file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime::files {

// The path in `folder` that `name` denotes: a leading "\" or "/" is dropped; the entry of
// exactly that name when there is one; else the one entry whose name equals it ignoring letter
// case; else the name as written. Several such entries and none of the exact name: 75, with a
// message that names them.
std::filesystem::path resolve(const std::filesystem::path& folder, std::string_view name);

bool exists(const std::filesystem::path& p);
// These throw runtime::Error: 53 when the file is missing, 75 when access fails.
void remove(const std::filesystem::path& p);
void rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives `from` the name `to` in one step, replacing the file under `to` if there is one; at no
// moment is `to` missing. 53 or 75 as above.
void replace(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether files can be created, renamed and deleted in `folder` by this process.
bool canWriteIn(const std::filesystem::path& folder);

// The folder that holds the running executable.
std::filesystem::path executableFolder();

} // namespace runtime::files
