// File-system helpers: see files.h.
#include "platform/runtime/files.h"

#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace runtime::files {

fs::path resolve(const fs::path& folder, std::string_view name) {
    while (!name.empty() && (name.front() == '\\' || name.front() == '/'))
        name.remove_prefix(1);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (equalsNoCase(entry.path().filename().string(), name))
            return entry.path();
    }
    return folder / std::string(name);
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
    if (!fs::remove(p, ec))
        fail(p, ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
}

void rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(from, ec))
        fail(from, std::make_error_code(std::errc::no_such_file_or_directory));
    if (fs::exists(to, ec))
        throw Error(kFileAlreadyExists, "File already exists: " + to.string());
    fs::rename(from, to, ec);
    if (ec)
        fail(from, ec);
}

void copy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        fail(from, ec);
}

void link(const fs::path& existing, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to, ec))
        throw Error(kFileAlreadyExists, "File already exists: " + to.string());
    fs::create_hard_link(existing, to, ec);
    if (ec)
        fail(existing, ec);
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
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool openByAnotherProcess(const fs::path& p) {
    struct stat target {};
    if (::stat(p.c_str(), &target) != 0)
        return false;
    const std::string self = std::to_string(::getpid());
    // Processes come and go while we look: every step takes an error code and skips on failure.
    std::error_code ec;
    for (fs::directory_iterator proc("/proc", ec), end; !ec && proc != end; proc.increment(ec)) {
        const std::string pid = proc->path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos || pid == self)
            continue;
        std::error_code fdEc; // also a process we may not inspect
        for (fs::directory_iterator fd(proc->path() / "fd", fdEc); !fdEc && fd != end;
             fd.increment(fdEc)) {
            struct stat st {};
            if (::stat(fd->path().c_str(), &st) == 0 && st.st_dev == target.st_dev &&
                st.st_ino == target.st_ino)
                return true;
        }
    }
    return false;
}

fs::path executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace runtime::files
