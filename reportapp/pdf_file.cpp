// The PDF file of a headless run: see pdf_file.h.
#include "reportapp/pdf_file.h"

#include <QPrinter>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace reportapp {

namespace {

// Why the file under `target` may not be replaced by a PDF; empty when it may, or when there is
// none.
std::string whyNotReplaceable(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return {};
    if (S_ISDIR(st.st_mode))
        return "it is a folder";
    if (!S_ISREG(st.st_mode))
        return "it is no plain file";
    if (::access(target.c_str(), W_OK) != 0)
        return "it may not be written by this user";
    return {};
}

std::string reasonOf(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return "its folder does not exist";
    case EACCES:
    case EPERM:
    case EROFS:
        return "its folder may not be written by this user";
    default:
        return std::strerror(err);
    }
}

// Whether `file` holds a PDF written to its end (its last line is the end-of-file mark) and is
// on disk.
bool wholeOnDisk(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char tail[16] = {};
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t from = size > off_t(sizeof tail) ? size - off_t(sizeof tail) : 0;
    const ssize_t got = ::pread(fd, tail, sizeof tail, from);
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && got > 0 &&
           std::string(tail, static_cast<std::size_t>(got)).find("%%EOF") != std::string::npos;
}

} // namespace

std::string writePdfFile(const fs::path& target, const std::function<void(QPrinter&)>& draw) {
    if (std::string why = whyNotReplaceable(target); !why.empty())
        return why;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path scratch =
        folder / ("." + target.filename().string() + ".writing-" + std::to_string(::getpid()));
    const int fd =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return reasonOf(errno);
    // The new PDF is readable by whom the old one was.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0)
        (void)::fchmod(fd, old.st_mode & 0777);
    ::close(fd);
    std::error_code ec;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(scratch.string()));
    draw(printer);
    if (printer.printerState() == QPrinter::Error || !wholeOnDisk(scratch)) {
        fs::remove(scratch, ec);
        return "it could not be written whole (is the disk full?)";
    }
    if (::rename(scratch.c_str(), target.c_str()) != 0) {
        const int err = errno;
        fs::remove(scratch, ec);
        return std::strerror(err);
    }
    return {};
}

} // namespace reportapp
