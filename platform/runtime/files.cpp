// File-system helpers: see files.h.
#include "platform/runtime/files.h"

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace runtime::files {

fs::path resolve(const fs::path& folder, std::string_view name) {
    // Every leading separator is dropped, so "\\data.mdb" and "//data.mdb" both name data.mdb in
    // the folder.
    while (!name.empty() && (name.front() == '\\' || name.front() == '/'))
        name.remove_prefix(1);
    const fs::path own = folder / std::string(name);
    std::error_code ec;
    // symlink_status is used so that an exact-name entry counts even when it is a link whose
    // target is missing.
    if (fs::symlink_status(own, ec).type() != fs::file_type::not_found)
        return own;
    std::vector<fs::path> others;
    // With an error code passed, a folder that cannot be read gives no entries rather than an
    // exception, and the name as written is returned.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (equalsNoCase(entry.path().filename().string(), name))
            others.push_back(entry.path());
    if (others.size() == 1)
        return others.front();
    if (others.empty())
        return own;
    // Sorting makes the message list the clashing names in the same order on every run.
    std::sort(others.begin(), others.end());
    std::string names;
    for (const fs::path& p : others)
        names += (names.empty() ? "" : ", ") + p.filename().string();
    throw Error(kPathFileAccess,
                "The folder " + folder.string() + " holds " + names +
                    ", which differ only in letter case, and no " + own.filename().string() +
                    ": which one is meant cannot be told. Rename or move all but one of them.");
}

bool exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

namespace {
[[noreturn]] void fail(const fs::path& p, std::error_code ec) {
    if (ec == std::errc::no_such_file_or_directory)
        throw Error(kFileNotFound, "File not found: " + p.string());
    throw Error(kPathFileAccess,
                "Path/File access error: " + p.string() + " (" + ec.message() + ")");
}
} // namespace

void remove(const fs::path& p) {
    std::error_code ec;
    // fs::remove answers false without an error when nothing was there; that case is reported as a
    // missing file, 53.
    if (!fs::remove(p, ec))
        fail(p, ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
}

void rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec))
        fail(from, std::make_error_code(std::errc::no_such_file_or_directory));
    // Refused here because the rename below would otherwise replace an existing target.
    if (fs::exists(to, ec))
        throw Error(kFileAlreadyExists, "File already exists: " + to.string());
    fs::rename(from, to, ec);
    if (ec)
        fail(from, ec);
}

void replace(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec))
        fail(from, std::make_error_code(std::errc::no_such_file_or_directory));
    fs::rename(from, to, ec); // rename(2) replaces `to` atomically
    if (ec)
        fail(from, ec);
}

bool canWriteIn(const fs::path& folder) {
    // Creating, renaming or deleting entries needs both write and search permission on the folder.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current working folder is answered instead.
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace runtime::files
